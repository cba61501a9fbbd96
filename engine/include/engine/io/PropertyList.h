#pragma once
// XML property lists (the Apple dialect) to and from Values.
//
// Reading: plist, dict, array, key, string, integer (decimal, or hexadecimal
// after "0x"), real, true, false, date (kept as its text), data (a data value
// of the base64-decoded bytes). UTF-8, UTF-16 and UTF-32 files are read.
// Integers out of range saturate; the last of duplicate keys wins. A binary
// list, malformed XML, nesting deeper than 64 containers or input over 16 MiB
// gives an empty result and one log line.
//
// Writing: the same dialect as well-formed UTF-8 XML, keys in sorted order,
// text escaped, so equal maps give equal bytes. Data stays data; a string XML
// cannot hold (see isXmlText) goes out as data of its bytes; a key XML cannot
// hold is left out (logged).

#include "engine/base/Value.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class PropertyList {
  public:
    static constexpr std::size_t kMaxInputBytes = 16u * 1024 * 1024;
    static constexpr int kMaxDepth = 64;

    /// Parses a whole list; the root value (null on failure). `source` names
    /// the input in log lines.
    static Value parse(std::string_view bytes, const std::string& source);
    /// The root dict or array; empty (logged) when the root is something else.
    static ValueMap parseMap(std::string_view bytes, const std::string& source);
    static ValueVector parseVector(std::string_view bytes, const std::string& source);

    /// The map as a complete list document. Null values are left out.
    static std::string serialize(const ValueMap& map);

    /// True when the bytes are UTF-8 text that XML can hold: no control
    /// character but tab, newline and carriage return, no surrogate, U+FFFE or
    /// U+FFFF, nothing that is not UTF-8.
    static bool isXmlText(std::string_view text);

    /// Base64 text to bytes as <data> reads it: whitespace skipped, stops at
    /// the padding (other lists embed pictures this way).
    static std::string decodeBase64(const std::string& text);
};

}  // namespace engine
