/*
 * Converts between standard UTF-8 and the JVM's modified UTF-8, which writes NUL as two bytes and
 * a code point above U+FFFF as two surrogates of three bytes each. Both directions make one pass
 * over the input and build a new string.
 */
#include "engine/jni/ModifiedUtf8.h"

#include <cstdint>

#include "engine/base/Utf8.h"

namespace engine::platform {
namespace {

void putThreeBytes(std::string& out, char32_t unit) {
    out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
    out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
}

}  // namespace

std::string toModifiedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t length = decodeUtf8At(utf8, i, cp);
        if (length == 0) {
            // A malformed byte becomes U+FFFD, and the index moves by just one byte, so decoding
            // resumes at the next byte and the loop cannot stall.
            putThreeBytes(out, 0xFFFD);
            ++i;
            continue;
        }
        if (cp == 0) {
            out += "\xC0\x80";
        } else if (cp >= 0x10000) {
            // For U+1F600 the remainder is 0xF600: its upper ten bits, 0x3D, give 0xD83D and its
            // lower ten, 0x200, give 0xDE00. Four input bytes become six.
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
    // Returns 0 for no match, which no surrogate can equal. The length test comes first, so
    // modified[i] is not read past the end.
    auto surrogateAt = [&](size_t i, char32_t low, char32_t high) -> char32_t {
        char32_t cp = 0;
        return i + 3 <= modified.size() && static_cast<unsigned char>(modified[i]) == 0xED &&
                       decodeUtf8At(modified, i, cp) == 3 && cp >= low && cp <= high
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
            // The reverse sum: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            const char32_t cp = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            i += 6;
            continue;
        }
        // Everything else, a surrogate without its partner included, is copied unchanged byte by
        // byte.
        out.push_back(modified[i]);
        ++i;
    }
    return out;
}

}  // namespace engine::platform
