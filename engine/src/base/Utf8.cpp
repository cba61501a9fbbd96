/*
 * Decodes one UTF-8 sequence at a byte offset, returning the bytes it used, or 0 at the end of the
 * text and on a rejected sequence.
 */
#include "engine/base/Utf8.h"

namespace engine {

std::size_t decodeUtf8At(std::string_view text, std::size_t i, char32_t& cp) {
    if (i >= text.size()) return 0;
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80           ? 1
                               : (c >> 5) == 0x6  ? 2
                               : (c >> 4) == 0xE  ? 3
                               : (c >> 3) == 0x1E ? 4
                                                  : 0;
    if (length == 0 || i + length > text.size()) return 0;
    cp = length == 1 ? c : c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by length. Overlong forms stop here: C0 80 decodes to 0, below the two-byte minimum
    // 0x80, so the result is 0 although cp was overwritten.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF) return 0;
    return length;
}

}  // namespace engine
