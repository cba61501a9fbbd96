/*
 * Plays the fruit game through simulated touches and a stepped clock, and checks the state it
 * reaches at set moments. A round runs in a fixed order: outlines are placed, the box and the
 * column of fruits come in, each fruit is dragged onto its outline, the box makes way for the
 * basket, the fruits land in it, and the finale prepares the next step and shows the button. The
 * fixture's helpers carry a test along this path, so they must be called in that order. Other
 * tests compare the pictures themselves, or take away pictures, the basket or the next step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../BrokenAssets.h"
#include "JuiceFixture.h"
#include "app/VNVisibleRect.h"
#include "engine/base/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "juice/FruitGameLayer.h"
#include "widgets/MyButton.h"
#include "widgets/MyMoveSprite.h"
#include "widgets/VelaHelper.h"

namespace {

using engine::Vec2;
using namespaceVN::VNVisibleRect;

class FruitGameTest : public JuiceSceneTest {
  protected:
    // The scene is kept in scene_ for the later button checks. Its children are then searched by
    // type, because entering yields the scene and not the game layer; null means no such layer was
    // added.
    FruitGameLayer* enterGame() {
        scene_ = enterJuiceScene([] { return static_cast<BaseStepLayer*>(FruitGameLayer::create()); });
        for (engine::Node* child : scene_->getChildren())
            if (auto* game = dynamic_cast<FruitGameLayer*>(child)) return game;
        return nullptr;
    }
    /// Box in, column dropped, outlines grown.
    void waitForColumn() { h.advance(2.05); }
    // Fruit and outline are separate indices so that a wrong drop can be made as well: (0, 1) is
    // refused, (2, 2) is accepted. Both nodes must exist, so the column has to be there first.
    void dropOn(FruitGameLayer* game, int fruit, int outline) {
        h.drag(h.centreOf(game->getListFruit(fruit)), h.centreOf(game->getTreeFruit(outline)), 8);
    }
    /// Places every fruit and waits until the basket has arrived.
    void placeAllAndWaitForBasket(FruitGameLayer* game) {
        // Index i names the same fruit in the column and on the tree, so each drop here is a right
        // one.
        for (int i = 0; i < game->getFruitCount(); ++i) dropOn(game, i, i);
        ASSERT_EQ(game->getPlacedCount(), game->getFruitCount());
        // A basket front alone does not count as arrived; it must also be a child of the game. The
        // wait is bounded, so a basket that never comes fails here and does not hang the test.
        ASSERT_TRUE(h.stepUntil(
            [&] { return game->getBasketFront() && game->getBasketFront()->getParent() == game; }, 3 * 60));
    }
    /// Whether the sprite shows the picture, decoded anew (tree pictures stay out of the cache).
    static bool showsDecoded(const engine::Sprite* sprite, const std::string& file) {
        // The uncached load yields a texture of its own, so comparing pointers would prove nothing
        // and the texels are compared instead. A missing picture or texture counts as not shown.
        // Sizes are compared first so that the loops visit the same texels in both.
        const engine::Texture* picture = VelaHelper::textureWithNoCache(file);
        const engine::Texture* own = sprite ? sprite->getTexture() : nullptr;
        if (!picture || !own || own->getContentSize() != picture->getContentSize()) return false;
        for (int y = 0; y < own->pixelsHigh(); ++y)
            for (int x = 0; x < own->pixelsWide(); ++x)
                if (!(own->texel(x, y) == picture->texel(x, y))) return false;
        return true;
    }
    // Null until a test enters the game.
    JuiceMakerScene* scene_ = nullptr;
};

TEST_F(FruitGameTest, PlacingEveryFruitFillsTheBasketAndShowsNextAfterTheFinale) {
    // Replaces the table's row only. enterGame calls FruitGameLayer::create directly, so the real
    // game is played while the finale gets a probe as its next step.
    probeStep("FruitGameLayer");  // the next queued step of the chosen fruit
    // Must precede enterGame, because the outlines have their points as soon as the layer exists.
    // From three points, 2 takes (620, 530); of the remaining two, 0 takes (300, 520); (460, 480)
    // is left.
    engine::platform::scriptLrand48({2, 0, 0});
    FruitGameLayer* game = enterGame();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getFruitCount(), 3);
    EXPECT_EQ(sounds().musicName(), FruitGameLayer::kGameMusic);
    // Point 2, then point 0 of what is left, then the last one.
    const Vec2 expected[] = {{620, 530}, {300, 520}, {460, 480}};
    // The outlines are already in place at scale 0, so they cannot be seen until they grow.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game->getTreeFruit(i)->getPosition(),
                  VNVisibleRect::getRealPoint(expected[i].x, expected[i].y));
        EXPECT_EQ(game->getTreeFruit(i)->getScale(), 0);
        EXPECT_EQ(game->getTreeFruit(i)->getLocalZOrder(), FruitGameLayer::kTreeZ);
    }
    EXPECT_EQ(game->getListFruit(0), nullptr) << "the column comes with the box";
    waitForColumn();
    ASSERT_NE(game->getListFruit(2), nullptr);
    EXPECT_EQ(game->getTreeFruit(0)->getScale(), 1);
    EXPECT_EQ(game->getWoodenBox()->getLocalZOrder(), FruitGameLayer::kBoxZ);

    // Over another fruit's outline it flies back with a buzz; a mere tap is silent.
    MyMoveSpace::MoveSprite* first = game->getListFruit(0);
    // Remembered before the drag, as the drop moves the sprite.
    const Vec2 home = first->getPosition();
    dropOn(game, 0, 1);
    h.advance(0.3);
    EXPECT_EQ(first->getPosition(), home);
    EXPECT_EQ(played(FruitGameLayer::kWrongSound), 1);
    // Press and release on the spot: the count of wrong sounds stays at 1 and the fruit stays in
    // the column.
    h.tapNode(game->getListFruit(1));
    EXPECT_EQ(played(FruitGameLayer::kWrongSound), 1);
    EXPECT_NE(game->getListFruit(1)->getParent(), nullptr);
    EXPECT_EQ(game->getPlacedCount(), 0);

    // Over its own outline it leaves the column and pops onto the tree.
    dropOn(game, 2, 2);
    // The count rises at the drop itself, while the right sound and the full scale follow within
    // 0.8 s. Code that waits for the sound would therefore lag behind the count.
    EXPECT_EQ(game->getPlacedCount(), 1);
    EXPECT_EQ(game->getListFruit(2)->getParent(), nullptr);
    EXPECT_EQ(played(FruitGameLayer::kRightSound), 0);
    h.advance(0.8);
    EXPECT_EQ(played(FruitGameLayer::kRightSound), 1);
    EXPECT_EQ(game->getTreeFruit(2)->getScale(), 1);
    EXPECT_EQ(game->getTreeFruit(2)->getChildrenCount(), 1u) << "the sparkle";
    EXPECT_EQ(played(FruitGameLayer::kWrongSound), 1);

    // The drops go 2, 0, 1, which shows that fruits may be placed in any order, though they land
    // by index.
    dropOn(game, 0, 0);
    dropOn(game, 1, 1);
    ASSERT_EQ(game->getPlacedCount(), 3);
    ASSERT_TRUE(h.stepUntil(
        [&] { return game->getBasketFront() && game->getBasketFront()->getParent() == game; }, 3 * 60));
    EXPECT_GE(h.time(), 1.95) << "box out, then basket in";
    EXPECT_EQ(game->getBasketFront()->getLocalZOrder(), FruitGameLayer::kFrontZ);
    EXPECT_EQ(game->getBasket()->getPosition(), VNVisibleRect::getRealPoint(900, 160));

    // The fruits land in index order, the last one 2 x 0.15 + 0.9 s after the basket arrived.
    h.advance(0.85);
    // Fruit i lands i x 0.15 + 0.9 s after the basket arrives: at 0.9, 1.05 and 1.2 s. The checks
    // stand at 0.85, 0.95, 1.10 and 1.25 s, each about 0.05 s clear of a landing.
    EXPECT_EQ(game->getLandedCount(), 0);
    h.advance(0.1);
    EXPECT_EQ(game->getLandedCount(), 1);
    // A landed fruit is gone from the tree list, so its index gives null from here on; what is in
    // the basket is shown by the fill, a child of the basket.
    EXPECT_EQ(game->getTreeFruit(0), nullptr);
    ASSERT_NE(game->getBasketFill(), nullptr);
    EXPECT_EQ(game->getBasketFill()->getParent(), game->getBasket());
    h.advance(0.15);
    EXPECT_EQ(game->getLandedCount(), 2);
    // Two of three fruits have landed, and the next scene must not be prepared before the last.
    EXPECT_EQ(control().getNextScene(), nullptr);
    h.advance(0.15);
    EXPECT_EQ(game->getLandedCount(), 3);
    EXPECT_EQ(played(FruitGameLayer::kDropSound), 3);

    // Finale: the next step is prepared but its button waits 0.8 s.
    EXPECT_NE(control().getNextScene(), nullptr);
    EXPECT_EQ(game->getBasketFront(), nullptr);
    EXPECT_EQ(game->getBasket()->getLocalZOrder(), FruitGameLayer::kFullBasketZ);
    EXPECT_EQ(played(FruitGameLayer::kApplause), 1);
    EXPECT_EQ(engine::Harness::findAllOfType<engine::ColorLayer>().size(), 1u);
    // The prepared scene and the visible button are separate: 0.05 s after the last landing the
    // first is there and the second is not.
    EXPECT_FALSE(scene_->getNextButton()->isVisible());
    h.advance(0.85);
    EXPECT_TRUE(scene_->getNextButton()->isVisible());
    // The basket has travelled here from (900, 160), so its position is compared with a tolerance
    // and not for equality.
    EXPECT_LT(game->getBasket()->getPosition().distance(VNVisibleRect::getRealPoint(468, 279)), 0.5f);
    EXPECT_EQ(game->getBasket()->getScale(), 1);

    // Leaving the screen is what changes the music, so the scene is replaced and stepped before
    // the name is read.
    engine::Director::instance().replaceScene(engine::Scene::create());
    h.step(2);
    EXPECT_EQ(sounds().musicName(), FruitGameLayer::kLeaveMusic);
}

// Outlines stand at random places and each takes only its own fruit, so a
// player must be able to tell the column's fruits apart, and the outlines:
// two pictures of a row differ plainly in at least the ink of a small digit,
// not in a shade or a pixel no one sees.
TEST_F(FruitGameTest, EveryFruitAndEveryOutlineLooksUnlikeTheOthers) {
    // Pixels whose colour or cover differs by an eighth of the range or more.
    auto plainlyDifferent = [](const std::string& a, const std::string& b) {
        // A picture that cannot be loaded, or a pair of different sizes, returns 0. That is below
        // the 20 asked for, so such a pair fails and is never passed over.
        engine::Image* one = engine::Image::loadFile(a);
        engine::Image* other = engine::Image::loadFile(b);
        EXPECT_TRUE(one && other) << a << " and " << b;
        if (!one || !other || one->width() != other->width() || one->height() != other->height()) return 0;
        int count = 0;
        for (int y = 0; y < one->height(); ++y)
            for (int x = 0; x < one->width(); ++x) {
                const engine::Color4 p = one->pixel(x, y), q = other->pixel(x, y);
                // The largest difference among the four channels decides, and the comparison adds
                // 0 or 1. Red 200 against 232 counts, 200 against 231 does not. Alpha is included,
                // so a shape that differs only in its transparency is seen too.
                count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                   std::abs(p.a - q.a)}) >= 32;
            }
        return count;
    };
    for (int fruit = 0; fruit < model().getFruitCount(); ++fruit) {
        model().setFruit(fruit);
        // Pairs are formed within one row at a time: three pictures give (0, 1), (0, 2) and (1,
        // 2). A column picture is not compared with an outline, as those two are meant to match.
        for (const std::vector<std::string>& pictures : {model().getInListhPath(), model().getOntreeBg()})
            for (size_t i = 0; i < pictures.size(); ++i)
                for (size_t j = i + 1; j < pictures.size(); ++j)
                    EXPECT_GE(plainlyDifferent(pictures[i], pictures[j]), 20)
                        << pictures[i] << " and " << pictures[j];
    }
}

// Works in the short span when the column can be touched but the outlines have not reached full
// size. The time checks make the test fail if that span is missed, so it cannot pass on grown
// outlines by mistake.
TEST_F(FruitGameTest, WhileTheOutlinesGrowOnlyItsOwnOutlineTakesAFruit) {
    FruitGameLayer* game = enterGame();
    h.advance(1.05);
    MyMoveSpace::MoveSprite* first = game->getListFruit(0);
    ASSERT_NE(first, nullptr);
    const engine::Rect screen(engine::Director::instance().getVisibleOrigin(),
                              engine::Director::instance().getVisibleSize());
    // The column's sprites exist before they are in view, so the touch waits until the fruit's
    // centre lies on the screen.
    ASSERT_TRUE(h.stepUntil([&] { return screen.containsPoint(h.centreOf(first)); }, 20));
    ASSERT_LT(h.time(), 1.5);
    ASSERT_LT(game->getTreeFruit(0)->getScale(), 1) << "still growing";
    h.tapNode(first);
    EXPECT_EQ(game->getPlacedCount(), 0) << "a tap hangs nothing on the tree";
    EXPECT_EQ(first->getParent() != nullptr, true);
    dropOn(game, 1, 0);
    EXPECT_EQ(game->getPlacedCount(), 0) << "nor does another fruit's outline";
    h.advance(0.3);
    // By 2.05 s the outlines are grown, so the last drop has to start earlier.
    ASSERT_LT(h.time(), 2.05);
    // The outline grows about its centre: dropped there, the fruit is taken.
    h.drag(h.centreOf(game->getListFruit(2)), game->getTreeFruit(2)->getPosition(), 4);
    // The fruit was let go at the outline's position, which stays put while the scale changes.
    EXPECT_EQ(game->getPlacedCount(), 1);
    EXPECT_EQ(game->getListFruit(2)->getParent(), nullptr);
}

TEST_F(FruitGameTest, ScreensBuiltInDifferentSecondsPlaceTheOutlinesApart) {
    runScene();
    std::vector<std::vector<Vec2>> layouts;
    for (int64_t second : {1000000, 1000001, 1000002}) {
        // The clock is set before the layer is made, since the layout is drawn during creation.
        engine::platform::setWallClockBase(second);
        FruitGameLayer* game = FruitGameLayer::create();
        ASSERT_NE(game, nullptr);
        std::vector<Vec2> points;
        for (int i = 0; i < game->getFruitCount(); ++i)
            points.push_back(game->getTreeFruit(i)->getPosition());
        std::vector<Vec2> sorted = points;
        // Sorting by x alone is enough because the three points have different x. Any order of the
        // points sorts to the same list, while a point used twice does not.
        std::sort(sorted.begin(), sorted.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
        EXPECT_EQ(sorted, (std::vector<Vec2>{{300, 520}, {460, 480}, {620, 530}}))
            << "each on a point of its own";
        layouts.push_back(points);
    }
    // Neighbouring seconds may draw the same layout by chance, as three points allow only six
    // orders. The check fails only if all three layouts are equal.
    EXPECT_TRUE(layouts[0] != layouts[1] || layouts[1] != layouts[2]);
}

TEST_F(FruitGameTest, WithoutANextStepTheButtonStillShowsAfterTheFinale) {
    FruitGameLayer* game = enterGame();
    while (!model().getStepQueue().empty()) model().getNextStepLayer();
    // The queue has just been emptied, one name per call, so the finale will find no step to
    // prepare.
    waitForColumn();
    placeAllAndWaitForBasket(game);
    // 1.25 s covers the last landing at 1.2 s, and 0.85 s covers the button's delay of 0.8 s.
    h.advance(1.25 + 0.85);
    EXPECT_EQ(game->getLandedCount(), 3);
    EXPECT_EQ(control().getNextScene(), nullptr);
    EXPECT_TRUE(scene_->getNextButton()->isVisible());
}

// A fruit lacking either of its two pictures is dropped from both lists together. Were it dropped
// from one only, column and outline indices would no longer name the same fruit.
TEST_F(FruitGameTest, AFruitWhosePicturesCannotBeLoadedIsLeftOutAndTheOthersPlay) {
    const struct {
        int fruit;  // its second fruit lacks a picture
        const char* said;
    } cases[] = {
        {2, "no outline fruits/missing/tree_bg1.png"},
        {4, "no column picture fruits/missing/list1.png"},
    };
    probeStep("BlendStepLayer");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // The catalogue is read before the fruit is chosen, because reading it sets a starting
        // fruit of its own.
        ASSERT_TRUE(model().readCatalogue(fixture("no_pictures.plist")));
        model().setFruit(c.fruit);
        // Cleared in each pass, so the count of 1 below belongs to this fruit alone.
        engine::Harness::clearLog();
        FruitGameLayer* game = enterGame();
        ASSERT_NE(game, nullptr) << "the step is built";
        EXPECT_EQ(engine::Harness::logCount(c.said), 1);
        ASSERT_EQ(game->getFruitCount(), 2);
        waitForColumn();
        EXPECT_EQ(game->getListFruit(2), nullptr);
        // The fruit that was third is now the second, with its own pictures.
        EXPECT_EQ(game->getListFruit(1)->getTexture(),
                  engine::TextureCache::getInstance().find("fruits/apple/list2.png"));
        placeAllAndWaitForBasket(game);
        // Both directions are checked: index 1 shows the third fruit's picture and not that of the
        // one left out.
        EXPECT_TRUE(showsDecoded(game->getTreeFruit(1), "fruits/banana/tree2.png"));
        EXPECT_FALSE(showsDecoded(game->getTreeFruit(1), "fruits/apple/tree1.png"));
        h.advance(1.25 + 0.85);
        EXPECT_EQ(game->getLandedCount(), 2);
        EXPECT_NE(control().getNextScene(), nullptr);
        EXPECT_TRUE(scene_->getNextButton()->isVisible());
    }
}

TEST_F(FruitGameTest, WithoutTheBasketTheGameEndsWhenEveryFruitHangs) {
    probeStep("FruitGameLayer");
    BrokenAssets assets;
    // The file is taken away and the reduced set put to use before the game is entered, so the
    // layer is built without its basket.
    assets.remove(FruitGameLayer::kBasket);
    assets.use();
    FruitGameLayer* game = enterGame();
    waitForColumn();
    // Placed by hand here, because placeAllAndWaitForBasket would wait for a basket that cannot
    // come.
    for (int i = 0; i < game->getFruitCount(); ++i) dropOn(game, i, i);
    h.advance(1.0 + 1.25);  // the box out, then the finale
    EXPECT_EQ(game->getBasket(), nullptr);
    EXPECT_NE(control().getNextScene(), nullptr);
    EXPECT_TRUE(scene_->getNextButton()->isVisible());
}

TEST_F(FruitGameTest, TheFactoryMakesItAndItsColumnPicturesLeaveTheCacheWithIt) {
    scene_ = enterJuiceScene([] { return ClassCreat::createStepByName("FruitGameLayer"); });
    ASSERT_EQ(engine::Harness::findAllOfType<FruitGameLayer>().size(), 1u);
    waitForColumn();
    const std::string picture = model().getInListhPath().at(0);
    // Establishes that the picture was cached at all; without this, the null after leaving would
    // prove nothing.
    EXPECT_NE(engine::TextureCache::getInstance().find(picture), nullptr);
    engine::Director::instance().replaceScene(engine::Scene::create());
    control().resetForTests();
    h.step(3);
    // The layer itself must be gone, not just off the screen, before the cache is looked at.
    EXPECT_EQ(h.liveCount("FruitGameLayer"), 0);
    EXPECT_EQ(engine::TextureCache::getInstance().find(picture), nullptr);
    EXPECT_EQ(sounds().musicName(), FruitGameLayer::kLeaveMusic);
}

}  // namespace
