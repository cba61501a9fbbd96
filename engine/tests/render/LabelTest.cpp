// Labels: creation, box and alignment, colour, re-layout only on change.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

// Checks text layout through the label's measured lines and through pixels read back from a render
// texture. Labels are created with the default font, changed through their setters and then
// compared by content size, layout count or counted ink. They belong to the autorelease pool,
// which is drained after each test, while images read back are released by hand.
class LabelTest : public ::testing::Test {
  protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }
    static constexpr const char* kQuestion = "Do you want to start over with a new game?";
};

}  // namespace

TEST_F(LabelTest, AMissingFontGivesNullWithOneLine) {
    LogSink::instance().clear();
    EXPECT_EQ(Label::create("x", "/no/such/font.ttf", 32), nullptr);
    EXPECT_EQ(LogSink::instance().lines().size(), 1u);
}

TEST_F(LabelTest, QuestionInItsBoxWrapsCentredInTheTextColour) {
    Label* label = Label::create(kQuestion, Label::kDefaultFont, 32, Size(400, 160), TextHAlign::CENTER,
                                 TextVAlign::CENTER);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(400, 160));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_GE(label->layout().lines.size(), 2u);
    for (const TextLine& line : label->layout().lines) EXPECT_EQ(line.x, (400 - line.width) / 2);
    label->setTextColor(Color4(0, 0, 139, 255));
    // With the anchor in the middle, this position lays the 400 × 160 box exactly over the target
    // made below.
    label->setPosition(200, 80);

    RenderTexture* rt = RenderTexture::create(400, 160);
    rt->render(label);
    Image* image = rt->readImage();
    const int ink = rendertest::countPixels(*image, [](const Color4& c) { return c.a != 0; });
    const int solid =
        rendertest::countPixels(*image, [](const Color4& c) { return c == Color4(0, 0, 139, 255); });
    EXPECT_GT(solid, 500);
    // Every inked pixel carries the text colour (straight after read-back).
    EXPECT_EQ(
        rendertest::countPixels(*image, [](const Color4& c) { return c.a != 0 && (c.r != 0 || c.g != 0); }),
        0);
    // The block is centred: as much empty room above the first ink row as below the last.
    int first = -1, last = -1;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 400; ++x)
            if (image->pixel(x, y).a) {
                if (first < 0) first = y;
                last = y;
            }
    // last is itself an inked row, so 159 - last rows are empty below it. The tolerance is there
    // because glyphs do not fill their line height evenly.
    EXPECT_NEAR(first, 159 - last, 12);
    // Smoothed glyph edges have partial alpha and count as ink but not as solid, so ink must be
    // the larger number.
    EXPECT_GT(ink, solid);
    image->release();

    // The node's opacity scales the text.
    label->setOpacity(0);
    // Without clearing, ink from the first pass could still be counted.
    rt->clear(0, 0, 0, 0);
    rt->render(label);
    Image* none = rt->readImage();
    EXPECT_EQ(rendertest::countPixels(*none, [](const Color4& c) { return c.a != 0; }), 0);
    none->release();
}

TEST_F(LabelTest, ContentSizeFollowsBoxAndTextAndSettersRelayoutOnChangeOnly) {
    Label* label = Label::create("Hello", Label::kDefaultFont, 32);
    ASSERT_NE(label, nullptr);
    const Size free = label->getContentSize();
    EXPECT_GT(free.width, 40);
    EXPECT_GT(free.height, 30);
    // Taken as the baseline once the label is laid out; the setters that follow repeat current
    // values or change just the colour, and must not add to it.
    const int layouts = label->layoutCount();
    label->setString("Hello");
    label->setBox(Size());
    label->setAlignment(TextHAlign::LEFT, TextVAlign::TOP);
    label->setFontSize(32);
    label->setTextColor(Color4(1, 2, 3, 255));
    EXPECT_EQ(label->layoutCount(), layouts);

    label->setString("Hello Hello");
    EXPECT_GT(label->getContentSize().width, free.width);
    label->setBox(Size(100, 0));  // height from the block
    EXPECT_EQ(label->getContentSize().width, 100);
    // At width 100 the two words break into two lines, and height 0 lets the block decide.
    EXPECT_EQ(label->getContentSize().height, float(label->layout().lineHeight * 2));
    label->setBox(Size(300, 200));
    EXPECT_EQ(label->getContentSize(), Size(300, 200));
    // One layout each for the new string and the two new boxes.
    EXPECT_EQ(label->layoutCount(), layouts + 3);
}
