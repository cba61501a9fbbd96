/*
 * Checks eating: EatSprite cuts bites out of food, and CheckEatPercent measures how much is gone.
 * A bite adds a hole to the food's stencil and a smaller one to the stencil of the darker copies,
 * which leaves a dark rim. The checker is a component of the layer and draws the watched nodes
 * every 2 seconds, counting pixels that are neither transparent nor black. Its first period sets
 * the baseline; later ones report 1 - current / baseline through percentCall. Several tests render
 * the layer themselves and compare their own count with that report.
 */
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "widgets/CheckEatPercent.h"
#include "widgets/EatSprite.h"

using engine::Vec2;

namespace {

// Food whose crumbs come from a file that never stops emitting.
class EndlessCrumbs : public EatSprite {
  public:
    static EndlessCrumbs* create() {
        return engine::createObject<EndlessCrumbs>([](EndlessCrumbs* s) {
            // Set before init() runs, so that whatever init() does already sees this file; the
            // result of init() is handed on to createObject().
            s->m_crumbsFile = "plist/milk.plist";
            return s->init();
        });
    }
};

class EatFood : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        scene = runScene();
        layer = engine::Layer::create();
        scene->addChild(layer);
    }
    /// An opaque white w x h picture made from raw pixels.
    static engine::Sprite* food(int w, int h, const Vec2& centre) {
        // Widening w first makes the whole product a size_t. 300 x 200 needs 240000 bytes, all
        // 255, so that each pixel counts as food and differs from the shaded copies.
        std::vector<uint8_t> px(size_t(w) * h * 4, 255);
        engine::Image* img = engine::Image::fromRaw(px.data(), px.size(), w, h);
        // The size alone makes a sufficient cache key, because nothing else tells two of these
        // pictures apart.
        engine::Texture* tex = engine::TextureCache::getInstance().add(
            img, "food" + std::to_string(w) + "x" + std::to_string(h));
        engine::Sprite* s = engine::Sprite::createWithTexture(tex);
        s->setPosition(centre);
        return s;
    }
    /// Dish of two foods side by side: 300 x 200 at (300, 320) and 200 x 200 at (700, 320).
    template <class T = EatSprite>
    T* dish() {
        // CloneSprite() comes after both foods are added, and each then has its darker copy. The
        // foods span x 150 ... 450 and 600 ... 800 without overlap, so the full count is simply
        // 60000 + 40000.
        T* eat = T::create();
        eat->addSprite(food(300, 200, {300, 320}));
        eat->addSprite(food(200, 200, {700, 320}));
        eat->CloneSprite();
        layer->addChild(eat);
        return eat;
    }
    CheckEatPercent* checker(engine::Node* watched) {
        CheckEatPercent* check = CheckEatPercent::create();
        check->addCheckNode(watched);
        // All checkers made here report into the same list, so its size is the total over all of
        // them.
        check->percentCall = [this](float f) { reports.push_back(f); };
        check->setName("check" + std::to_string(checkers++));  // one layer may carry several
        EXPECT_TRUE(layer->addComponent(check));
        check->onEnter();  // the layer is on stage already
        return check;
    }
    /// Pixels a bite clears in the food: the brush's hole at rim scale, which is
    /// what shows of the darker copy's own hole.
    static double eatenPerBite() {
        engine::Image* brush = engine::Image::loadFile(EatSprite::kBrushFile);
        int holes = 0;
        for (int y = 0; y < brush->height(); ++y)
            for (int x = 0; x < brush->width(); ++x) holes += brush->pixel(x, y).a > 12;
        // Scaling both sides by 0.85 scales the area by its square, 0.7225, so the hole's pixel
        // count is multiplied twice.
        return holes * EatSprite::kRimScale * EatSprite::kRimScale;
    }
    /// Food pixels of the layer as the window shows it: a plain count of what is
    /// neither transparent nor black.
    static int foodPixelsOnScreen(engine::Node* root) {
        // The target has the window's size, 960 x 640, so food beyond the edges is cut off here
        // just as on screen.
        engine::RenderTexture* rt = engine::RenderTexture::create(960, 640);
        rt->render(root);
        engine::Image* picture = rt->readImage();
        int count = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) {
                const engine::Color4 c = picture->pixel(x, y);
                // Alpha 10 is still nothing and 11 is the first that counts, the same limit as the
                // checker's.
                if (c.a > 10 && (c.r || c.g || c.b)) ++count;
            }
        picture->release();
        return count;
    }
    static int crumbs(engine::Node* parent) {
        int n = 0;
        // Crumbs are added beside the dish, as children of its parent, so callers pass the layer
        // and not the EatSprite.
        for (engine::Node* c : parent->getChildren())
            n += dynamic_cast<engine::ParticleSystem*>(c) != nullptr;
        return n;
    }

    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    std::vector<float> reports;
    int checkers = 0;
};

TEST_F(EatFood, BaselineAtTwoSecondsFirstReportAtFourAndBitesMeasuredOnPixels) {
    EatSprite* eat = dish();
    CheckEatPercent* check = checker(eat);
    h.advance(1.9);
    EXPECT_EQ(check->getBaseCount(), 0);
    h.advance(0.2);
    EXPECT_EQ(check->getBaseCount(), 300 * 200 + 200 * 200);
    EXPECT_TRUE(reports.empty());
    // 3.9 seconds in all. The period at 2 set the baseline without a report; the one at 4 brings
    // the first report, 0 for untouched food.
    h.advance(1.8);
    EXPECT_TRUE(reports.empty());
    h.advance(0.2);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0], 0);

    // One bite in each food, so the holes cannot overlap and the cleared area is that of two whole
    // bites.
    h.tap({250, 320});
    h.tap({700, 300});
    const int left = foodPixelsOnScreen(layer);
    EXPECT_NEAR(100000 - left, 2 * eatenPerBite(), 0.002 * 100000) << "two bites' worth";
    h.advance(2);
    ASSERT_EQ(reports.size(), 2u);
    // Exact equality is meant: one pixel changes the share by 0.00001, which a float of this size
    // still shows. The division is done in double and narrowed once at the end.
    EXPECT_EQ(reports[1], float(1.0 - double(left) / 100000.0));
    EXPECT_EQ(eat->getFoodStencil()->getChildrenCount(), 2u);

    // Reset restores the food; the darker copies stay; the checker takes a new baseline.
    eat->reset();
    check->reset();
    EXPECT_EQ(eat->getFoodStencil()->getChildrenCount(), 0u);
    EXPECT_EQ(eat->getCloneStencil()->getChildrenCount(), 0u);
    EXPECT_EQ(eat->getCloneClip()->getChildrenCount(), 2u);
    // The first period after the reset sets a baseline again and reports nothing, so the third
    // report needs another 2 seconds.
    h.advance(2);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(check->getBaseCount(), 100000);
    h.advance(2);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_FLOAT_EQ(reports[2], 0);
}

TEST_F(EatFood, DishMovedLeftPastTheWindowIsMeasuredAsTheWindowShowsIt) {
    // As the final table's eat screen places it: 105 points left, so food
    // hangs over the left edge; the second food hangs over the right one.
    EatSprite* eat = EatSprite::create();
    eat->addSprite(food(300, 200, {200, 320}));   // window x -55 ... 245
    eat->addSprite(food(200, 200, {1000, 320}));  // window x 795 ... 995
    eat->CloneSprite();
    eat->setPosition(-105, 0);
    layer->addChild(eat);
    CheckEatPercent* check = checker(eat);
    h.advance(2.1);
    // Food beyond the window is not counted: 245 columns remain on the left and 960 - 795 = 165 on
    // the right, so the baseline is 82000 instead of 100000.
    EXPECT_EQ(check->getBaseCount(), 245 * 200 + 165 * 200);

    h.tap({5, 320});    // a bite cut by the left edge
    h.tap({955, 300});  // and one by the right edge
    ASSERT_EQ(eat->getFoodStencil()->getChildrenCount(), 2u);
    const int left = foodPixelsOnScreen(layer);
    h.advance(2);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_LT(left, 245 * 200 + 165 * 200);
    EXPECT_EQ(reports[0], float(1.0 - double(left) / double(245 * 200 + 165 * 200)));
}

TEST_F(EatFood, DarkerCopiesAreShadedAndShowAsTheRimOfABite) {
    EatSprite* eat = dish();
    const auto& copies = eat->getCloneClip()->getChildren();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies.at(0)->getColor(), engine::Color3(204, 204, 204));
    EXPECT_EQ(copies.at(0)->getPosition(), Vec2(300, 320));
    h.tap({300, 320});
    auto* hole = eat->getFoodStencil()->getChildren().at(0);
    auto* rim = eat->getCloneStencil()->getChildren().at(0);
    EXPECT_EQ(hole->getPosition(), Vec2(300, 320));
    // The copies' hole is 0.85 times the food's. Inside the small hole nothing is left, and
    // between the two edges the food is gone but the copy shows, as the three pixels below check.
    EXPECT_FLOAT_EQ(rim->getScale(), 0.85f);

    engine::RenderTexture* rt = engine::RenderTexture::create(960, 640);
    rt->render(eat);
    engine::Image* picture = rt->readImage();
    EXPECT_EQ(picture->pixel(300, 320).a, 0);         // the bite's middle: nothing
    EXPECT_EQ(picture->pixel(300 + 29, 320).r, 204);  // the rim: the darker copy
    EXPECT_EQ(picture->pixel(300 + 40, 320).r, 255);  // beyond the bite: the food
    picture->release();
}

TEST_F(EatFood, TouchesBiteTheFoodUnderTheirEnd) {
    EatSprite* eat = dish();
    int began = 0;
    eat->touchBeganCall = [&] { ++began; };
    // The press decides whether crumbs appear and the release decides where, if anywhere, a hole
    // is cut; touchBeganCall comes for presses outside the food too.
    struct Case {
        const char* what;
        Vec2 down, up;
        int calls, crumbs, holes;
        Vec2 hole;
    };
    const Case cases[] = {
        {"begins outside every food", {40, 40}, {300, 320}, 1, 0, 0, {}},
        {"begins on food, ends outside", {300, 320}, {40, 40}, 1, 1, 0, {}},
        {"begins on one food, ends on the other", {300, 320}, {720, 330}, 1, 1, 1, {720, 330}},
    };
    for (const Case& c : cases) {
        began = 0;
        eat->reset();
        h.advance(2);  // crumbs of the case before are gone
        EXPECT_EQ(crumbs(layer), 0) << c.what;
        h.touchDown(0, c.down);
        EXPECT_EQ(crumbs(layer), c.crumbs) << c.what;
        h.touchMove(0, c.up);
        h.touchUp(0, c.up);
        EXPECT_EQ(began, c.calls) << c.what;
        ASSERT_EQ(int(eat->getFoodStencil()->getChildrenCount()), c.holes) << c.what;
        if (c.holes) {
            EXPECT_EQ(eat->getFoodStencil()->getChildren().at(0)->getPosition(), c.hole);
        }
    }
    // Lets the last case's crumbs go, so that the final count speaks for the disabled tap alone.
    h.advance(2);
    eat->setEnable(false);
    began = 0;
    h.tap({300, 320});
    EXPECT_EQ(began, 0);
    EXPECT_EQ(crumbs(layer), 0);
}

TEST_F(EatFood, CrumbsRemoveThemselvesEvenFromAnEndlessFile) {
    EndlessCrumbs* eat = dish<EndlessCrumbs>();
    for (int i = 0; i < 5; ++i) h.tap({300, 320});
    EXPECT_EQ(crumbs(layer), 5);
    // The file itself would go on emitting, so this waits past the time limit that EatSprite sets
    // for its crumbs.
    h.advance(EatSprite::kCrumbsMaxSeconds + 1.0);
    EXPECT_EQ(crumbs(layer), 0);
    (void)eat;
}

TEST_F(EatFood, EmptyBaselineBecomesOneAndDisabledOrEmptyChecksMeasureNothing) {
    CheckEatPercent* none = checker(nullptr);  // null ignored: no nodes, every period a no-op
    EatSprite* eat = dish();
    // Hidden while the baseline is taken, the dish gives 0 pixels. The checker stores 1 instead,
    // which keeps the later division defined.
    eat->setVisible(false);
    CheckEatPercent* check = checker(eat);
    h.advance(2.1);
    EXPECT_EQ(none->getBaseCount(), 0);
    EXPECT_EQ(check->getBaseCount(), 1);
    eat->setVisible(true);
    h.advance(2);
    ASSERT_EQ(reports.size(), 1u);
    // 1 - 100000 / 1 = -99999: the share is not clamped to 0 ... 1, so a listener can receive
    // negative values.
    EXPECT_FLOAT_EQ(reports[0], 1.0f - 100000.0f);  // more shows than at the baseline

    check->setEnabled(false);
    EXPECT_FALSE(check->isChecking());
    h.advance(4);
    EXPECT_EQ(reports.size(), 1u);
    check->setEnabled(true);
    check->setEnabled(true);  // already running: one period
    // One period passes and one report comes. A second timer would have made it two, and a fresh
    // baseline none, so the old baseline outlived the pause.
    h.advance(2.1);
    EXPECT_EQ(reports.size(), 2u);
    layer->removeFromParent();  // onExit stops the period
    h.advance(4);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(EatFood, ACallbackMayRemoveItsChecker) {
    EatSprite* eat = dish();
    CheckEatPercent* check = checker(eat);
    check->percentCall = [&](float f) {
        reports.push_back(f);
        layer->removeComponent(check);
        // Draining here, inside the callback, can free the removed checker while its own code is
        // still running, so the checker must hold out until percentCall returns.
        h.drainPool();
    };
    h.advance(4.1);
    EXPECT_EQ(reports.size(), 1u);
    h.advance(4);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(EatFood, PixelCountSkipsTransparentAndBlack) {
    // Four RGBA pixels: opaque black is out, (1, 0, 0) with alpha 11 counts, (9, 9, 9) with alpha
    // 10 is just too faint, and white counts, which makes 2.
    const uint8_t px[] = {0, 0, 0, 255, 1, 0, 0, 11, 9, 9, 9, 10, 255, 255, 255, 255};
    engine::Image* img = engine::Image::fromRaw(px, sizeof px, 4, 1);
    EXPECT_EQ(CheckEatPercent::calcute(img), 2);
    EXPECT_EQ(CheckEatPercent::calcute(nullptr), 0);
}

TEST_F(EatFood, TheCountOverATargetIsTheCountOfItsPicture) {
    // Premultiplied pixels around both limits: alpha 10 and 11, colour that
    // premultiplies to nothing or to a single step, pure black, opaque.
    const engine::Color4 kinds[] = {{0, 0, 0, 255}, {1, 0, 0, 11}, {9, 9, 9, 10}, {0, 0, 1, 11},
                                    {0, 0, 0, 11},  {0, 1, 0, 12}, {0, 0, 0, 0},  {200, 100, 50, 255},
                                    {1, 1, 1, 1},   {0, 0, 0, 200}};
    engine::RenderTarget target;
    ASSERT_TRUE(target.create(10, 3));
    engine::Quad q;
    q.rect = engine::Rect(0, 0, 1, 1);
    // Without blending, each quad replaces the pixel below it, so the target holds exactly the
    // listed kinds.
    q.blend = engine::BlendFunc::OPAQUE;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x) {
            q.transform = engine::AffineTransform::translation(float(x), float(y));
            // Shifting by the row puts each of the ten kinds once into every row, at a different
            // column each time.
            q.color = kinds[(x + y) % 10];
            target.draw(q);
        }
    engine::Image* picture = target.readImage();
    EXPECT_EQ(CheckEatPercent::calcute(target), CheckEatPercent::calcute(picture));
    // Four kinds count: (1, 0, 0, 11), (0, 0, 1, 11), (0, 1, 0, 12) and (200, 100, 50, 255). Each
    // appears in three rows. This fixed number also catches both counts being wrong alike.
    EXPECT_EQ(CheckEatPercent::calcute(target), 3 * 4);
    picture->release();
}

TEST_F(EatFood, EveryCheckDrawsIntoTheOneTargetTheCheckerKeeps) {
    EatSprite* eat = dish();
    CheckEatPercent* check = checker(eat);
    h.advance(2.1);
    // Objects that only wait in the pool for release would still be counted as live, so it is
    // drained before each count.
    h.drainPool();
    EXPECT_EQ(engine::Harness::liveCount("engine::RenderTexture"), 1);
    h.tap({250, 320});
    // Three more periods pass, at 4, 6 and 8 seconds, and there is still one render texture: it is
    // used again, not made anew for each check.
    h.advance(6);
    h.drainPool();
    EXPECT_EQ(engine::Harness::liveCount("engine::RenderTexture"), 1);
    EXPECT_LT(check->getCurCount(), check->getBaseCount());
    layer->removeComponent(check);
    h.drainPool();
    // Removing the checker lets go of the texture too, so nothing else was holding it.
    EXPECT_EQ(engine::Harness::liveCount("engine::RenderTexture"), 0);
}

}  // namespace
