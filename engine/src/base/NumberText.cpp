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

}  // namespace

bool parseIntegerPrefix(std::string_view text, std::int64_t& out) {
    out = 0;
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    // Accumulate as a negative number so the minimum fits.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool saturated = false;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        int digit = c - '0';
        if (!saturated) {
            if (value < (kMin + digit) / 10) {
                saturated = true;
            } else {
                value = value * 10 - digit;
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
