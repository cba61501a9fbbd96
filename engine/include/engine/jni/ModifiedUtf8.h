#pragma once
// Text across JNI: the JVM's NewStringUTF takes, and GetStringUTFChars gives,
// "modified UTF-8" (NUL as the two bytes C0 80, characters beyond U+FFFF as
// two three-byte surrogates), not UTF-8. Convert on the way in and out.

#include <string>
#include <string_view>

namespace engine::platform {

/// UTF-8 to modified UTF-8. Bytes that are not UTF-8 become U+FFFD, so the
/// result is always valid input for NewStringUTF.
std::string toModifiedUtf8(std::string_view utf8);
/// Modified UTF-8 to UTF-8: C0 80 to NUL, surrogate pairs to four-byte sequences.
/// A lone surrogate is kept as its three bytes.
std::string fromModifiedUtf8(std::string_view modified);

}  // namespace engine::platform
