// The seeded monkey on every screen of the three roads (pancake, egg, juice),
// opened directly. After each seed: no input left switched off, the scene
// stack bounded, the back key still brings the screen's dialog when it did
// before, and once the screen is gone no listener, action or object it made
// is left. A failing seed prints the lines it played; MONKEY_SEED=N plays
// only that seed, MONKEY_MOVES=N that many moves.

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>

#include "../juice/JuiceFixture.h"
#include "HarnessHands.h"
#include "app/Dialog.h"
#include "app/HomeScene.h"
#include "app/HomeUI.h"
#include "dish/DecorationLayer.h"
#include "dish/FavoriteLayer.h"
#include "dish/LastDecoration.h"
#include "dish/LastEat.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "juice/BlendStepLayer.h"
#include "juice/CutStepLayer.h"
#include "juice/FruitGameLayer.h"
#include "juice/JuiceDecoration.h"
#include "juice/JuiceDrink.h"
#include "juice/MyChooseStep.h"
#include "juice/RepairStepLayer.h"
#include "juice/WashLayer.h"
#include "recipes/ChooseStep.h"
#include "recipes/DrinkMode.h"
#include "recipes/EggDecoration.h"
#include "recipes/EggEat.h"
#include "recipes/EggStep1.h"
#include "recipes/EggStep2.h"
#include "recipes/EggStep3.h"
#include "recipes/EggStep4.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeEat.h"
#include "recipes/PancakeStep1.h"
#include "recipes/PancakeStep2.h"
#include "recipes/PancakeStep3.h"

using engine::Harness;

namespace {

// Seeds and moves per screen: the whole monkey stays within a few minutes of
// the sanitizer build.
constexpr unsigned kSeeds = 6;
constexpr int kMoves = 60;

// A null layer gives an empty scene rather than a null one.
engine::Scene* sceneWith(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

// One way to open a screen. A row fills either make or step and leaves the other null; open()
// looks at step first, so make is only called when step is empty.
struct Screen {
    const char* name;
    std::function<engine::Scene*()> make;
    /// Juice steps run in a juice scene made current through the scene flow.
    std::function<BaseStepLayer*()> step;
};

// The name of a row also becomes the suffix of its test, so it has to be unique and made of
// letters, digits and underscores.
const Screen kScreens[] = {
    // pancake
    {"HomeScene", [] { return HomeScene::createScene(); }, nullptr},
    {"PancakeStep1", [] { return PancakeStep1::createScene(); }, nullptr},
    {"PancakeStep2", [] { return PancakeStep2::createScene(); }, nullptr},
    {"PancakeStep3", [] { return PancakeStep3::createScene(); }, nullptr},
    {"PancakeDecoration", [] { return PancakeDecoration::createScene(); }, nullptr},
    {"PancakeEat",
     [] {
         // Has to come before PancakeEat is made. TearDown calls it again with -1, so the choice
         // does not reach the next test.
         DrinkMode::getInstance()->createDinkNode(0);
         return sceneWith(PancakeEat::create("pancake/0/bg.jpg", "PNG/show/tap_to_eat.png",
                                             "pancake/2/plate1.png", "pancake/0/tablecloth.png", ""));
     },
     nullptr},
    // egg
    {"HomeUI", [] { return HomeUI::createScene(); }, nullptr},
    {"ChooseStep", [] { return ChooseStep::createScene(); }, nullptr},
    {"EggStep1", [] { return EggStep1::createScene(); }, nullptr},
    {"EggStep2", [] { return EggStep2::createScene(); }, nullptr},
    {"EggStep3", [] { return EggStep3::createScene(); }, nullptr},
    {"EggStep4", [] { return EggStep4::createScene(); }, nullptr},
    {"EggDecoration", [] { return EggDecoration::createScene(); }, nullptr},
    {"EggEat",
     [] {
         return sceneWith(
             EggEat::create("pancake/0/bg0.png", "PNG/show/tap_to_eat.png", "eggs/decor/plate.png"));
     },
     nullptr},
    {"LastDecoration",
     [] {
         return LastDecoration::createScene("category/sticker/sticker3.png", LastDecoration::kDefaultStraw,
                                            "category/jfruit/fruit2.png", "category/umbrella/umbrella2.png");
     },
     nullptr},
    {"LastEat",
     [] {
         return sceneWith(LastEat::create("main/bg.png", LastDecoration::kEatCover, LastDecoration::kPlacemat,
                                          "category/umbrella/umbrella2.png", "category/straw/straw5.png",
                                          "category/sticker/sticker3.png", "main/category/toys/toys4.png"));
     },
     nullptr},
    {"FavoriteLayer", [] { return FavoriteLayer::createScene(); }, nullptr},
    // juice
    {"MyChooseStep", nullptr, [] { return static_cast<BaseStepLayer*>(MyChooseStep::create()); }},
    {"FruitGameLayer", nullptr, [] { return static_cast<BaseStepLayer*>(FruitGameLayer::create()); }},
    {"WashLayer", nullptr, [] { return static_cast<BaseStepLayer*>(WashLayer::create()); }},
    {"CutStepLayer", nullptr, [] { return static_cast<BaseStepLayer*>(CutStepLayer::create()); }},
    {"RepairStepLayer", nullptr, [] { return static_cast<BaseStepLayer*>(RepairStepLayer::create()); }},
    {"BlendStepLayer", nullptr, [] { return static_cast<BaseStepLayer*>(BlendStepLayer::create()); }},
    {"JuiceDecoration", [] { return JuiceDecoration::createScene(); }, nullptr},
    {"JuiceDrink",
     [] {
         return sceneWith(JuiceDrink::create("pancake/0/bg0.png", "home/btn_taptoeat@2x.png",
                                             "category/umbrella/umbrella0.png", "category/straw/straw0.png",
                                             "category/sticker/sticker0.png", ""));
     },
     nullptr},
};

// An unset or empty variable gives the fallback. Text that does not start with a number gives 0,
// as strtoul does, so MONKEY_SEED=abc plays the usual seeds.
unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value && *value ? unsigned(std::strtoul(value, nullptr, 10)) : fallback;
}

}  // namespace

// Fixture run once for each row of kScreens. runSeed() drives it: open() brings the screen up, the
// monkey plays, and leave() replaces it with an empty step so that what remains can be counted.
class MonkeyOn : public JuiceSceneTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        JuiceSceneTest::SetUp();
        resetDishes();
    }
    void TearDown() override {
        resetDishes();
        DrinkMode::getInstance()->createDinkNode(-1);
        JuiceSceneTest::TearDown();
    }
    // These are static fields that outlive their scenes. They are reset both before and after a
    // test, so a plate or dish picked by the monkey cannot change how a later screen opens.
    static void resetDishes() {
        ChooseStep::whichChoose = ChooseStep::kPancakes;
        EggDecoration::egg_Plate = EggDecoration::kStartPlate;
        PancakeDecoration::pan_Plate = PancakeDecoration::kStartPlate;
        LastDecoration::isShowPlate = false;
        PancakeStep3::isplaying = false;
    }

    // The director needs runScene for its first scene and replaceScene after that, so this works
    // whether or not something is already showing.
    void show(engine::Scene* scene) {
        if (Harness::runningScene())
            engine::Director::instance().replaceScene(scene);
        else
            engine::Director::instance().runScene(scene);
        h.step(2);
    }
    void open(const Screen& screen) {
        if (screen.step) {
            // The scene flow changes from one scene to another, so an empty one is started first
            // when nothing runs yet.
            if (!Harness::runningScene()) show(engine::Scene::create());
            control().setNextScene(JuiceMakerScene::create(screen.step()));
            control().change(false, false);
            h.step(2);
        } else {
            engine::Scene* scene = screen.make();
            ASSERT_NE(scene, nullptr) << screen.name;
            show(scene);
        }
        h.advance(1);  // its opening animations
    }
    /// An empty step in its place through the scene flow (which lets go of
    /// the scene it held), its leftovers drained.
    void leave() {
        // The monkey may have left nothing running; the change below still needs a scene to start
        // from.
        if (!Harness::runningScene()) show(engine::Scene::create());
        // Scenes pushed on top (the favourites album) go first, as their close buttons would.
        while (Harness::sceneStack().size() > 1) {
            engine::Director::instance().popScene();
            h.step();
        }
        control().setNextScene(JuiceMakerScene::create(ProbeStep::create("gone")));
        control().change(false, false);
        h.advance(0.5);
        // The pool is drained before and after the texture cache is emptied, so objects merely
        // waiting for release are not counted as left behind. The baseline and the final count
        // both follow this same path, which keeps cached textures out of the comparison.
        h.drainPool();
        engine::TextureCache::getInstance().removeAll();
        h.drainPool();
    }
    static bool dialogOpen() {
        return !Harness::findAllOfType<Dialog>().empty() || !Harness::findAllOfType<MyDialog>().empty();
    }
    /// The types of the running scene's layers: which screen shows.
    static std::string screenShown() {
        // Joins the type names of the direct children in order, so two equal strings mean the same
        // kinds of layers in the same order, not the same objects. With no running scene the
        // result is empty.
        std::string types;
        if (engine::Scene* scene = Harness::runningScene())
            for (engine::Node* child : scene->getChildren())
                types += std::string(typeid(*child).name()) + " ";
        return types;
    }
    /// Whether a back press brings a dialog; it closes it again.
    bool backBringsDialog() {
        // The first press is given half a second to bring a dialog. Only then is a second press
        // sent, after a further half second, to close it; a screen without a dialog gets a single
        // press. The caller therefore finds the screen without the dialog this check opened.
        h.back();
        h.advance(0.5);
        const bool brought = dialogOpen();
        if (brought) {
            h.advance(0.5);  // its "in" ends
            h.back();
            h.advance(1);
        }
        return brought;
    }

    // Opens and leaves the screen once to warm up, takes the baseline, then opens it again for the
    // monkey. After the moves it checks input and back key while the screen is still up, and
    // leftovers only after leave().
    void runSeed(const Screen& screen, unsigned seed, int moves) {
        // Once first, so the game's singletons and caches exist before counting.
        open(screen);
        leave();
        // Counted with the screen gone, after the same leave() that precedes the final count, so a
        // difference comes from the second visit.
        const size_t listeners = engine::EventDispatcher::instance().listenerCount();
        const std::map<std::string, int> live = Harness::liveCounts();

        open(screen);
        // Noted before the first move: what the screen is made of and whether back brings its
        // dialog. Both are needed to judge the back key after the play.
        const std::string shown = screenShown();
        const bool backDialog = backBringsDialog();
        std::printf("monkey: # seed %u on %s (MONKEY_SEED=%u)\n", seed, screen.name, seed);
        HarnessHands hands(h);
        desktop::Monkey monkey(hands, seed);
        monkey.play(moves);
        // Moves such as a back press can end the director. No scene is then left to check, so the
        // whole block is skipped.
        if (!h.directorEnded()) {
            h.advance(7);  // loading screens and fades run out
            EXPECT_TRUE(h.dispatchEnabled()) << "input left switched off";
            EXPECT_LE(h.sceneStack().size(), 3u) << "scene stack";
            // A dialog the monkey left open is closed first; otherwise the press in
            // backBringsDialog() would meet that dialog instead of bringing a new one.
            if (dialogOpen()) {
                h.back();
                h.advance(1);
            }
            // The monkey may have walked on to another screen, where back can behave differently,
            // so the check only holds when the same layers show as at the start.
            if (backDialog && screenShown() == shown) {
                EXPECT_TRUE(backBringsDialog()) << "the back key no longer brings the dialog";
            }

            leave();
            EXPECT_EQ(engine::EventDispatcher::instance().listenerCount(), listeners)
                << "listeners left behind";
            EXPECT_EQ(h.runningActions(), 0u) << "actions left behind";
            // Fewer objects than before are fine, more are not: with 4 in the baseline, 3 or 4
            // pass and 5 fails. A type missing from the baseline must be back at 0.
            for (const auto& [type, count] : Harness::liveCounts()) {
                auto before = live.find(type);
                EXPECT_LE(count, before == live.end() ? 0 : before->second) << type << " objects left behind";
            }
        }
        // HasFailure() looks at the whole test so far, not just this seed. The seed loop stops at
        // the first failure, so the script printed here belongs to the seed that failed.
        if (HasFailure())
            ADD_FAILURE() << "seed " << seed << " on " << screen.name << " (MONKEY_SEED=" << seed
                          << ") played:\n"
                          << monkey.scriptText();
    }
};

TEST_P(MonkeyOn, SeedsLeaveTheScreenUsableAndCleanWhenItGoes) {
    const Screen& screen = GetParam();
    const int moves = int(fromEnvironment("MONKEY_MOVES", kMoves));
    // Seed 0 stands for "not set": it falls through to the loop, which plays seeds 1 to 6. Any
    // other number plays alone.
    if (const unsigned only = fromEnvironment("MONKEY_SEED", 0)) {
        runSeed(screen, only, moves);
        return;
    }
    // Stops after the first failing seed, since later ones would run on whatever state that
    // failure left.
    for (unsigned seed = 1; seed <= kSeeds && !HasFailure(); ++seed) runSeed(screen, seed, moves);
}

INSTANTIATE_TEST_SUITE_P(Roads, MonkeyOn, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });
