/*
 * Takes the scene controller through changes with and without a fade, going back, refused requests
 * and changes that are cut short. The usual path is to prepare a scene with setNextScene(), call
 * change() and step frames until the director runs the new scene and isChanging() is false again.
 * The probe scene and layer count the calls they receive, and the "release scene" log lines show
 * how many step scenes have been let go.
 */
#include <string>

#include "GameFlowFixture.h"
#include "app/BaseScene.h"
#include "app/BaseStepLayer.h"
#include "app/KeyBackEvent.h"
#include "app/PictureKit.h"
#include "app/SceneChange.h"
#include "app/VNVisibleRect.h"
#include "engine/render/Sprite.h"
#include "engine/render/StandInPicture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FadeTransition.h"
#include "widgets/MyButton.h"

namespace {

/// A step scene with both buttons, counting how often the controller shows its next button.
class StepScene : public BaseScene {
  public:
    static StepScene* create(BaseStepLayer* layer = nullptr, bool withButtons = true) {
        StepScene* scene = engine::createObject<StepScene>([&](StepScene* s) {
            // Must be set before init(), because the buttons exist once init() returns and
            // initButton() reads this flag to decide whether to name any pictures.
            s->m_withButtons = withButtons;
            return s->init();
        });
        if (scene && layer) scene->addChild(layer, 0);
        return scene;
    }
    void initButton() override {
        // Leaving the picture names unset is what makes a scene without buttons.
        if (!m_withButtons) return;
        m_nextBtnImage = "btn_next@2x.png";
        m_preBtnImage = "btn_back@2x.png";
        m_nextBtnPos = engine::Vec2(1000, 100);
        m_preBtnPos = engine::Vec2(100, 100);
    }
    void showNextButton(bool show) override {
        // Only requests to show are counted; hiding passes through to the base class uncounted.
        if (show) ++shown;
        BaseScene::showNextButton(show);
    }
    int shown = 0;
    bool m_withButtons = true;
};

/// A juice step layer that records the back key.
class StepLayerProbe : public BaseStepLayer {
  public:
    ENGINE_CREATE_FUNC(StepLayerProbe)
    bool onBack() override {
        // Counts the press whatever the answer; consume alone decides whether the press goes on to
        // the scene.
        ++backs;
        return consume;
    }
    int backs = 0;
    bool consume = false;
};

class SceneFlow : public GameFlowTest {
  protected:
    GameControl& control() { return *GameControl::getInstance(); }
    /// A held step scene that is current and running, reached without the fade.
    StepScene* enterFirstStep() {
        runScene();
        StepScene* first = StepScene::create();
        control().setNextScene(first);
        // The first argument keeps the scene being left as the previous one, and the second asks
        // for the fade. With neither, two frames are enough for the switch.
        control().change(false, false);
        h.step(2);
        return first;
    }
};

TEST_F(SceneFlow, RefusalsAreLoggedAndLeaveNothingSet) {
    StepScene* first = enterFirstStep();
    struct Case {
        const char* what;
        std::function<void()> request;
        const char* line;
    };
    const Case cases[] = {
        {"change with nothing prepared", [&] { control().change(false, true); },
         "nextScene is null or curentScene"},
        {"null next scene", [&] { control().setNextScene(nullptr); },
         "pScene is null or curentScene or nextScene"},
        {"current as next", [&] { control().setNextScene(first); },
         "pScene is null or curentScene or nextScene"},
        {"nothing to go back to", [&] { control().gotoPreScene(true); }, "preScene is null or curentScene"},
    };
    for (const Case& c : cases) {
        // Two of the cases expect the same line, so a count of 1 needs an empty log for every
        // case.
        h.clearLog();
        c.request();
        EXPECT_EQ(h.logCount(c.line), 1) << c.what;
        EXPECT_FALSE(control().isChanging()) << c.what;
        EXPECT_EQ(control().getCurentScene(), first) << c.what;
        EXPECT_EQ(control().getNextScene(), nullptr) << c.what;
    }
    // The same scene twice keeps it prepared.
    StepScene* next = StepScene::create();
    control().setNextScene(next);
    h.clearLog();
    control().setNextScene(next);
    EXPECT_TRUE(h.logContains("pScene is null or curentScene or nextScene"));
    // Preparing the same scene again is refused with a log line, but the refusal must not drop the
    // scene already prepared.
    EXPECT_EQ(control().getNextScene(), next);
}

TEST_F(SceneFlow, FadeHoldsTheFlagForTheWholeSecondAndClearsTheFrameAfter) {
    engine::Scene* choice = runScene();  // the first change replaces a scene the controller does not hold
    StepScene* first = StepScene::create();
    control().setNextScene(first);
    // From here the flag is set at once, before a single frame has run.
    control().change(false, true);
    EXPECT_TRUE(control().isChanging());
    h.step();
    auto* fade = dynamic_cast<SceneChange*>(h.runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getDuration(), 1.0f);
    EXPECT_EQ(fade->getOutScene(), choice);
    engine::Node* layer = fade->getChildByTag(engine::FadeTransition::kFadeLayerTag);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), engine::Color3::WHITE);

    // The swap comes at 0.5, half of the one-second fade: 0.45 falls before it and the further 0.1
    // brings the time to 0.55, after it.
    h.advance(0.45);
    EXPECT_FALSE(first->isVisible()) << "still fading to white";
    h.advance(0.1);
    EXPECT_TRUE(first->isVisible()) << "swapped at half time";
    EXPECT_FALSE(first->getNextButton()->isVisible()) << "hidden until the next scene is prepared";

    // Refused throughout the fade.
    StepScene* second = StepScene::create();
    // Preparing a scene is allowed during a fade and makes the current scene show its next button;
    // only the change() below is refused.
    control().setNextScene(second);
    EXPECT_EQ(first->shown, 1);
    EXPECT_TRUE(first->getNextButton()->isVisible());
    h.clearLog();
    control().change(false, true);
    EXPECT_EQ(h.logCount("changing"), 1);

    const double start = 1.0 / 60;  // the fade entered at the end of the first frame
    ASSERT_TRUE(h.stepUntil([&] { return !control().isChanging(); }, 120));
    // The tiny tolerance absorbs rounding in the summed frame times. The upper limit allows three
    // frames more, so the flag has to clear between about 1 and 1.05 seconds.
    EXPECT_GE(h.time() - start, 1.0 - 1e-6);
    EXPECT_LE(h.time() - start, 1.0 + 3.0 / 60);
    h.step();
    EXPECT_EQ(h.runningScene(), first);

    // The next button reaches the prepared scene; the left one is released.
    h.clearLog();
    // The test does not call change() here: the tap alone hides the button and starts the change.
    h.tapNode(first->getNextButton());
    EXPECT_FALSE(first->getNextButton()->isVisible());
    EXPECT_TRUE(control().isChanging());
    // Longer than the one-second fade, so the change has completed when the checks run.
    h.advance(1.2);
    EXPECT_EQ(h.runningScene(), second);
    EXPECT_EQ(control().getCurentScene(), second);
    EXPECT_EQ(h.logCount("release scene"), 1);
    EXPECT_FALSE(control().isChanging());
}

TEST_F(SceneFlow, HeldScenesAreReleasedOnceEach) {
    runScene();
    StepScene* a = StepScene::create();
    StepScene* b = StepScene::create();
    control().setNextScene(a);
    // Preparing b pushes out a, which was never shown and has no other holder once the pool is
    // drained.
    control().setNextScene(b);
    h.drainPool();
    EXPECT_EQ(h.logCount("release scene"), 1) << "the first prepared scene goes";
    // With the pool drained, the one reference left is the controller's own hold on b.
    EXPECT_EQ(b->getReferenceCount(), 1u);

    control().change(false, false);
    h.step(2);
    EXPECT_EQ(control().getCurentScene(), b);
    StepScene* c = StepScene::create();
    control().setNextScene(c);
    // Preparing c while b is current is what makes b show its next button.
    EXPECT_EQ(b->shown, 1);
    control().change(false, false);
    h.step(2);
    // The count runs from the start of the test: a was the first to go and b is the second.
    EXPECT_EQ(h.logCount("release scene"), 2) << "the left scene goes after the switch";
    EXPECT_EQ(h.runningScene(), c);
    // Once neither the controller nor the director holds it, it goes too.
    control().resetForTests();
    // The director also holds c as its running scene, so the controller's reset alone would not
    // let it go.
    engine::Director::instance().replaceScene(engine::Scene::create());
    h.step(2);
    EXPECT_EQ(h.logCount("release scene"), 3);
}

TEST_F(SceneFlow, KeepingThePreviousSceneAllowsGoingBack) {
    StepScene* first = enterFirstStep();
    StepScene* second = StepScene::create();
    control().setNextScene(second);
    // Passing true keeps first as the previous scene, which is also why second shows its back
    // button.
    control().change(true, false);
    h.step(2);
    EXPECT_EQ(control().getPreScene(), first);
    EXPECT_TRUE(second->getPreButton()->isVisible());
    h.tapNode(second->getPreButton());
    EXPECT_FALSE(second->getPreButton()->isVisible());
    h.advance(1.2);
    EXPECT_EQ(h.runningScene(), first);
    EXPECT_EQ(control().getCurentScene(), first);
    // Going back uses up the previous scene, so a second step back is not possible from here.
    EXPECT_EQ(control().getPreScene(), nullptr);
    // Only second is let go; first was kept through both changes and is running again.
    EXPECT_EQ(h.logCount("release scene"), 1);
}

TEST_F(SceneFlow, ChangeWithoutFadeClearsTheFlagOnTheNextFrame) {
    enterFirstStep();
    control().setNextScene(StepScene::create());
    control().change(false, false);
    // The flag is still set from the change above. Preparing is accepted in that state, but the
    // change() that follows is refused.
    control().setNextScene(StepScene::create());
    h.clearLog();
    control().change(false, false);
    EXPECT_TRUE(h.logContains("changing")) << "refused in the same frame";
    h.step();
    EXPECT_FALSE(control().isChanging());
}

TEST_F(SceneFlow, ChangesCutShortDoNotBlockLaterOnes) {
    struct Case {
        const char* what;
        bool withFade;
    };
    for (const Case c :
         {Case{"fade replaced before its hand-over", true}, Case{"scene replaced before it ran", false}}) {
        SCOPED_TRACE(c.what);
        enterFirstStep();
        control().setNextScene(StepScene::create());
        control().change(false, c.withFade);
        // At 0.3 seconds the fade has not reached its half-time swap at 0.5, so the prepared scene
        // has not taken over yet.
        if (c.withFade) h.advance(0.3);
        // Something else takes the screen before the change completes.
        engine::Director::instance().replaceScene(engine::Scene::create());
        h.step(3);
        EXPECT_FALSE(control().isChanging());
        StepScene* later = StepScene::create();
        control().setNextScene(later);
        // A flag left set by the interrupted change would have this request refused, and later
        // would never run.
        control().change(false, false);
        h.step(2);
        EXPECT_EQ(h.runningScene(), later);
        // Clears the controller's scenes so that the next case enters its first step from the same
        // state.
        control().resetForTests();
    }
}

TEST_F(SceneFlow, GoingBackWithoutACurrentSceneIsRefused) {
    // No step scene was entered, so there is neither a current nor a previous scene to work with.
    control().gotoPreScene(true);
    EXPECT_TRUE(h.logContains("preScene is null or curentScene"));
}

TEST_F(SceneFlow, ScenesWithoutPicturesHaveNoButtons) {
    for (bool withButtons : {false, true}) {
        StepScene* scene = StepScene::create(nullptr, withButtons);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getNextButton() != nullptr, withButtons);
        EXPECT_EQ(scene->getPreButton() != nullptr, withButtons);
        scene->showNextButton(true);  // nothing to show without a button
        if (!withButtons) continue;
        EXPECT_EQ(scene->getNextButton()->getLocalZOrder(), BaseScene::kButtonZOrder);
        EXPECT_EQ(scene->getNextButton()->getPosition(), engine::Vec2(1000, 100));
        // The call above affects the next button alone; the previous one stays hidden.
        EXPECT_TRUE(scene->getNextButton()->isVisible());
        EXPECT_FALSE(scene->getPreButton()->isVisible());
    }
    // A previous picture that cannot be loaded is like none; next, the only
    // way on, gets the stand-in.
    class Missing : public BaseScene {
        // One bad name goes to both buttons, so the different results below come from how either
        // button treats a failed load.
        void initButton() override { m_nextBtnImage = m_preBtnImage = "no such button.png"; }
    };
    Missing* missing = engine::createObject<Missing>([](Missing* s) { return s->init(); });
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getPreButton(), nullptr);
    ASSERT_NE(missing->getNextButton(), nullptr);
    EXPECT_EQ(missing->getNextButton()->getTexture(),
              engine::TextureCache::getInstance().find(engine::StandInPicture::kKey));
}

TEST_F(SceneFlow, StepLayersLeaveTheBackKeyToTheSceneUnlessTheyTakeIt) {
    for (bool consume : {false, true}) {
        StepLayerProbe* layer = StepLayerProbe::create();
        layer->consume = consume;
        StepScene* scene = StepScene::create(layer);
        int sceneBacks = 0;
        engine::Director::instance().replaceScene(scene);
        h.step();
        // The scene's handler also answers true, so the count shows just whether the press got
        // past the layer.
        KeyBackEvent::getInstance()->addBackEvent([&] { return ++sceneBacks > 0; }, scene);
        h.back();
        EXPECT_EQ(layer->backs, 1);
        // The layer is asked in both rounds. Its false lets the press go on to the scene, giving
        // 1, and its true stops it, giving 0.
        EXPECT_EQ(sceneBacks, consume ? 0 : 1);
    }
}

TEST_F(SceneFlow, BackgroundPictures) {
    StepLayerProbe* layer = StepLayerProbe::create();
    // A failed load must add no child and leave no sprite set, so the same layer can still take a
    // good picture afterwards.
    EXPECT_FALSE(layer->initBgSprite("no such picture.png"));
    EXPECT_EQ(layer->getBgSprite(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    ASSERT_TRUE(layer->initBgSprite("adLoading/1136x768.jpg"));
    ASSERT_NE(layer->getBgSprite(), nullptr);
    EXPECT_EQ(layer->getBgSprite()->getPosition(), namespaceVN::VNVisibleRect::getCenterOfScene());
    EXPECT_EQ(layer->getBgSprite()->getLocalZOrder(), 0);
}

}  // namespace
