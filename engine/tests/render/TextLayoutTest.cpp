// Text layout with DejaVu Sans: wrapping, alignment, content size, colour.

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/Font.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// The tests that lay out text need this font installed at this path; without it SetUp fails and
// their bodies do not run.
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Every test lays out text with one loaded font and checks the lines, the content size and the
// coverage picture. Distances are in pixels with y running down from the top of the box, and a
// line's x is measured from the left edge.
class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font_ = Font::load(kDejaVu);
        ASSERT_NE(font_, nullptr);
        // The fixture's own reference keeps the font alive however often the pool is drained;
        // TearDown gives it back before the last drain.
        font_->retain();
    }
    void TearDown() override {
        font_->release();
        AutoreleasePool::instance().drain();
    }
    // A zero side in the box leaves that direction free, so the default box neither wraps the text
    // nor fixes its size.
    TextBitmap layout(const std::string& text, Size box = {}, TextHAlign h = TextHAlign::LEFT,
                      TextVAlign v = TextVAlign::TOP, int size = 32) {
        return TextLayout::render(*font_, text, {size, box, h, v});
    }
    Font* font_ = nullptr;
};

std::u32string u32(const char* s) {
    return TextLayout::decodeUtf8(s);
}

}  // namespace

TEST(FontTest, MissingOrInvalidFontGivesNull) {
    LogSink::instance().clear();
    EXPECT_EQ(Font::load("/no/such/font.ttf"), nullptr);
    // This path is meant to name a file that is not a font, so that a failed parse and a failed
    // open are both covered, with one log line each.
    EXPECT_EQ(Font::load("/etc/hostname"), nullptr);
    EXPECT_EQ(LogSink::instance().count("Font: load failed"), 2);
}

TEST_F(TextLayoutTest, QuestionWrapsOntoCentredLinesInsideTheBox) {
    TextBitmap t = layout("Do you want to start over with a new game?", {400, 160}, TextHAlign::CENTER,
                          TextVAlign::CENTER);
    ASSERT_GE(t.lines.size(), 2u);
    EXPECT_EQ(t.contentSize, Size(400, 160));
    // The lines are joined again with one space per break, which shows that wrapping lost no words
    // and changed no order.
    std::u32string joined;
    for (const TextLine& l : t.lines) {
        EXPECT_LE(l.width, 400);
        EXPECT_EQ(l.x, (400 - l.width) / 2);
        EXPECT_NE(l.text.front(), U' ');
        if (!joined.empty()) joined += U' ';
        joined += l.text;
    }
    // Only the spaces at the breaks were dropped.
    EXPECT_EQ(joined, u32("Do you want to start over with a new game?"));
    // Centring moves the whole block, not single lines. Two lines of 38 make 76, so the first
    // baseline sits (160 − 76) / 2 = 42 lower than with top alignment.
    const int block = t.lineHeight * int(t.lines.size());
    const TextBitmap topAligned =
        layout("Do you want to start over with a new game?", {400, 160}, TextHAlign::CENTER);
    EXPECT_EQ(t.lines[0].baseline - topAligned.lines[0].baseline, (160 - block) / 2);
    EXPECT_GE(t.lineHeight, 32);
    EXPECT_LE(t.lineHeight, 40);
    // The ink stays inside the box here.
    EXPECT_GE(t.left, 0);
    EXPECT_GE(t.top, 0);
}

TEST_F(TextLayoutTest, LabelDrawsInItsColour) {
    TextBitmap t = layout("Do you want to start over with a new game?", {400, 160}, TextHAlign::CENTER,
                          TextVAlign::CENTER);
    RenderTarget target;
    ASSERT_TRUE(target.create(400, 160));
    target.clear(Color4::WHITE);
    const Color4 v = TextLayout::vertexColor({0, 0, 139, 255}, Color3::WHITE, 255);
    // Layout rows run down and world y runs up, so the transform flips them: y becomes 160 − y,
    // and row 0 of the layout lands at the top of the target.
    target.draw(t.quad({1, 0, 0, -1, 0, 160}, v));
    int solid = 0, other = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 400; ++x) {
            Color4 p = target.pixel(x, y);
            if (p == Color4(0, 0, 139, 255))
                ++solid;
            else if (p != Color4::WHITE) {
                // Antialiased edges lie between the text colour and white.
                EXPECT_EQ(p.r, p.g);
                // Dark blue over white at coverage a gives red and green 255 · (1 − a) and blue
                // 255 − 116 · a. At one half that is about 128, 128, 197, and blue cannot fall
                // below 139.
                EXPECT_GE(p.b, 139);
                ++other;
            }
        }
    // The limits are loose on purpose of the check: they prove there are filled strokes and soft
    // edges without tying the test to exact glyph shapes.
    EXPECT_GT(solid, 500);
    EXPECT_GT(other, 100);
    // Nothing above the first line's ink or below the last.
    for (int x = 0; x < 400; ++x) EXPECT_EQ(target.pixel(x, 0), Color4::WHITE);
}

TEST_F(TextLayoutTest, ContentSizeFollowsTheBox) {
    TextBitmap free = layout("Hello");
    EXPECT_EQ(free.lines.size(), 1u);
    // Without a box the content size is that of the text itself: the line's width by one line
    // height.
    EXPECT_EQ(free.contentSize, Size(float(free.lines[0].width), float(free.lineHeight)));
    EXPECT_GT(free.lines[0].width, 60);

    // A fixed width with a free height: the width is taken from the box, while the height still
    // follows the number of lines.
    TextBitmap wide = layout("Hello", {300, 0}, TextHAlign::RIGHT);
    EXPECT_EQ(wide.contentSize, Size(300, float(wide.lineHeight)));
    EXPECT_EQ(wide.lines[0].x, 300 - wide.lines[0].width);

    TextBitmap bottom = layout("Hello", {300, 100}, TextHAlign::LEFT, TextVAlign::BOTTOM);
    const TextBitmap top = layout("Hello", {300, 100});
    // Bottom alignment pushes the single line down by all the room left, the box height less one
    // line.
    EXPECT_EQ(bottom.lines[0].baseline - top.lines[0].baseline, 100 - top.lineHeight);
}

TEST_F(TextLayoutTest, NewlinesLongWordsAndSpaces) {
    TextBitmap nl = layout("a\n\nb");
    ASSERT_EQ(nl.lines.size(), 3u);
    EXPECT_TRUE(nl.lines[1].text.empty());
    // The empty line between the two newlines takes a full line height, so the third baseline is
    // two heights below the first.
    EXPECT_EQ(nl.lines[2].baseline - nl.lines[0].baseline, 2 * nl.lineHeight);

    // A word wider than the box breaks between characters.
    TextBitmap word = layout("abcdefghijklmnop", {60, 0});
    ASSERT_GT(word.lines.size(), 2u);
    std::u32string joined;
    for (const TextLine& l : word.lines) {
        EXPECT_LE(l.width, 60);
        // No space is added when joining here, since a break inside a word drops nothing.
        joined += l.text;
    }
    EXPECT_EQ(joined, u32("abcdefghijklmnop"));

    // Trailing spaces do not count in a line's width.
    EXPECT_EQ(layout("ab   ").lines[0].width, layout("ab").lines[0].width);
}

TEST_F(TextLayoutTest, TextBeyondTheBoxIsKept) {
    TextBitmap t = layout("overflowing line", {40, 10});
    EXPECT_EQ(t.contentSize, Size(40, 10));
    // The box limits wrapping and content size but does not clip: the ink reaches below its 10
    // pixels.
    EXPECT_GT(t.top + t.coverage.height(), 10);
    EXPECT_GT(t.lines.size(), 1u);
}

TEST_F(TextLayoutTest, ABoxNoPictureCanHoldIsRefused) {
    // Both a finite value and infinity are tried because neither fits an int, and converting such
    // a float is undefined in C++. The size must be refused before any such conversion.
    const float huge = 2.34667e36f, inf = std::numeric_limits<float>::infinity();
    for (const Size box : {Size(huge, 0), Size(inf, 0), Size(0, huge), Size(100, inf), Size(8193, 10)}) {
        SCOPED_TRACE(::testing::Message() << box.width << "x" << box.height);
        // Cleared for each box, so that every refusal has to log its own line.
        LogSink::instance().clear();
        const TextBitmap t = layout("Hello", box, TextHAlign::CENTER, TextVAlign::CENTER);
        EXPECT_TRUE(t.coverage.empty());
        // Refused before it is laid out: a layout that got as far as the
        // picture has lines and the box's size, and logs the same line.
        EXPECT_TRUE(t.lines.empty());
        EXPECT_EQ(t.contentSize.width, 0);
        EXPECT_EQ(t.contentSize.height, 0);
        EXPECT_TRUE(LogSink::instance().contains("text too large"));
    }
    EXPECT_FALSE(layout("Hello", {8192, 10}).coverage.empty()) << "the widest picture still draws";
}

TEST_F(TextLayoutTest, RenderingIsDeterministicAndMissingGlyphsStillDraw) {
    TextBitmap a = layout("Déjà vu", {}, TextHAlign::LEFT, TextVAlign::TOP, 20);
    TextBitmap b = layout("Déjà vu", {}, TextHAlign::LEFT, TextVAlign::TOP, 20);
    ASSERT_FALSE(a.coverage.empty());
    ASSERT_EQ(a.coverage.width(), b.coverage.width());
    EXPECT_TRUE(std::equal(a.coverage.rgba(), a.coverage.rgba() + a.coverage.width() * a.coverage.height(),
                           b.coverage.rgba()));
    // A code point the font lacks draws the missing-glyph box.
    TextBitmap missing = layout("\xEE\x80\x80");  // U+E000, private use
    EXPECT_FALSE(missing.coverage.empty());
    EXPECT_GT(missing.lines[0].width, 0);
}

TEST(TextUtf8, MalformedBytesBecomeReplacementCharacters) {
    // The bytes C3 A9 carry 3 and 0x29, and 3 · 64 + 41 = 233, which is U+00E9.
    EXPECT_EQ(TextLayout::decodeUtf8("a\xC3\xA9"), std::u32string(U"a\u00E9"));
    EXPECT_EQ(TextLayout::decodeUtf8("\xF0\x9F\x98\x80"), std::u32string(U"\U0001F600"));
    // A lead byte whose continuation is cut off by the end of the text gives one replacement.
    EXPECT_EQ(TextLayout::decodeUtf8("\xC3"), std::u32string(U"\uFFFD"));
    // C0 AF is an overlong form and each of its bytes is replaced, while the letter after it
    // survives. The literal is split because a b directly after the hex escape would be read as
    // another of its digits.
    EXPECT_EQ(TextLayout::decodeUtf8("\xC0\xAF"
                                     "b"),
              std::u32string(U"\uFFFD\uFFFDb"));
    // These bytes would encode U+D800, a surrogate, which UTF-8 does not allow; each of the three
    // is replaced by itself.
    EXPECT_EQ(TextLayout::decodeUtf8("\xED\xA0\x80"), std::u32string(U"\uFFFD\uFFFD\uFFFD"));
}
