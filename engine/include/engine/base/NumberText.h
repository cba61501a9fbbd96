#pragma once
// Locale-independent parsing of numbers at the start of a text, as used by
// Value conversions, property lists and settings.

#include <cstdint>
#include <string_view>

namespace engine {

/// Leading blanks, an optional sign, then decimal digits; stops at the first
/// other character. Saturates to the 64-bit range. False (out = 0) when no
/// digit follows.
bool parseIntegerPrefix(std::string_view text, std::int64_t& out);
/// The same, but "0x" or "0X" followed by a hex digit starts hexadecimal
/// digits ("0x1F" is 31, "-0x10" is -16), as property-list readers take them.
bool parseIntegerOrHexPrefix(std::string_view text, std::int64_t& out);

/// Leading blanks, then the longest prefix that reads as a decimal real
/// ("1.5e3", "-.5", "inf", "nan"). False (out = 0) when there is none.
bool parseRealPrefix(std::string_view text, double& out);

}  // namespace engine
