#include "engine/jni/ModifiedUtf8.h"

#include <cstdint>

namespace engine::platform {
namespace {

void putThreeBytes(std::string& out, char32_t unit) {
    out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
    out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
}

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is not valid UTF-8.
size_t decode(std::string_view text, size_t i, char32_t& cp) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    cp = length == 1 ? c : c & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if (!continuation(next)) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF) return 0;
    return length;
}

}  // namespace

std::string toModifiedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t length = decode(utf8, i, cp);
        if (length == 0) {
            putThreeBytes(out, 0xFFFD);
            ++i;
            continue;
        }
        if (cp == 0) {
            out += "\xC0\x80";
        } else if (cp >= 0x10000) {
            cp -= 0x10000;
            putThreeBytes(out, 0xD800 + (cp >> 10));
            putThreeBytes(out, 0xDC00 + (cp & 0x3FF));
        } else {
            out.append(utf8.substr(i, length));
        }
        i += length;
    }
    return out;
}

std::string fromModifiedUtf8(std::string_view modified) {
    std::string out;
    out.reserve(modified.size());
    auto surrogateAt = [&](size_t i, char32_t low, char32_t high) -> char32_t {
        char32_t cp = 0;
        return i + 3 <= modified.size() && static_cast<unsigned char>(modified[i]) == 0xED &&
                       decode(modified, i, cp) == 3 && cp >= low && cp <= high
                   ? cp
                   : 0;
    };
    for (size_t i = 0; i < modified.size();) {
        if (modified.substr(i, 2) == "\xC0\x80") {
            out.push_back('\0');
            i += 2;
            continue;
        }
        const char32_t high = surrogateAt(i, 0xD800, 0xDBFF);
        const char32_t low = high ? surrogateAt(i + 3, 0xDC00, 0xDFFF) : 0;
        if (high && low) {
            const char32_t cp = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            i += 6;
            continue;
        }
        out.push_back(modified[i]);
        ++i;
    }
    return out;
}

}  // namespace engine::platform
