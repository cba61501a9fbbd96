/*
 * Checks a masked liquid sprite: how far its source moves, how long that takes, when the end is
 * reported, and what is drawn through the mask. The fixture puts a sprite on stage with a callback
 * that counts end reports in `ends`, and the timing tests start, pause or reset it and then
 * advance the harness clock. Expected times come from distance divided by 30 points a second,
 * checked just before and just after the due moment. The last test builds sprites from paths and
 * reads pixels back.
 */
#include "WidgetsFixture.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "widgets/ShadeSprite.h"

namespace {

// The string belongs to a function-local static, so this pointer stays valid until exit; a string
// returned by value would leave it dangling.
const char* const kLiquid = solidRoundedPicture().c_str();  // 200 x 200, white, rounded
constexpr const char* kVessel = "home/brush.png";           // 64 x 64 white disc

class Liquid : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        scene = runScene();
    }
    /// A liquid from two placed sprites, on stage, counting its end reports.
    ShadeSprite* liquid(shde_action_type type) {
        engine::Sprite* src = engine::Sprite::create(kLiquid);
        engine::Sprite* mask = engine::Sprite::create(kVessel);
        ShadeSprite* s = ShadeSprite::create(src, mask, type);
        s->endCall = [this](ShadeSprite*) { ++ends; };
        scene->addChild(s);
        return s;
    }
    float y(ShadeSprite* s) const { return s->getSrcSprite()->getPositionY(); }

    engine::Scene* scene = nullptr;
    int ends = 0;
};

TEST_F(Liquid, FillsUpAndDrainsDownByTheSourceHeight) {
    struct Case {
        shde_action_type type;
        float endY;
    };
    // Both rounds share `ends`, so it is cleared first. The 200-point source takes 200 / 30 = 6.67
    // s: nothing is reported at 6.57 s, one end at 6.77 s, and still one a second later.
    for (Case c : {Case{SHADE_FILL, 200}, Case{SHADE_DRAIN, -200}}) {
        ends = 0;
        ShadeSprite* s = liquid(c.type);
        EXPECT_FLOAT_EQ(s->getDistance(), 200);
        s->resumAction();
        h.advance(200.0 / 30 - 0.1);
        EXPECT_EQ(ends, 0);
        h.advance(0.2);
        EXPECT_EQ(ends, 1) << c.type;
        EXPECT_NEAR(y(s), c.endY, 1e-3);
        h.advance(1);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(Liquid, PauseHalfWayFinishesInTheOtherHalfAndReportsOnce) {
    ShadeSprite* s = liquid(SHADE_DRAIN);
    s->setDistance(60);  // 2 s at 30 points a second
    s->resumAction();
    h.advance(1.0);
    // One second at 30 points a second gives about 30; the tolerance of 1 point equals 1/30 s of
    // movement.
    EXPECT_NEAR(y(s), -30, 1);
    s->pasuAction();
    EXPECT_FALSE(s->isRunningMove());
    // Longer than the whole 2 s move, so a pause that failed to hold would show up as an ended
    // move.
    h.advance(5);
    EXPECT_NEAR(y(s), -30, 1);
    s->resumAction();
    // One second of movement is left: 0.5 + 0.4 = 0.9 s is still short of the end, and another 0.2
    // s passes it.
    h.advance(0.5);
    s->resumAction();  // while running: no restart, no speed-up
    h.advance(0.4);
    EXPECT_EQ(ends, 0);
    h.advance(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(y(s), -60, 1e-3);

    s->resumAction();  // ended: nothing until a reset
    h.advance(3);
    EXPECT_NEAR(y(s), -60, 1e-3);
    s->resetScrSprite();
    EXPECT_FLOAT_EQ(y(s), 0);
    s->resumAction();
    h.advance(2.1);
    EXPECT_EQ(ends, 2);
}

TEST_F(Liquid, NewDistanceAfterAPartialMoveSetsTheEndAndTheTime) {
    ShadeSprite* s = liquid(SHADE_FILL);
    s->setDistance(60);
    s->resumAction();
    h.advance(1.0);
    s->pasuAction();
    // Read back instead of assumed to be 30, because the time left depends on where the pause
    // really landed. With `part` at 30, 60 points remain, so the checks fall at 1.9 s and 2.1 s.
    float part = y(s);
    s->setDistance(90);  // 90 - part points left at 30 a second
    s->resumAction();
    h.advance((90 - part) / 30 - 0.1);
    EXPECT_EQ(ends, 0);
    h.advance(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(y(s), 90, 1e-3);
}

TEST_F(Liquid, DisabledFreezesStartAndPauseButARunningMoveEnds) {
    ShadeSprite* s = liquid(SHADE_FILL);
    s->setEnable(false);
    s->resumAction();
    h.advance(8);
    EXPECT_EQ(ends, 0);
    s->setEnable(true);
    s->resumAction();
    // Disabled after the start: the pause below is ignored, and 7 s is enough for the 6.67 s move
    // to end.
    s->setEnable(false);
    s->pasuAction();
    h.advance(7);
    EXPECT_EQ(ends, 1);
}

TEST_F(Liquid, FromPathsPlacesTheMaskAndAnchorsTheSourceByType) {
    EXPECT_EQ(ShadeSprite::create(kLiquid, "no/such/mask.png", {0, 0}, {0, 0}, SHADE_FILL), nullptr);
    EXPECT_EQ(ShadeSprite::create("no/such/liquid.png", kVessel, {0, 0}, {0, 0}, SHADE_FILL), nullptr);
    EXPECT_EQ(ShadeSprite::create(nullptr, engine::Sprite::create(kVessel), SHADE_FILL), nullptr);
    EXPECT_EQ(ShadeSprite::create(engine::Sprite::create(kLiquid), nullptr, SHADE_DRAIN), nullptr);

    ShadeSprite* fill = ShadeSprite::create(kLiquid, kVessel, {0, 0}, {0, 0}, SHADE_FILL);
    ASSERT_NE(fill, nullptr);
    // The size is the mask's, not that of the 200 x 200 liquid.
    EXPECT_EQ(fill->getContentSize(), engine::Size(64, 64));
    EXPECT_EQ(fill->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(fill->getSrcSprite()->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(fill->getMaskSprite()->getAnchorPoint(), engine::Vec2(0, 0));

    // Drawn: the liquid shows only inside the vessel's disc. The drain's source
    // (anchored at its bottom-left) covers the whole box.
    ShadeSprite* drain = ShadeSprite::create(kLiquid, kVessel, {0, 0}, {0, 0}, SHADE_DRAIN);
    ASSERT_NE(drain, nullptr);
    // With a centre anchor, (32, 32) lays the 64 x 64 box exactly over the render target.
    drain->setPosition(32, 32);
    engine::RenderTexture* rt = engine::RenderTexture::create(64, 64);
    rt->render(drain);
    engine::Image* picture = rt->readImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixel(32, 32).a, 255);
    EXPECT_EQ(picture->pixel(1, 1).a, 0);
    // The liquid itself is solid here, so only the mask can make this pixel transparent: (62, 62)
    // is about 43 from the centre, beyond the disc's radius of 32.
    EXPECT_EQ(picture->pixel(62, 62).a, 0);
    picture->release();
    // Filled with nothing yet: the fill's source hangs below the box.
    fill->setPosition(32, 32);
    // The target still holds the drain's picture, which would otherwise show at the centre.
    rt->clear(0, 0, 0, 0);
    rt->render(fill);
    picture = rt->readImage();
    EXPECT_EQ(picture->pixel(32, 32).a, 0);
    picture->release();
}

}  // namespace
