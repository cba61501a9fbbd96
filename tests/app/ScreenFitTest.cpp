/*
 * Checks how a 960 x 640 layout is placed on screens of other shapes. WBVisibleFit turns the frame
 * size into a real design size and an offset, which is half of what the real size has over the
 * layout on each axis. VNVisibleRect uses that offset to place points, rectangles and nodes, with
 * pins that move them towards an edge. The values are static, so a test that needs a given fit
 * makes it first through fitFrame.
 */
#include "AppFixture.h"
#include "FitTable.h"
#include "app/VNVisibleRect.h"
#include "app/WBVisibleFit.h"
#include "engine/net/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"

using engine::Size;
using engine::Vec2;
using namespaceVN::VNVisibleRect;
using visibleFit::WBVisibleFit;

namespace {

using ScreenFit = AppTest;

// Order matters: the harness must have the frame before setDesignSize fits to it, and
// getRealDesignSize() returns a reference to the stored value, which the fit replaces. Putting
// 1136 x 768 back keeps a loop over frames from starting a fit with the result of the one before.
void fitFrame(engine::Harness& h, Size frame) {
    engine::HarnessOptions options;
    options.frameSize = frame;
    h.start(options);
    WBVisibleFit::getRealDesignSize() = Size(1136, 768);
    WBVisibleFit::setDesignSize(Size(960, 640));
}

TEST_F(ScreenFit, RealDesignSizeAndOffsetByFrameBitForBit) {
    for (const FitCase& c : fitCases()) {
        SCOPED_TRACE(::testing::Message() << c.frame.width << "x" << c.frame.height);
        fitFrame(h, c.frame);
        // Exact comparison: a change of the calculation order shows here.
        EXPECT_EQ(WBVisibleFit::getRealDesignSize(), c.real);
        EXPECT_EQ(WBVisibleFit::getOffset(), c.offset);
        // The layout's centre is the centre of the real area.
        const Vec2 centre = VNVisibleRect::getCenterOfScene();
        EXPECT_NEAR(centre.x, c.real.width / 2, 1e-3);
        EXPECT_NEAR(centre.y, c.real.height / 2, 1e-3);
        // Drops what was logged up to here, so that the exact comparison sees the lines of
        // setupVisibleRect alone.
        h.clearLog();
        VNVisibleRect::setupVisibleRect(c.frame, Size(960, 640));
        EXPECT_EQ(h.logLines(), c.logLines);
    }
}

TEST_F(ScreenFit, PinningKeepsTheDistanceFromAnEdge) {
    fitFrame(h, {1136, 768});
    ASSERT_EQ(WBVisibleFit::getOffset(), Size(88, 64));
    struct Case {
        bool top, bottom, left, right;
        Vec2 placed;
    };
    // With no pin a point moves by the offset: (900 + 88, 600 + 64) = (988, 664). A pin adds or
    // takes the offset once more on its axis, so top gives 664 + 64 = 728 and left gives 988 - 88
    // = 900.
    const Case cases[] = {
        {false, false, false, false, {988, 664}}, {true, false, false, false, {988, 728}},
        {false, true, false, false, {988, 600}},  {false, false, true, false, {900, 664}},
        {false, false, false, true, {1076, 664}}, {true, true, false, false, {988, 728}},  // top wins
        {false, false, true, true, {900, 664}},                                            // left wins
        {false, true, false, true, {1076, 600}},                                           // one of each axis
    };
    engine::Node* node = engine::Node::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.top << c.bottom << c.left << c.right);
        EXPECT_EQ(WBVisibleFit::getDesignPoint(Vec2(900, 600), c.top, c.bottom, c.left, c.right), c.placed);
        EXPECT_EQ(VNVisibleRect::getRealPoint(900, 600, c.top, c.bottom, c.left, c.right), c.placed);
        VNVisibleRect::setPosition(node, 900, 600, c.top, c.bottom, c.left, c.right);
        EXPECT_EQ(node->getPosition(), c.placed);
    }
    const engine::Rect rect = VNVisibleRect::getRealRect(10, 20, 300, 40);
    EXPECT_EQ(rect.origin, Vec2(98, 84));
    EXPECT_EQ(rect.size, Size(300, 40)) << "the size is never scaled";
}

TEST_F(ScreenFit, CornersOfTheShownAreaInLayoutPoints) {
    struct Case {
        Size frame;
        Vec2 leftBottom, rightUp;
    };
    // The corners lie outside the layout by the offset. For 2560 x 1600 the width stays 1136 and
    // the height becomes 1136 * 1600 / 2560 = 710, so the offset is (88, 35) and the right upper
    // corner is (960 + 88, 640 + 35).
    const Case cases[] = {
        {{1136, 768}, {-88, -64}, {1048, 704}},
        {{2048, 1536}, {-32, -64}, {992, 704}},   // full height
        {{2560, 1600}, {-88, -35}, {1048, 675}},  // full width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frame.width << "x" << c.frame.height);
        fitFrame(h, c.frame);
        EXPECT_EQ(VNVisibleRect::getPointOfSceneLeftBottom(), c.leftBottom);
        EXPECT_EQ(VNVisibleRect::getPointOfSceneRightUp(), c.rightUp);
        EXPECT_EQ(VNVisibleRect::getBottomRight(), Vec2(c.rightUp.x, c.leftBottom.y));
        // Placed, the corners are the corners of the scene.
        EXPECT_EQ(VNVisibleRect::getRealPoint(c.leftBottom.x, c.leftBottom.y), Vec2(0, 0));
        EXPECT_EQ(VNVisibleRect::getRealPoint(c.rightUp.x, c.rightUp.y),
                  Vec2(WBVisibleFit::getRealDesignSize().width, WBVisibleFit::getRealDesignSize().height));
    }
}

TEST_F(ScreenFit, RetainedMarginsArePixelsInDesignUnitsAndKeepPinnedNodesClear) {
    fitFrame(h, {2048, 1536});  // real 1024 x 768, offset (32, 64)
    engine::Director::instance().getView()->setDesignResolution(1024, 768);  // 2 pixels a unit
    int posted = 0;
    engine::NotificationCenter::getInstance().addObserver(this, "NotifyRetainOffset",
                                                          [&](engine::Ref*) { ++posted; });
    // The arguments are pixels in the order top, bottom, left, right. At 2048 / 1024 = 2 pixels a
    // unit they become 20, 10, 5 and 30.
    VNVisibleRect::initRetainOffset(40, 20, 10, 60);
    engine::NotificationCenter::getInstance().removeObserver(this, "NotifyRetainOffset");
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(VNVisibleRect::getRetainOffsetTop(), 20);

    struct Case {
        bool top, bottom, left, right;
        Vec2 placed;
    };
    const Case cases[] = {
        {false, false, false, false, {932, 664}},  // no pin: the plain placed point
        {true, false, false, false, {932, 708}},   // 728 less the top margin 20
        {false, true, false, false, {932, 610}},   // 600 plus the bottom margin 10
        {false, false, true, false, {905, 664}},   // 900 plus the left margin 5
        {false, false, false, true, {934, 664}},   // 964 less the right margin 30
        {true, true, true, true, {905, 708}},      // top and left win
    };
    engine::Node* node = engine::Node::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.top << c.bottom << c.left << c.right);
        VNVisibleRect::setPositionWithRetainOffset(node, 900, 600, c.top, c.bottom, c.left, c.right);
        EXPECT_EQ(node->getPosition(), c.placed);
    }
    // The margins are static, so they are cleared for whatever runs next.
    VNVisibleRect::initRetainOffset(0, 0, 0, 0);
}

TEST_F(ScreenFit, WithoutAFrameTheFitStaysAsItWas) {
    engine::HarnessOptions options;
    options.preCreateView = false;
    h.start(options);
    // There is no view to give a frame, so the real size keeps 1136 x 768 and the offset is (1136
    // - 960) / 2 = 88 by (768 - 640) / 2 = 64.
    WBVisibleFit::setDesignSize(Size(960, 640));
    EXPECT_EQ(WBVisibleFit::getRealDesignSize(), Size(1136, 768));
    EXPECT_EQ(WBVisibleFit::getOffset(), Size(88, 64));
}

TEST_F(ScreenFit, SetupVisibleRectKeepsAndLogsItsOwnFit) {
    // The scale is the larger of 1920 / 960 = 2 and 640 / 640 = 1. The top left offset compares
    // the frame with the layout, so its height part is (640 - 640) / 2 = 0, while the design
    // offset compares the scaled size and gets (1280 - 640) / 2 = 320.
    VNVisibleRect::setupVisibleRect(Size(1920, 640), Size(960, 640));  // twice as wide
    EXPECT_EQ(VNVisibleRect::getRealDesignScale(), 2);
    // Both sides are scaled, so the kept real size is not the visible area.
    EXPECT_EQ(VNVisibleRect::getRealDesignSize(), Size(1920, 1280));
    EXPECT_EQ(VNVisibleRect::getTopLeftOffset(), Vec2(480, 0));
    EXPECT_EQ(VNVisibleRect::getDesignOffset(), Vec2(480, 320));
    EXPECT_EQ(VNVisibleRect::getDesignCeneter(), Vec2(480, 320));
    const std::vector<std::string> expected{"reW = 1920.000000", "reH = 1280.000000", "x = 480.000000",
                                            "y = 320.000000"};
    EXPECT_EQ(h.logLines(), expected);

    VNVisibleRect::setupVisibleRect(Size(960, 1280), Size(960, 640));  // twice as tall
    EXPECT_EQ(VNVisibleRect::getTopLeftOffset(), Vec2(0, 320));
    EXPECT_EQ(VNVisibleRect::getRealDesignSize(), Size(1920, 1280));
    // Placement does not read these values.
    EXPECT_EQ(VNVisibleRect::getRealPoint(0, 0), Vec2(0, 0));
}

}  // namespace
