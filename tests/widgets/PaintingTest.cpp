/*
 * Paints on scribble nodes through direct strokes and simulated touches, then reads the canvas
 * back and counts pixels. A test places a node at kCentre, gives it a brush and a target or shape
 * picture, paints in world coordinates and compares the painted area with counts taken from the
 * pictures themselves. The expected numbers hang on the canvas and target bounds noted at kCentre,
 * so moving the node, resizing its canvas or swapping a picture shifts them.
 */
#include <string>

#include "Scribble/MyPaintSprite.h"
#include "Scribble/ScribbleArmatureNode.h"
#include "Scribble/ScribbleShapeNode.h"
#include "Scribble/ScribbleTouchDelegate.h"
#include "WidgetsFixture.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

using engine::Vec2;

namespace {

const char* const kTarget = solidRoundedPicture().c_str();  // 200 x 200 white, rounded corners
constexpr const char* kBrush = "home/brush.png";            // 64 x 64 disc

// The node sits at (480, 320); its 400 x 300 canvas covers 280 ... 680 x 170 ... 470
// and the target, centred on it, 380 ... 580 x 220 ... 420.
constexpr Vec2 kCentre{480, 320};

class Painting : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        scene = runScene();
    }
    // Failures are reported with EXPECT because gtest's ASSERT macros return void and can't be
    // used in a function that returns a value.
    MyPaintSprite* paintSprite() {
        MyPaintSprite* p = MyPaintSprite::create(400, 300);
        EXPECT_TRUE(p->useBrush(kBrush));
        EXPECT_TRUE(p->useTarget(kTarget));
        p->setPosition(kCentre);
        scene->addChild(p);
        return p;
    }
    // The bound is exclusive: minAlpha 0 counts every pixel that is not fully transparent, while
    // 10 matches the threshold of painted(), so the two counts can be compared exactly.
    static int count(const char* file, int minAlpha) {
        engine::Image* img = engine::Image::loadFile(file);
        int n = 0;
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x) n += img->pixel(x, y).a > minAlpha;
        return n;
    }
    /// Pixels of the canvas painted (alpha above 10).
    static int painted(ScribbleNode* node) {
        engine::Image* img = node->getCanvas()->readImage();
        int n = 0;
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x) n += img->pixel(x, y).a > 10;
        img->release();
        return n;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(Painting, PaintedFractionOfTheTargetAfterKnownStrokes) {
    MyPaintSprite* p = paintSprite();
    const int target = count(kTarget, 10);
    // One is added to both sides of the fraction, (painted + 1) / (target + 1), so an untouched
    // canvas reads slightly above 0 and a full one reads 1.
    EXPECT_EQ(p->getTargetCount(), target + 1);
    EXPECT_NEAR(p->getPecent(), 1.0f / (target + 1), 1e-6);

    // The disc spans 448 ... 512 x 288 ... 352, well inside the target, so its whole area counts.
    p->paint(kCentre);  // one stamp inside the target: the brush's disc
    const int disc = count(kBrush, 0);
    EXPECT_NEAR(p->getPecent(), float(disc + 1) / (target + 1), 0.01);

    // A stamp here covers 68 ... 132 on both axes, which misses the canvas as well as the target.
    p->paint(Vec2(100, 100));  // outside the target: nothing more
    EXPECT_NEAR(p->getPecent(), float(disc + 1) / (target + 1), 0.01);

    // Rows across the whole target paint all of it, and never past it.
    for (float y = 200; y <= 440; y += 20) p->paint(Vec2(360, y), Vec2(600, y));
    EXPECT_NEAR(p->getPecent(), 1.0f, 0.005);
    // Equality is exact here, unlike the fraction above: the strokes run 20 points past both sides
    // of the target, so any spill over its edge would raise the count.
    EXPECT_EQ(painted(p), target);

    // The canvas shows the target's own pixels.
    engine::Image* img = p->getRender()->readImage();
    // (200, 150) is the canvas centre. The target fills 100 ... 300 x 50 ... 250 of the canvas, so
    // (20, 20) lies outside it and stays transparent.
    EXPECT_EQ(img->pixel(200, 150).r, 255);
    EXPECT_EQ(img->pixel(200, 150).a, 255);
    EXPECT_EQ(img->pixel(20, 20).a, 0);
    img->release();
}

TEST_F(Painting, EraserTakesPaintAwayAndALineStampsEveryQuarterBrush) {
    MyPaintSprite* p = paintSprite();
    // A quarter of the 64-point brush: 64 / 4 = 16.
    EXPECT_EQ(p->paintStep(), 16);
    p->paint(kCentre);
    ASSERT_GT(painted(p), 0);
    p->painter().setBrushType(Scribble::eEaser);
    // The same stamp at the same place has to clear the disc completely, edge pixels included.
    p->paint(kCentre);
    EXPECT_EQ(painted(p), 0);

    // A brush narrower than 4 points still steps by 1 and the line ends.
    p->painter().setBrushType(Scribble::eBrush);
    p->painter().getBrush()->setScale(2.0f / 64);  // 2 points wide
    // A quarter of 2 is 0.5, which has to be raised to 1: a step of 0 would never reach the end of
    // the line.
    EXPECT_EQ(p->paintStep(), 1);
    p->paint(Vec2(400, 320), Vec2(560, 320));
    int line = painted(p);
    // The line is 160 points long and lies inside the target. The lower bound catches gaps between
    // stamps, the upper one allows 3 pixels of thickness over 165 of length.
    EXPECT_GE(line, 150);
    EXPECT_LE(line, 3 * 165);
    p->clearCanvas();
    EXPECT_EQ(painted(p), 0);
}

TEST_F(Painting, WithoutASolidTargetTheBrushPaintsItselfInsideTheTargetShape) {
    MyPaintSprite* p = paintSprite();
    // Blue sets the brush apart from the white target: a red channel of 0 at the centre shows that
    // the target's own pixels were not used.
    p->painter().getBrush()->setColor(engine::Color3(0, 0, 255));
    p->painter().setTargetSolid(false);
    p->paint(kCentre);
    engine::Image* img = p->getRender()->readImage();
    EXPECT_EQ(img->pixel(200, 150).b, 255);
    EXPECT_EQ(img->pixel(200, 150).r, 0);
    img->release();
    // This stamp covers 258 ... 322 x 148 ... 212 and the target starts at (380, 220), so the
    // painted area stays that of the first disc.
    p->paint(Vec2(290, 180));  // inside the canvas, outside the target
    EXPECT_NEAR(painted(p), count(kBrush, 0), count(kBrush, 0) * 0.02);
}

// Writes one letter per callback, so a single string comparison checks the number of calls and
// their order.
struct Recorder : ScribbleTouchDelegate {
    void scribbleTouchBegan(ScribbleTouchNode*) override { calls += "b"; }
    void scribbleTouchMoved(ScribbleTouchNode*) override { calls += "m"; }
    void scribbleTouchEnded(ScribbleTouchNode*) override { calls += "e"; }
    std::string calls;
};

TEST_F(Painting, TouchNodesPaintFromTouchesWithOrWithoutAnOffset) {
    ScribbleTouchNode* node = ScribbleTouchNode::create({400, 300});
    node->useBrush(kBrush);
    node->useTarget(kTarget);
    node->setPosition(kCentre);
    Recorder rec;
    node->setDelegate(&rec);
    scene->addChild(node);
    // Six steps give one began, six moved and one ended call.
    h.drag({420, 320}, {540, 320}, 6);
    EXPECT_EQ(rec.calls, "bmmmmmme");
    EXPECT_GT(node->getPercent(), 0.05f);
    // The share here is measured against the whole canvas of 400 x 300, not against the target as
    // in MyPaintSprite, and has no 1 added.
    EXPECT_NEAR(node->getPercent(), float(painted(node)) / (400 * 300), 1e-6);

    // A cancelled stroke ends as a lifted one: the delegate hears it, the share is measured.
    rec.calls.clear();
    // The last argument leaves the finger down, so that the cancel below is what ends the stroke.
    h.drag({420, 300}, {540, 300}, 3, false);
    h.touchCancel(0);
    EXPECT_EQ(rec.calls, "bmmme");
    EXPECT_NEAR(node->getPercent(), float(painted(node)) / (400 * 300), 1e-6);

    node->setEnabled(false);
    // Clearing works on a disabled node and removes the earlier strokes, so any pixel found after
    // the tap would come from the tap itself.
    node->clearCanvas();
    h.tap(kCentre);
    EXPECT_EQ(painted(node), 0);

    ScribbleArmatureNode* arm = ScribbleArmatureNode::create({400, 300});
    arm->useBrush(kBrush);
    arm->useTarget(kTarget);
    arm->setPosition(kCentre);
    // The offset is taken off the touch: 780 - 300 = 480. The log keeps the point as touched.
    arm->setTouchOffset({300, 0});
    arm->setPaintOnMoved(false);
    scene->addChild(arm);
    h.tap({780, 320});  // paints at (480, 320)
    EXPECT_TRUE(h.logContains("lTouchPoint 780.000000 320.000000"));
    engine::Image* img = arm->getCanvas()->readImage();
    EXPECT_EQ(img->pixel(200, 150).a, 255);
    img->release();
}

TEST_F(Painting, ShapeNodePaintsOnlyInsideItsShape) {
    ScribbleShapeNode* node = ScribbleShapeNode::create({400, 300});
    // The pictures swap roles: the 200-point brush covers the 64-point shape entirely, so one
    // stamp must fill the disc and nothing beyond it.
    node->useBrush(kTarget);              // a wide brush
    ASSERT_TRUE(node->useShape(kBrush));  // a 64-point disc in the middle
    node->useTargetColor(engine::Color3(255, 0, 0));
    node->setPosition(kCentre);
    scene->addChild(node);
    node->paint(kCentre);
    EXPECT_NEAR(painted(node), count(kBrush, 0), count(kBrush, 0) * 0.02);
    engine::Image* img = node->getCanvas()->readImage();
    EXPECT_EQ(img->pixel(200, 150).r, 255);
    EXPECT_EQ(img->pixel(200, 150).g, 0);
    img->release();
}

}  // namespace
