// The juice drink screen: drinking through the straw, the refill question,
// the umbrella, and next to the final table.

#include <gtest/gtest.h>

#include "JuiceFixture.h"
#include "app/Dialog.h"
#include "dish/LastDecoration.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "juice/JuiceDrink.h"

using engine::Harness;

// There is no common SetUp here: each test calls open with the names it needs, as the umbrella and
// the sticker are what varies between them.
class JuiceDrinkTest : public JuiceTest {
  protected:
    // Returns null when the drink layer could not be created, so callers assert on the result
    // before using it. The background, the button picture and the straw are the same for every
    // call.
    JuiceDrink* open(const std::string& umbrella, const std::string& sticker) {
        engine::Scene* scene = engine::Scene::create();
        // A test may open more than one drink. The first scene is started with runScene, a later
        // one takes the place of the scene already running.
        if (Harness::runningScene())
            engine::Director::instance().replaceScene(scene);
        else
            engine::Director::instance().runScene(scene);
        JuiceDrink* drink = JuiceDrink::create("pancake/0/bg0.png", "home/btn_taptoeat@2x.png", umbrella,
                                               "category/straw/straw0.png", sticker, "");
        if (drink) scene->addChild(drink);
        h.step(2);
        return drink;
    }
    // Counts over the whole sound log, so the result grows during a test and is not the number
    // since the last touch.
    static int played(const std::string& sound) {
        int n = 0;
        for (const auto& call : sounds().calls()) n += call.operation == "playEffect" && call.name == sound;
        return n;
    }
};

TEST_F(JuiceDrinkTest, HoldingTheStrawDrinksUntilEmptyThenAsksToRefill) {
    JuiceDrink* drink = open("category/umbrella/umbrella0.png", "category/sticker/sticker0.png");
    ASSERT_NE(drink, nullptr);
    // The straw's centre is taken once and serves for every touch that follows.
    const engine::Vec2 straw = Harness::centreOf(drink->getStraw());
    // A cancelled touch (a call, the app leaving) stops it as a lift does.
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "lifted");
        const float before = drink->getJuiceLevel();
        h.touchDown(1, straw);
        // The log is not cleared between the two passes, so the second touch brings the count to
        // 2.
        EXPECT_EQ(played(JuiceDrink::kDrinkSound), cancelled ? 2 : 1);
        h.step(5);
        if (cancelled)
            h.touchCancel(1);
        else
            h.touchUp(1, straw);
        const float paused = drink->getJuiceLevel();
        EXPECT_LT(paused, before);
        h.step(5);
        EXPECT_EQ(drink->getJuiceLevel(), paused) << "the sinking stops";
        EXPECT_EQ(drink->getDrinkSoundId(), -1) << "no drink loop plays on";
    }

    // Sixty frames are more than the 44 that empty a full glass in the next test, so the level
    // reaches zero while the finger is still down, whatever the two passes above left.
    h.touchDown(1, straw);
    h.step(60);
    EXPECT_EQ(drink->getJuiceLevel(), 0) << "the update stops when empty";
    h.touchUp(1, straw);

    // A touch on the empty glass opens the refill question instead of drinking. The count stays at
    // 3: one for each pass of the loop and one for the long hold.
    h.touchDown(1, straw);
    h.touchUp(1, straw);
    EXPECT_EQ(played(JuiceDrink::kDrinkSound), 3) << "an empty glass plays no drink sound";
    auto dialogs = Harness::findAllOfType<Dialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getTag(), JuiceDrink::kRefillTag);
    drink->onYesClickd(dialogs[0]);
    EXPECT_EQ(drink->getJuiceLevel(), JuiceDrink::kFullLevel);
    EXPECT_EQ(AdLoadingLayerBase::loadingDoneCallback, nullptr) << "a refill is not the way home";
}

// Calls update directly, without a touch or the scheduler, so the frame count is exact. The 44
// calls must use up the whole of kFullLevel, which is an average of at least a forty-fourth per
// call; ending below zero is accepted too.
TEST_F(JuiceDrinkTest, AFullGlassLastsFortyFourFrames) {
    JuiceDrink* drink = open("", "");
    ASSERT_NE(drink, nullptr);
    for (int frame = 0; frame < 44; ++frame) drink->update(1.0f / 60);
    EXPECT_LE(drink->getJuiceLevel(), 0);
}

TEST_F(JuiceDrinkTest, EmptyNamesLeaveOutUmbrellaAndStickerAndTheUmbrellaSpinsOff) {
    JuiceDrink* without = open("", "");
    ASSERT_NE(without, nullptr);
    // Looks through the whole node tree for a sprite with the cached texture. The check for a null
    // texture keeps a sprite without one from matching a lookup that found nothing.
    auto hasPicture = [](const std::string& file) {
        return !Harness::findAll([&](engine::Node* n) {
                    auto* s = dynamic_cast<engine::Sprite*>(n);
                    return s && s->getTexture() &&
                           s->getTexture() == engine::TextureCache::getInstance().get(file);
                }).empty();
    };
    EXPECT_FALSE(hasPicture("category/sticker/sticker0.png"));

    JuiceDrink* with = open("category/umbrella/umbrella0.png", "category/sticker/sticker0.png");
    ASSERT_NE(with, nullptr);
    EXPECT_TRUE(hasPicture("category/sticker/sticker0.png"));
    // The umbrella is found by type: it is the Button among the direct children of the layer.
    // Another Button added there later could be taken for it, as the loop keeps the last match.
    engine::ui::Button* umbrella = nullptr;
    for (engine::Node* child : with->getChildren())
        if (auto* b = dynamic_cast<engine::ui::Button*>(child)) umbrella = b;
    ASSERT_NE(umbrella, nullptr);
    // The start position has to be read before the click, because the flight is measured from it.
    // After 0.85 seconds the umbrella must have moved by kFlyDistance and turned to kUmbrellaTurn,
    // each within half a unit.
    const float x = umbrella->getPositionX();
    with->onUmClicked(umbrella, engine::ui::TouchPhase::ENDED);
    h.advance(0.85);
    EXPECT_NEAR(umbrella->getPositionX(), x + JuiceDrink::kFlyDistance, 0.5);
    EXPECT_NEAR(umbrella->getRotation(), JuiceDrink::kUmbrellaTurn, 0.5);

    with->onNextClicked(nullptr, engine::ui::TouchPhase::ENDED);
    h.step(2);
    EXPECT_EQ(Harness::findAllOfType<LastDecoration>().size(), 1u);
}
