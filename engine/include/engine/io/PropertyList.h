#pragma once
// XML property lists (the Apple dialect) to and from Values.
//
// Reading: plist, dict, array, key, string, integer, real, true, false, date
// (kept as its text), data (the base64-decoded bytes as a string). Integers out
// of range saturate; the last of duplicate keys wins. A binary list, malformed
// XML, nesting deeper than 64 containers or input over 16 MiB gives an empty
// result and one log line.
//
// Writing: the same dialect, keys in sorted order, text escaped, UTF-8, so equal
// maps give equal bytes.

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

    /// Base64 text to bytes as <data> reads it: whitespace skipped, stops at
    /// the padding (other lists embed pictures this way).
    static std::string decodeBase64(const std::string& text);
};

}  // namespace engine
