/*
 * Checks the conversions between standard UTF-8 and the JVM's modified form, in which NUL takes
 * two bytes and a character above U+FFFF is written as two surrogates of three bytes each.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/jni/ModifiedUtf8.h"

using engine::platform::fromModifiedUtf8;
using engine::platform::toModifiedUtf8;

TEST(ModifiedUtf8, EncodesNulAndCharactersBeyondTheBasicPlaneTheJvmWay) {
    struct Case {
        std::string utf8, modified;
    };
    // The NUL case passes its length, since a bare literal would end at the zero byte. For
    // U+1F600, subtracting 0x10000 leaves 0xF600, which splits into the surrogates D83D and DE00.
    const Case cases[] = {
        {"juice/sound/fry.mp3", "juice/sound/fry.mp3"},
        {"", ""},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},  // two and three bytes unchanged
        {std::string("a\0b", 3),
         "a\xC0\x80"
         "b"},                                             // NUL
        {"\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},  // U+1F600 as a surrogate pair
        {"\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},  // U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toModifiedUtf8(c.utf8), c.modified);
        EXPECT_EQ(fromModifiedUtf8(c.modified), c.utf8);
    }
}

TEST(ModifiedUtf8, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(toModifiedUtf8("a\xFF"
                             "b"),
              "a" + replacement + "b");
    EXPECT_EQ(toModifiedUtf8("\xC0\x80"), replacement + replacement);  // an overlong NUL is not UTF-8
    EXPECT_EQ(toModifiedUtf8("\xE2\x82"), replacement + replacement);  // cut short
    // These bytes would encode U+110000, just past the last code point, so each of the four is
    // replaced separately.
    EXPECT_EQ(toModifiedUtf8("\xF4\x90\x80\x80"), replacement + replacement + replacement + replacement);
}

TEST(ModifiedUtf8, ALoneSurrogateFromJavaIsKeptAsItsThreeBytes) {
    EXPECT_EQ(fromModifiedUtf8("x\xED\xA0\xBDy"), "x\xED\xA0\xBDy");
    // Only high before low forms a pair; in this order the two are not joined into one character.
    EXPECT_EQ(fromModifiedUtf8("\xED\xB8\x80\xED\xA0\xBD"), "\xED\xB8\x80\xED\xA0\xBD");  // low before high
}
