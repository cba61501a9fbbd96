// The final table's eat screen: the rebuilt table, drinking through the
// straw frame by frame, the umbrella and toy flying off, and next, start over
// and back on the scene stack.

#include <algorithm>

#include "FinalTableFixture.h"
#include "dish/LastEat.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "widgets/EatSprite.h"

namespace {

constexpr const char* kStraw = "category/straw/straw5.png";  // 60 x 300
constexpr const char* kSticker = "category/sticker/sticker3.png";
constexpr const char* kUmbrella = "category/umbrella/umbrella2.png";
constexpr const char* kToy = "main/category/toys/toys4.png";
const engine::Vec2 kOnStraw(495, 465);

class FinalEat : public FinalTableTest {
  protected:
    /// A table scene below, the eat scene pushed on it.
    void open(const std::string& placemat = LastDecoration::kPlacemat, const std::string& umbrella = "",
              const std::string& sticker = "", const std::string& toy = "") {
        below = engine::Scene::create();
        below->addChild(engine::Layer::create());
        engine::Director::instance().runScene(below);
        h.step();
        screen = LastEat::create("main/bg.png", LastDecoration::kEatCover, placemat, umbrella, kStraw,
                                 sticker, toy);
        ASSERT_NE(screen, nullptr);
        engine::Director::instance().pushScene(sceneOf(screen));
        h.step(2);
        h.advance(0.5);  // "in" done
    }
    static engine::RecordingAudioBackend& audio() {
        return static_cast<engine::RecordingAudioBackend&>(engine::AudioEngine::getInstance().backend());
    }
    /// The drink sounds playing now.
    static int drinking() {
        int n = 0;
        for (unsigned id : audio().playingEffects()) n += audio().effectName(id) == LastEat::kDrinkSound;
        return n;
    }
    static engine::ui::Button* buttonShowing(const std::string& file) {
        for (auto* button : engine::Harness::findAllOfType<engine::ui::Button>())
            if (button->getNormalFile() == file) return button;
        return nullptr;
    }
    void expectLevel(float level) {
        EXPECT_EQ(screen->getJuiceLevel(), level);
        for (engine::Sprite* juice : {screen->getJuiceFront(), screen->getJuiceBack()}) {
            EXPECT_EQ(juice->getTextureRect(), engine::Rect(0, 287 - level, 200, level));
            EXPECT_NEAR(juice->getPositionY(), 320 - 0.1f * (252 - level), 0.01);
        }
    }

    engine::Scene* below = nullptr;
    LastEat* screen = nullptr;
};

TEST_F(FinalEat, RebuildsTheTableUnderTheShiftedPicture) {
    LastDecoration::isShowPlate = true;
    open(LastDecoration::kPlacemat, "", kSticker);
    EXPECT_EQ(screen->getEatSprite()->getPosition(), engine::Vec2(-105, 0));
    EXPECT_EQ(screen->getEatSprite()->getLocalZOrder(), 4);
    const struct {
        const char* picture;
        float x, y, scale;
        int z;
    } pictures[] = {
        {"main/table.png", 480, 320, 1, 1},
        {"main/placemat.png", 846.5f, 191.5f, 1, 2},
        {"pancake/2/plate1.png", 402.5f, 190, 0.7f, 2},
        {"eggs/decor/plate.png", 705, 220, 0.6f, 2},
        {"decorate_eat/glass_cup.png", 525, 400, 0.7f, 1},
        {"decorate_eat/glass_cup1.png", 525, 400, 0.7f, 3},
        {kStraw, 495, 465, 0.7f, 2},
        {"main/plate.png", 352.5f, 346.5f, 1, 2},
        {kSticker, 525, 400, 0.7f, 3},
        {"decorate_eat/watermelonjuice.png", 525, 320, 0.7f, 1},
        {"decorate_eat/watermelonjuice1.png", 525, 320, 0.7f, 2},
    };
    for (const auto& p : pictures) {
        engine::Sprite* sprite = one(screen, p.picture);
        ASSERT_NE(sprite, nullptr) << p.picture;
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(p.x, p.y)) << p.picture;
        EXPECT_FLOAT_EQ(sprite->getScaleX(), p.scale) << p.picture;
        EXPECT_EQ(sprite->getLocalZOrder(), p.z) << p.picture;
    }
    EXPECT_EQ(screen->getStraw(), one(screen, kStraw));
    EXPECT_EQ(screen->getJuiceBack(), one(screen, "decorate_eat/watermelonjuice.png"));
    EXPECT_EQ(screen->getJuiceFront()->getAnchorPoint(), engine::Vec2(0.5f, 0.1223f));
    EXPECT_EQ(screen->getJuiceBack()->getAnchorPoint(), engine::Vec2(0.5f, 0.1223f));
    EXPECT_EQ(buttonShowing(kUmbrella), nullptr);
    EXPECT_EQ(buttonShowing(kToy), nullptr);
}

TEST_F(FinalEat, LeavesOutTheExtraPlateAndStickerAndMovesAnOtherMat) {
    open("main/category/tablecloth/tablecloth3.png");
    EXPECT_TRUE(showing(screen, "main/plate.png").empty());
    EXPECT_TRUE(showing(screen, kSticker).empty());
    engine::Sprite* mat = one(screen, "main/category/tablecloth/tablecloth3.png");
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->getPosition(), engine::Vec2(480, 200));
}

TEST_F(FinalEat, JuiceOfThisGameCarriesTheFruitsTint) {
    ChooseStep::whichChoose = ChooseStep::kJuice;
    open();
    for (engine::Sprite* juice : {screen->getJuiceBack(), screen->getJuiceFront()}) {
        ASSERT_NE(juice, nullptr);
        EXPECT_NE(juice->getTexture(), nullptr);
        EXPECT_NE(juice->getTexture(), cached("decorate_eat/watermelonjuice.png"));
        EXPECT_NE(juice->getTexture(), cached("decorate_eat/watermelonjuice1.png"));
        EXPECT_EQ(juice->getPosition(), engine::Vec2(525, 320));
    }
    EXPECT_EQ(screen->getJuiceBack()->getAnchorPoint(), engine::Vec2(0.5f, 0.1223776f));
    EXPECT_EQ(screen->getJuiceFront()->getAnchorPoint(), engine::Vec2(0.5f, 0.1224f));
    EXPECT_EQ(screen->getJuiceBack()->getLocalZOrder(), 1);
    EXPECT_EQ(screen->getJuiceFront()->getLocalZOrder(), 2);
}

TEST_F(FinalEat, HoldingTheStrawDrainsOneRowAFrame) {
    open();
    engine::Sprite* cover = screen->getCover();
    h.touchDown(1, kOnStraw);
    EXPECT_EQ(effects(), (std::vector<std::string>{"eat.mp3", "drink.mp3"}));
    EXPECT_EQ(drinking(), 1);
    h.step(126);
    expectLevel(126);
    EXPECT_FALSE(cover->isVisible());  // the first touch slid it away

    h.touchUp(1, kOnStraw);
    EXPECT_EQ(drinking(), 0);
    h.step(30);
    expectLevel(126);  // paused

    h.touchDown(1, kOnStraw);
    h.step(126);
    expectLevel(0);
    EXPECT_EQ(drinking(), 1);  // on until the finger is lifted
    h.step(10);
    expectLevel(0);
    h.touchUp(1, kOnStraw);
    EXPECT_EQ(drinking(), 0);

    // Empty: a touch on the straw only bites.
    const size_t before = effects().size();
    h.touchDown(1, kOnStraw);
    h.step(5);
    const std::vector<std::string> played = effects();
    EXPECT_EQ(std::vector<std::string>(played.begin() + long(before), played.end()),
              std::vector<std::string>{"eat.mp3"});
    EXPECT_EQ(drinking(), 0);
    h.touchUp(1, kOnStraw);
}

TEST_F(FinalEat, ATouchBesideTheStrawOnlyBites) {
    open();
    h.tap({200, 600});
    h.step(5);
    EXPECT_EQ(effects(), std::vector<std::string>{"eat.mp3"});
    EXPECT_EQ(screen->getJuiceLevel(), 252);
}

TEST_F(FinalEat, NoDrinkSoundOutlivesItsFingerOrTheScreen) {
    open();
    // A second finger on the straw takes over the one loop.
    h.touchDown(1, kOnStraw);
    h.touchDown(2, kOnStraw + engine::Vec2(0, 20));
    EXPECT_EQ(drinking(), 1);
    h.touchUp(2, kOnStraw);
    h.touchUp(1, kOnStraw);
    EXPECT_EQ(drinking(), 0);

    // A cancelled finger stops the drinking as a lift does.
    h.touchDown(1, kOnStraw);
    h.step(3);
    h.touchCancel(1);
    EXPECT_EQ(drinking(), 0);
    const float level = screen->getJuiceLevel();
    h.step(5);
    EXPECT_EQ(screen->getJuiceLevel(), level) << "the glass stops draining";

    // Leaving with a finger on the straw.
    h.touchDown(3, kOnStraw);
    EXPECT_EQ(drinking(), 1);
    engine::Director::instance().popScene();
    h.step(2);
    EXPECT_EQ(drinking(), 0);
}

TEST_F(FinalEat, TheUmbrellaAndTheToyFlyOff) {
    open(LastDecoration::kPlacemat, kUmbrella, "", kToy);
    engine::ui::Button* umbrella = buttonShowing(kUmbrella);
    engine::ui::Button* toy = buttonShowing(kToy);
    ASSERT_NE(umbrella, nullptr);
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(umbrella->getPosition(), engine::Vec2(595, 485));
    EXPECT_FLOAT_EQ(umbrella->getScaleX(), 0.7f);
    EXPECT_EQ(umbrella->getLocalZOrder(), 1);
    EXPECT_EQ(toy->getPosition(), engine::Vec2(800, 370.5f));
    EXPECT_EQ(toy->getLocalZOrder(), 3);

    h.tapNode(umbrella);
    h.tapNode(toy);
    h.advance(0.85);
    EXPECT_EQ(umbrella->getPosition(), engine::Vec2(1595, 485));
    EXPECT_FLOAT_EQ(umbrella->getRotation(), 720);
    EXPECT_EQ(toy->getPosition(), engine::Vec2(1800, 370.5f));
    EXPECT_FLOAT_EQ(toy->getRotation(), 0);
}

TEST_F(FinalEat, NextPutsTheChoiceInPlaceOfBothFinalTableScenes) {
    LastDecoration::isShowPlate = true;
    open();
    h.tapNode(screen->getNextButton());
    h.step(2);
    const std::vector<engine::Scene*> stack = engine::Harness::sceneStack();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_NE(stack[0], below);
    EXPECT_EQ(engine::Harness::findAllOfType<ChooseStep>().size(), 1u);
    EXPECT_FALSE(LastDecoration::isShowPlate);
    EXPECT_EQ(effectCount("next page.mp3"), 1);
}

TEST_F(FinalEat, StartOverClearsTheExtraPlateAndBackKeepsIt) {
    LastDecoration::isShowPlate = true;
    open();
    h.tapNode(engine::Harness::find("btn_back"));
    h.step(2);
    EXPECT_EQ(engine::Harness::sceneStack(), std::vector<engine::Scene*>{below});
    EXPECT_TRUE(LastDecoration::isShowPlate);

    open();
    h.back();
    h.advance(0.5);
    h.tapNode(engine::Harness::find("btn_yes"));
    EXPECT_FALSE(LastDecoration::isShowPlate);
    EXPECT_NE(AdLoadingLayerBase::loadingDoneCallback, nullptr);  // home behind the ads loading screen
}

}  // namespace
