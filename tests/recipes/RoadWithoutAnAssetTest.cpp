// The three roads, each screen that cannot be built without one of its
// pictures or layouts: the screen before it must not strand the player. It
// goes on past the screen, or it keeps a visible, enabled next button that
// goes on once the file is back.

#include <algorithm>
#include <functional>
#include <string>

#include "../BrokenAssets.h"
#include "RoadFixture.h"
#include "app/BaseScene.h"
#include "app/HomeScene.h"
#include "app/HomeUI.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "juice/BlendStepLayer.h"
#include "juice/FruitGameLayer.h"
#include "juice/JuiceDecoration.h"
#include "juice/JuiceMakerScene.h"
#include "juice/MyChooseStep.h"
#include "juice/RepairStepLayer.h"
#include "juice/RepairTool.h"
#include "juice/ToolAdapter.h"
#include "juice/WashLayer.h"
#include "recipes/EggStep1.h"
#include "recipes/EggStep2.h"
#include "recipes/EggStep3.h"
#include "recipes/EggStep4.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeStep1.h"
#include "recipes/PancakeStep3.h"
#include "widgets/MyButton.h"
#include "widgets/WBMoveSprite.h"

namespace {

using engine::Harness;

class RoadWithoutAnAsset : public RoadTest {
  protected:
    // The base set-up runs with the full assets; the copy is switched in after it.
    void SetUp() override {
        RoadTest::SetUp();
        assets.use();
    }
    /// The file gone from the copy and from the caches.
    void lose(const std::string& file) {
        assets.remove(file);
        // Without emptying both caches, a picture or layout loaded earlier would still be served
        // and the loss would go unnoticed. Sprites already on screen then no longer match the
        // cache's textures, so taps by an '@' picture belong before this call.
        engine::TextureCache::getInstance().removeAll();
        engine::ui::LayoutLoader::clearCache();
    }
    /// The screen's next button pressed once the file is gone.
    void pressNextWithout(const std::string& file) {
        lose(file);
        // Next is found by node name, which still works after the caches are emptied.
        tap("btn_next");
    }
    /// The step on screen, its entry done, then without the file.
    template <class Step>
    Step* openWithout(const std::string& file) {
        // The step is built while the file is still there, so the loss can only hit what is loaded
        // afterwards, such as the next screen.
        Step* step = runStep<Step>();
        h.advance(0.5);
        lose(file);
        return step;
    }
    /// A new step layer in a juice scene that is the controller's current, running scene.
    template <class Step>
    Step* enterJuice() {
        // An empty scene replaces whatever ran before, so no screen of an earlier case can be
        // found in place of the new one.
        engine::Director::instance().runScene(engine::Scene::create());
        h.step();
        GameControl* control = GameControl::getInstance();
        control->setNextScene(JuiceMakerScene::create(Step::create()));
        control->change(false, false);
        h.step(2);
        return onScreen<Step>();
    }
    /// The next button the player sees: the step screen's own, else the juice scene's.
    static engine::Node* nextButton() {
        // A step screen wins over the scene. The controller's current scene counts only if it is
        // also the one on screen; otherwise the result is null, and callers must check it.
        if (StepLayer* step = onScreen<StepLayer>()) return step->getNextButton();
        BaseScene* scene = GameControl::getInstance()->getCurentScene();
        return scene && onScreen<BaseScene>() == scene ? scene->getNextButton() : nullptr;
    }
    // The screens use two unrelated button classes, so each is tried in turn. Null or any other
    // node type counts as not enabled.
    static bool enabled(const engine::Node* next) {
        if (auto* widget = dynamic_cast<const engine::ui::Widget*>(next)) return widget->isEnabled();
        if (auto* button = dynamic_cast<const EventSprite*>(next)) return button->isEnable();
        return false;
    }
    /// The first fruit whose juicer has that part broken (the test fails without one).
    static void chooseFruitWithBroken(int part) {
        Fruit& fruit = *Fruit::getInstance();
        for (int i = 0; i < fruit.getFruitCount(); ++i) {
            // The broken parts are read for the selected fruit, so it has to be set first.
            // Returning from the loop leaves the matching fruit selected, which is what the caller
            // needs.
            fruit.setFruit(i);
            const std::vector<int> broken = fruit.getRepairThingIndex();
            if (std::find(broken.begin(), broken.end(), part) != broken.end()) return;
        }
        FAIL() << "no fruit with part " << part << " broken";
    }
    /// The repair of such a fruit, its tool box opened and the tools slid in.
    RepairStepLayer* openRepairWith(int part) {
        // The fruit must be chosen before the layer is created. The FAIL in there only leaves that
        // helper, so a test without such a fruit still goes on from here, already marked as
        // failed.
        chooseFruitWithBroken(part);
        RepairStepLayer* repair = enterJuice<RepairStepLayer>();
        h.advance(1.1);
        tap("tool_box");
        h.advance(3.2);
        return repair;
    }
    static bool usable(const engine::Node* node) {
        // An empty sprite can be visible and still offer nothing to touch, hence the size check.
        // Whether a button is enabled is not covered; callers ask enabled() as well.
        return node && seen(node) && node->getContentSize().width > 0 && node->getContentSize().height > 0;
    }
    BrokenAssets assets;
};

TEST_F(RoadWithoutAnAsset, TheScreenBeforeGoesOnOrOffersNext) {
    const struct {
        const char* road;
        const char* file;  // one whose loss fails the next screen's init
        // Each entry removes the file itself, after its own screen is built and just before the
        // hand-over, so that screen is not the one that suffers.
        std::function<void(const std::string& file)> playUpToIt;
        // Asked once after the file is back, and again on every step after next is pressed.
        std::function<bool()> wentOn;
    } cases[] = {
        {"pancake", "juice/studio/decoration2.csb",
         [this](const std::string& file) { openWithout<PancakeStep3>(file)->jumpToNext(); },
         [] { return onScreen<PancakeDecoration>() != nullptr; }},
        {"egg", "eggs/step2/bear1.png",
         [this](const std::string& file) { openWithout<EggStep2>(file)->jumpToNext(); },
         [] { return onScreen<EggStep3>() != nullptr; }},
        {"egg", "eggs/decor/bear7.png",
         [this](const std::string& file) {
             openWithout<EggStep4>(file);
             // This screen moves on by itself, so only the clock is run: the file is lost 0.5 s
             // into the show, and a full kShowSeconds from there reaches past its end.
             h.advance(EggStep4::kShowSeconds);
         },
         [] { return onScreen<EggDecoration>() != nullptr; }},
        {"egg", "juice/studio/android_eat.csb",
         [this](const std::string& file) {
             engine::Director::instance().runScene(
                 LastDecoration::createScene("", "category/straw/straw5.png", "", ""));
             h.advance(0.8);
             pressNextWithout(file);
         },
         [] { return onScreen<LastEat>() != nullptr; }},
        {"juice", "choose/choose_bg.jpg",
         [this](const std::string& file) {
             runStep<ChooseStep>();
             h.advance(0.4);
             // Picked by picture while the caches are still filled; the file goes only with the
             // press on next.
             tap("@choose/juice.png");
             h.advance(0.6);
             pressNextWithout(file);
         },
         [] { return onScreen<MyChooseStep>() != nullptr; }},
        {"juice", "fruits/apple/game_bg.jpg",
         [this](const std::string& file) {
             MyChooseStep* choice = enterJuice<MyChooseStep>();
             // Selects the fruit directly instead of tapping it, then calls the click handler by
             // hand, so the case does not depend on the button having slid in.
             Fruit::getInstance()->setFruit(0);
             lose(file);
             choice->nextClick(nullptr, 0, nullptr);
         },
         [] { return onScreen<WashLayer>() != nullptr; }},
        {"juice", "Wash_cut/defaul_bg1.png",
         [this](const std::string& file) {
             // Selecting the fruit and taking one layer from its queue puts the queue where it
             // would be during the fruit game. Washing and cutting come next and both need the
             // file, so going on means reaching the repair beyond them.
             Fruit::getInstance()->setFruit(0);
             Fruit::getInstance()->getNextStepLayer();  // the fruit game's own place in the queue
             FruitGameLayer* game = enterJuice<FruitGameLayer>();
             lose(file);  // washing and cutting both
             game->celebrateFruitGameDone();
             game->showNextAfterFruitGame();
         },
         [] { return onScreen<RepairStepLayer>() != nullptr; }},
        {"juice", "squeeze juice/btn_off@2x.png",
         [this](const std::string& file) {
             RepairStepLayer* repair = enterJuice<RepairStepLayer>();
             lose(file);
             repair->endAllStep();
         },
         [] { return onScreen<BlendStepLayer>() != nullptr; }},
        {"juice", "decorate_eat/glass_cup.png",
         [this](const std::string& file) {
             enterJuice<BlendStepLayer>();
             h.advance(1.2);
             // The bowl has to be moved and settled before the switch is tapped. The blending then
             // runs 8.5 + 1.2 = 9.7 s before next is pressed.
             dragBy("glass_bowl", engine::Vec2(287.5f, 388.5f));
             h.advance(1.6);
             tap("@squeeze juice/btn_off@2x.png");
             h.advance(8.5 + 1.2);
             // After the tap on the switch, which is found by its picture, and before next, which
             // is found through the screen.
             lose(file);
             h.tapNode(nextButton());
         },
         [] { return onScreen<JuiceDecoration>() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.road) + " road without " + c.file);
        // Earlier cases select fruits and use up their queues, so each road starts from a freshly
        // read catalogue.
        Fruit::getInstance()->readCatalogue(Fruit::kCatalogue);
        c.playUpToIt(c.file);
        h.advance(3.2);  // slides and the repair's finale
        // Restored before the outcome is judged: a kept next button has to work now, without the
        // screen being opened again.
        assets.restore(c.file);
        if (!c.wentOn()) {
            engine::Node* next = nextButton();
            // Ends the whole test, not just this road, as the lines below need the button.
            ASSERT_NE(next, nullptr) << "no next button";
            EXPECT_TRUE(seen(next) && enabled(next)) << "stranded";
            h.tapNode(next);
            // Up to three seconds for the slide and the scene change; the predicate is the same
            // one that was false a moment ago.
            EXPECT_TRUE(h.stepUntil(c.wentOn, 3 * 60)) << "next goes on once the file is back";
        }
        // The order matters for the next road: let the transition finish, put an empty scene in
        // place of the old screen, then reset the controller, and only then start afresh.
        h.advance(1.2);  // a scene change under way ends
        engine::Director::instance().replaceScene(engine::Scene::create());
        h.step(2);
        GameControl::getInstance()->resetForTests();
        h.start();  // a fresh director for the next road
    }
}

// The reverse order of the test above: the file is gone before the screen is built, so the screen
// itself has to cope. It must still give the player something visible, with a size, to touch.
TEST_F(RoadWithoutAnAsset, AScreenWithoutAPictureToTouchKeepsAWayOn) {
    const struct {
        const char* screen;
        const char* file;
        std::function<void()> wayOn;  // plays the screen without the file and takes its way on
    } cases[] = {
        {"juice choice", "juice/image/btn_next@2x.png",
         [this] {
             enterJuice<MyChooseStep>();
             h.advance(2.5);
             tap("@fruits/apple/choose.png");
             h.advance(1.7);  // next slides in
             engine::Node* next = nextButton();
             // Checked before the tap, so a button that is hidden, empty or switched off is
             // reported as such and not as a screen that did not change.
             ASSERT_TRUE(usable(next) && enabled(next)) << "no next after the pick";
             h.tapNode(next);
             // Any screen will do as the next one; it is enough that the choice is left within two
             // seconds.
             EXPECT_TRUE(h.stepUntil([] { return !onScreen<MyChooseStep>(); }, 2 * 60));
         }},
        {"repair, the circuit's switch", "squeeze juice/repair/btn_wire.png",
         [this] {
             // Needs a fruit whose circuit is broken, which the helper looks up in the catalogue.
             RepairStepLayer* repair = openRepairWith(part_wire);
             ASSERT_TRUE(usable(repair->getSwitch()));
             h.tapNode(repair->getSwitch());
             h.step();
             ASSERT_NE(repair->getOverlay(), nullptr);
             // Being a child of the repair layer shows that the overlay was opened, not merely
             // created.
             EXPECT_EQ(repair->getOverlay()->getParent(), repair) << "the circuit opens";
         }},
        {"repair, the hammer", "squeeze juice/repair/icon_tool/icon_hammer.png",
         [this] {
             RepairStepLayer* repair = openRepairWith(part_hammer);
             // The tool box is open and the tools have slid in by now, so a tool with no size here
             // would stay out of reach for good.
             EXPECT_TRUE(usable(repair->getToolAdapter()->getToolByTag(tool_hammer)));
         }},
        {"repair, the screwdriver", "squeeze juice/repair/icon_tool/icon_screwdriver.png",
         [this] {
             RepairStepLayer* repair = openRepairWith(part_screw);
             EXPECT_TRUE(usable(repair->getToolAdapter()->getToolByTag(tool_screwdriver)));
         }},
        {"main home, the play button", "home/btn_start@2x.png",
         [this] {
             engine::Director::instance().runScene(HomeScene::createScene());
             h.step();
             h.advance(0.7);
             // Asserted first because tap() on a node that is not found notes a failure and then
             // touches the origin, which would blur the cause.
             ASSERT_TRUE(usable(node("btn_play")));
             tap("btn_play");
             waitOutLoadingScreen();
             EXPECT_NE(onScreen<PancakeStep1>(), nullptr);
         }},
        {"menu home, the start button", HomeUI::kStartPicture,
         [this] {
             startAtMenuHome();
             ASSERT_TRUE(usable(node("btn_start")));
             tap("btn_start");
             waitOutLoadingScreen();
             EXPECT_NE(onScreen<ChooseStep>(), nullptr);
         }},
        {"recipe choice, next", "juice/image/btn_next@2x.png",
         [this] {
             runStep<ChooseStep>();
             h.advance(0.4);
             tap("@choose/eggs.png");
             h.advance(0.6);
             ASSERT_TRUE(usable(node("btn_next")));
             tap("btn_next");
             // The dish is picked by its own picture, so the first egg step proves that the pick
             // was kept along with the way on.
             EXPECT_NE(arrives<EggStep1>(1), nullptr);
         }},
        {"pancake frying, the stove", "pancake/1/btn_off.png",
         [this] {
             PancakeStep3* step = runStep<PancakeStep3>();
             h.advance(0.75);
             ASSERT_TRUE(usable(step->getStoveButton()));
             const engine::Rect& pan = step->getPanRect();
             // The butter comes first: the stove is disabled until one is in the pan.
             dragPositionTo(step->getButter(0), engine::Vec2(pan.getMidX(), pan.getMidY()));
             h.tapNode(step->getStoveButton());
             EXPECT_TRUE(PancakeStep3::isplaying) << "the fire is on";
         }},
        {"egg pan, the stove", "eggs/step2/btn_off.png",
         [this] {
             EggStep2* step = runStep<EggStep2>();
             h.advance(0.5);
             // Only presence and size are checked; the stove is not pressed here.
             EXPECT_TRUE(usable(step->getStoveButton()));
         }},
        {"final table, a meat food pick", LastDecoration::kPlate,
         [this] {
             engine::Director::instance().runScene(
                 LastDecoration::createScene("", "category/straw/straw5.png", "", ""));
             h.advance(0.8);
             pick("tab0", "@main/category/icon_meatfood/icon_meatfood1.png");
             // Fetched after the pick, since it is the pick that might leave next switched off.
             engine::Node* next = nextButton();
             ASSERT_TRUE(usable(next) && enabled(next)) << "next left off by the pick";
             h.tapNode(next);
             EXPECT_TRUE(h.stepUntil([] { return onScreen<LastEat>() != nullptr; }, 60));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " without " + c.file);
        Fruit::getInstance()->readCatalogue(Fruit::kCatalogue);
        // Lost after the previous case has restored its own file, so exactly one file is gone at a
        // time.
        lose(c.file);
        // An ASSERT inside the lambda returns from the lambda only, so the file is still restored
        // below and the remaining screens are played.
        c.wayOn();
        assets.restore(c.file);
        h.advance(1.2);  // a scene change under way ends
        engine::Director::instance().replaceScene(engine::Scene::create());
        h.step(2);
        // Drops the controller's state once its scene is no longer running, so nextButton() in the
        // next case does not start from an old current scene.
        GameControl::getInstance()->resetForTests();
        h.start();
    }
}

}  // namespace
