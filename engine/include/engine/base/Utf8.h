#pragma once
// Reading UTF-8 one sequence at a time, shared by the text layout, the JNI
// text conversions and the property-list writer.

#include <cstddef>
#include <string_view>

namespace engine {

/// The code point of the UTF-8 sequence at text[i], and its length in bytes;
/// 0 when the bytes there are not one whole shortest-form sequence of a code
/// point up to U+10FFFF. Surrogates (U+D800 to U+DFFF), which modified UTF-8
/// spells this way, are let through: readers of plain UTF-8 refuse them.
std::size_t decodeUtf8At(std::string_view text, std::size_t i, char32_t& cp);

/// A surrogate code point, which plain UTF-8 never holds.
constexpr bool isSurrogate(char32_t cp) {
    return cp >= 0xD800 && cp <= 0xDFFF;
}

}  // namespace engine
