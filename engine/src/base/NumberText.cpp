#include "engine/base/NumberText.h"

#include <charconv>
#include <limits>

namespace engine {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view skipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return text.substr(i);
}

/// The digit's value in the base, -1 when it is not one of its digits.
int digitValue(char c, int base) {
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : base;
    return digit < base ? digit : -1;
}

/// Blanks, a sign, then (after "0x" or "0X" and a hex digit, when hex is
/// allowed) the digits of the number, saturated.
bool parseInteger(std::string_view text, std::int64_t& out, bool hexAllowed) {
    out = 0;
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (hexAllowed && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
        digitValue(text[2], 16) >= 0) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || digitValue(text[0], base) < 0) return false;
    // Accumulate as a negative number so the minimum fits.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool saturated = false;
    for (char c : text) {
        int digit = digitValue(c, base);
        if (digit < 0) break;
        if (!saturated) {
            if (value < (kMin + digit) / base) {
                saturated = true;
            } else {
                value = value * base - digit;
            }
        }
    }
    if (saturated) {
        out = negative ? kMin : std::numeric_limits<std::int64_t>::max();
    } else if (negative) {
        out = value;
    } else {
        out = value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
    }
    return true;
}

}  // namespace

bool parseIntegerPrefix(std::string_view text, std::int64_t& out) {
    return parseInteger(text, out, false);
}

bool parseIntegerOrHexPrefix(std::string_view text, std::int64_t& out) {
    return parseInteger(text, out, true);
}

bool parseRealPrefix(std::string_view text, double& out) {
    out = 0;
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
    } else if (!text.empty() && text[0] == '-') {
        // from_chars takes the minus itself, but not after a plus.
        negative = true;
        text.remove_prefix(1);
    }
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) return false;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end == text.data()) return false;
    // Out of range: from_chars leaves the value alone; saturate to infinity or zero.
    if (ec == std::errc::result_out_of_range) {
        bool tiny = false;
        for (const char* p = text.data(); p < end; ++p) {
            if (*p == 'e' || *p == 'E') {
                tiny = p + 1 < end && p[1] == '-';
                break;
            }
        }
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    out = negative ? -value : value;
    return true;
}

}  // namespace engine
