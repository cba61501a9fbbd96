// The eat screen base over a decoration scene: the dish from "temp.png", the
// cover, the bite sound, back, next and start over on the scene stack, and the
// album picture taken after the permission answer.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "DishFixture.h"
#include "app/Dialog.h"
#include "app/HomeScene.h"
#include "dish/DecorationLayer.h"
#include "dish/EatLayer.h"
#include "dish/LastDecoration.h"
#include "engine/base/Platform.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/testing/FileSizeLimit.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "recipes/ChooseStep.h"
#include "recipes/PancakeStep1.h"
#include "services/AdsLoadingLayer.h"
#include "services/android/RuntimePermissionManager.h"
#include "widgets/EatSprite.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBg = "pancake/0/bg.jpg";
// The camera test samples this flat colour 25 units inside the cover's left edge, so another
// picture needs another expected colour there.
constexpr const char* kCover = "home/btn_taptoeat@2x.png";  // 300 x 120, #ffb347
// Centred at (568, 384) the plate covers x 318 to 818 and y 234 to 534. A tap at (300, 300)
// therefore misses it, and (718, 384) in the camera test lies on it.
constexpr const char* kPlate = "pancake/2/plate1.png";      // 500 x 300, #f4f4f4

constexpr const char* kMark = "decoration/tab_mark.png";  // 24 x 24 disc, #6cc24a

/// A decoration screen whose dish is one mark at (200, 200), away from the plate.
class MarkDecoration : public DecorationLayer {
  public:
    ENGINE_CREATE_FUNC(MarkDecoration)
    bool init() override {
        if (!DecorationLayer::init()) return false;
        // The inherited container gets its parent here; the mark goes inside it, not beside it,
        // because the picture written on next has to show the mark.
        addChild(m_decorContainer, 4);
        engine::Sprite* mark = engine::Sprite::create(kMark);
        mark->setPosition(200, 200);
        m_decorContainer->addChild(mark);
        return true;
    }
};

/// Saves album pictures under a temporary storage root instead of the platform's.
class TestEat : public EatLayer {
  public:
    static TestEat* create() {
        return engine::createObject<TestEat>([](TestEat* o) { return o->init(); });
    }
    // Paired with the destructor, so live tells whether a screen was really destroyed and not just
    // taken off the stack.
    TestEat() : EatLayer(kBg, kCover) { ++live; }
    ~TestEat() override { --live; }
    // Shared by all tests of the process: a screen leaked by an earlier test would upset the 1 and
    // the 0 that the late answer test expects.
    static inline int live = 0;

    // Runs the base handler for its bite and cover slide but drops its result, so that takeTouches
    // alone decides whether the touch is claimed. An unclaimed touch brings no onTouchEnded.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override {
        EatLayer::onTouchBegan(touch, event);
        return takeTouches;
    }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override {
        EatLayer::onTouchEnded(touch, event);
        ++ends;
    }

    std::string albumRoot;  // empty: the platform's album (none here: the save fails)
    int saves = 0;
    bool takeTouches = false;
    int ends = 0;

  protected:
    // Counts the call before choosing a way, so a save that fails counts too. Both ways pass the
    // callback on, since the result dialog depends on it.
    void sendToAlbum(engine::Image* image, QLMInternalLibManager::SaveCallback callback) override {
        ++saves;
        // Moving the callback is harmless because this branch returns at once and the save below
        // needs it only when the branch is not taken.
        if (albumRoot.empty()) return EatLayer::sendToAlbum(image, std::move(callback));
        QLMInternalLibManager::saveImageToAlbum(image, callback, albumRoot, kAlbum,
                                                [](const std::string&) {});
    }
};

// Fixture with a dish picture on disk before each test. The tests call pushEat themselves, since
// some have to change the picture first and build the screen afterwards.
class Eat : public DishTest {
  protected:
    void SetUp() override {
        DishTest::SetUp();
        // The permission manager is a singleton that outlives a test; a callback left by an
        // earlier screen would otherwise be the one that answer() calls.
        RuntimePermissionManager::getInstance()->resultCallback = nullptr;
        // Has to come before a screen is made, because the eat screen reads the picture while it
        // is created.
        writeDish();
    }
    void TearDown() override {
        RuntimePermissionManager::getInstance()->resultCallback = nullptr;
        DishTest::TearDown();
    }
    /// "temp.png" as the decoration screen writes it: a plate in the middle of a transparent window.
    static void writeDish() {
        // The ASSERT macros need a void function. A fatal failure here counts as one in SetUp, and
        // GoogleTest then skips the test body.
        engine::Sprite* plate = engine::Sprite::create(kPlate);
        ASSERT_NE(plate, nullptr);
        plate->setPosition(568, 384);
        engine::RenderTexture* texture = engine::RenderTexture::create(1136, 768);
        texture->render(plate);
        ASSERT_TRUE(
            texture->saveFile(DecorationLayer::kPictureName, engine::RenderTexture::FileFormat::PNG, true));
    }
    /// A decoration scene below, the eat scene pushed on it; false when the
    /// eat screen cannot be made.
    [[nodiscard]] bool pushEat() {
        decoration = engine::Scene::create();
        decoration->addChild(engine::Layer::create());
        // The step lets the decoration scene become the running one before the eat scene goes on
        // top, which gives the stack depth of 2 that the next test starts from.
        engine::Director::instance().runScene(decoration);
        h.step();
        screen = TestEat::create();
        if (!screen) return false;
        engine::Director::instance().pushScene(sceneOf(screen));
        h.step(2);
        h.advance(0.5);  // "in" done
        return true;
    }
    /// The node of that name below the root; null (a failure) when there is none.
    static engine::Node* nodeIn(engine::Node* root, const char* name) {
        engine::Node* found = engine::ui::findByName(root, name);
        // ADD_FAILURE marks the test as failed but does not leave the function, so callers still
        // have to handle the null.
        if (!found) ADD_FAILURE() << "no " << name;
        return found;
    }
    engine::Node* button(const char* name) const { return nodeIn(screen->getRoot(), name); }
    /// Taps the node of that name below the root; false when there is none.
    [[nodiscard]] bool tapIn(engine::Node* root, const char* name) {
        engine::Node* found = nodeIn(root, name);
        if (found) h.tapNode(found);
        return found;
    }
    [[nodiscard]] bool tapButton(const char* name) { return tapIn(screen->getRoot(), name); }
    static std::vector<Dialog*> dialogs() { return engine::Harness::findAllOfType<Dialog>(); }
    // Gives an empty string along with the failure when the text node is missing, so a comparison
    // in the caller fails too instead of crashing.
    static std::string dialogText(Dialog* d) {
        const engine::ui::Text* text = engine::ui::asText(engine::Harness::findIn(d, "pop_Text"));
        if (!text) ADD_FAILURE() << "a dialog without its text";
        return text ? text->getString() : std::string();
    }
    /// The permission answer, from a thread of its own.
    static void answer(int code, bool granted) {
        // Copied on the calling thread, so the other thread does not read the manager's field, and
        // the copy stays usable if the field is cleared.
        auto callback = RuntimePermissionManager::getInstance()->resultCallback;
        ASSERT_TRUE(callback);
        // Joining at once keeps the captured references valid and means the callback has returned
        // when answer() does. Whatever it handed to the main thread still waits for a step.
        std::thread([&] { callback(code, granted); }).join();
    }
    // Long enough for the loading screen to finish and call its callback; the two steps after it
    // let the scene change take effect.
    void waitOutLoadingScreen() {
        h.advance(6);
        h.step(2);
    }

    engine::Scene* decoration = nullptr;
    // Not owned: the scene on the director's stack keeps the screen alive. Once that scene is
    // popped or replaced and a step has run, this may dangle.
    TestEat* screen = nullptr;
};

// Compares red, green and blue but not alpha, with the limit included: against 0xb3 (179) it
// accepts 155 to 203. The slack is needed because the saved picture is a JPEG, which does not keep
// colours exactly.
bool near(const engine::Color4& a, const engine::Color4& b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(Eat, BuildsTheDishCoverAndBackground) {
    ASSERT_TRUE(pushEat());
    engine::Sprite* cover = screen->getCover();
    // The drawing order checked in this test is dish 4, cover 20, buttons 30, so the cover hides
    // the dish but not the buttons.
    EXPECT_EQ(cover->getLocalZOrder(), 20);
    // With this anchor the position is the middle of the top edge, and the cover hangs down from
    // it.
    EXPECT_EQ(cover->getAnchorPoint(), engine::Vec2(0.5f, 1));
    EXPECT_EQ(cover->getPosition(), visibleFit::WBVisibleFit::getDesignPoint({480, 550}, true));
    EatSprite* dish = screen->getEatSprite();
    EXPECT_EQ(dish->getLocalZOrder(), 4);
    ASSERT_EQ(dish->getFoodSprites().size(), 1u);
    // The picture is as large as the 1136 x 768 window, so its sprite sits at the window's centre,
    // half of each side.
    EXPECT_EQ(dish->getFoodSprites().at(0)->getPosition(), engine::Vec2(568, 384));
    EXPECT_EQ(screen->getRoot()->getLocalZOrder(), 30);
}

TEST_F(Eat, AMissingOrBrokenPictureGivesAnEmptyDish) {
    for (const char* content : {"", "not a picture"}) {
        // Removes what the fixture or the round before wrote, so that a round without text really
        // has no file.
        fs::remove(DecorationLayer::picturePath());
        if (*content) std::ofstream(DecorationLayer::picturePath()) << content;
        // Without this the picture could come from the texture cache under the same name and hide
        // that the file is gone or broken.
        engine::TextureCache::getInstance().removeAll();
        TestEat* eat = TestEat::create();
        ASSERT_NE(eat, nullptr);
        EXPECT_TRUE(eat->getEatSprite()->getFoodSprites().empty()) << content;
        run(eat);
        // A touch must also be harmless when there is no food sprite to bite.
        h.tap({300, 300});
        h.step();
    }
}

TEST_F(Eat, TheDishJustDecoratedShowsWhenItsPictureCouldNotBeWritten) {
    // The plate of an earlier dish is on disk (the fixture's); the mark is this one.
    const struct {
        const char* why;
        // Sets the trouble up; what it returns holds it while the picture is written.
        std::function<std::unique_ptr<engine::testing::FileSizeLimit>()> block;
    } failures[] = {
        {"a full disk", [] { return std::make_unique<engine::testing::FileSizeLimit>(64); }},
        {"a data folder that cannot be made",
         [this] {
             // A plain file stands where a folder is needed, so "blocked/writable" cannot be
             // created below it.
             std::ofstream(root_ / "blocked") << "a file, not a folder";
             engine::FileUtils::getInstance().setWritablePath((root_ / "blocked" / "writable").string());
             return nullptr;
         }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.why);
        // Drops the textures of the round before; otherwise a picture cached then could pass for
        // the one made now.
        engine::TextureCache::getInstance().removeAll();
        // The message of the first round would otherwise satisfy the log check of the second.
        engine::Harness::clearLog();
        // Hides the fixture's member of the same name, which stays null here because pushEat is
        // not called.
        MarkDecoration* decoration = MarkDecoration::create();
        ASSERT_NE(decoration, nullptr);
        engine::Director::instance().replaceScene(sceneOf(decoration));
        h.step(2);
        {
            // The inner block ends the trouble before the eat and table screens are made, so only
            // the writing of the picture is disturbed.
            const auto trouble = failure.block();
            // The folder case returns null and passes; a file size limit has to be active, or the
            // picture would be written normally and the round would prove nothing.
            ASSERT_TRUE(!trouble || trouble->active());
            decoration->onNextClicked(decoration->getNextButton(), engine::ui::TouchPhase::ENDED);
        }
        ASSERT_TRUE(engine::Harness::logContains("\"temp.png\" could not be written"));

        // This static choice is shared by the screens. It is set to eggs just while the table is
        // made, so that getEggDish has a dish, and back to pancakes for the eat screen.
        ChooseStep::whichChoose = ChooseStep::kEggs;
        LastDecoration* table = LastDecoration::create("", "category/straw/straw0.png", "", "");
        ChooseStep::whichChoose = ChooseStep::kPancakes;
        TestEat* eat = TestEat::create();
        ASSERT_NE(table, nullptr);
        ASSERT_NE(eat, nullptr);
        ASSERT_EQ(eat->getEatSprite()->getFoodSprites().size(), 1u);
        // Both screens that show the finished dish are held to the same picture, each through its
        // own sprite.
        for (const engine::Sprite* dish :
             {eat->getEatSprite()->getFoodSprites().at(0), table->getEggDish()}) {
            ASSERT_NE(dish, nullptr);
            const engine::Texture* picture = dish->getTexture();
            // Texel rows count from the top and design points from the bottom, so the mark at y
            // 200 is found in row 568.
            EXPECT_EQ(picture->texel(200, 768 - 200), engine::Color4(0x6c, 0xc2, 0x4a, 255)) << "this mark";
            // The middle is where the plate of the fixture's file would be. A transparent texel
            // there shows that the old file was not read in place of the new picture.
            EXPECT_EQ(picture->texel(568, 384).a, 0) << "no plate from the dish before";
        }
        // Puts the writable folder back under the fixture's root after the round that pointed it
        // at the blocked path.
        engine::FileUtils::getInstance().setWritablePath((root_ / "writable").string());
    }
}

TEST_F(Eat, FirstTouchSlidesTheCoverAwayAndEveryTouchBites) {
    ASSERT_TRUE(pushEat());
    engine::Sprite* cover = screen->getCover();
    const float x = cover->getPositionX();
    h.tap({300, 300});  // off the dish
    EXPECT_EQ(effects(), std::vector<std::string>{"eat.mp3"});
    h.advance(0.35);
    // About half of the 1500 is done after 0.35 s, with the cover still visible; by 0.75 s the
    // whole way is done and the cover is hidden.
    EXPECT_NEAR(cover->getPositionX(), x - 750, 40);
    EXPECT_TRUE(cover->isVisible());
    h.advance(0.4);
    EXPECT_EQ(cover->getPositionX(), x - 1500);
    EXPECT_FALSE(cover->isVisible());

    h.tap({568, 384});  // on the dish
    EXPECT_EQ(effectCount("eat.mp3"), 2);
    // The button takes the touch before the screen sees it, so the bite count stays at 2.
    ASSERT_TRUE(tapButton("btn_more"));  // a layout button: no bite
    EXPECT_EQ(effectCount("eat.mp3"), 2);
}

TEST_F(Eat, ASubclassThatTakesTheTouchGetsItsEnd) {
    ASSERT_TRUE(pushEat());
    h.tap({300, 300});
    // The touch was not claimed, so its end did not arrive, although its start made a bite.
    EXPECT_EQ(screen->ends, 0);
    screen->takeTouches = true;
    h.tap({300, 300});
    EXPECT_EQ(screen->ends, 1);
    // One bite for each tap: the base handler runs whether or not the subclass claims the touch.
    EXPECT_EQ(effectCount("eat.mp3"), 2);
}

TEST_F(Eat, BackPopsThenTellsTheListener) {
    ASSERT_TRUE(pushEat());
    size_t depthSeen = 0;
    // The listener notes the stack depth at the moment it is called. A depth of 1 there proves
    // that the eat scene was popped first; with the order reversed it would see 2.
    screen->setBackListener([&] { depthSeen = engine::Director::instance().getStackDepth(); });
    ASSERT_TRUE(tapButton("btn_back"));
    EXPECT_EQ(effects().back(), "previous page.mp3");
    EXPECT_EQ(depthSeen, 1u);
    h.step();
    EXPECT_EQ(engine::Director::instance().getRunningScene(), decoration);
}

TEST_F(Eat, NextLeavesOnlyTheNewPancakeStep) {
    ASSERT_TRUE(pushEat());
    ASSERT_EQ(engine::Director::instance().getStackDepth(), 2u);
    ASSERT_TRUE(tapButton("btn_next"));
    EXPECT_EQ(effects().back(), "next page.mp3");
    // Read before the step, while the screen is sure to exist. A disabled button cannot start the
    // scene change a second time.
    EXPECT_FALSE(screen->getNextButton()->isEnabled());
    h.step(2);
    // One scene, not the decoration scene with the step on top of it.
    ASSERT_EQ(engine::Director::instance().getStackDepth(), 1u);
    EXPECT_FALSE(engine::Harness::findAllOfType<PancakeStep1>().empty());
}

TEST_F(Eat, StartOverYesGoesHomeWithNothingBelow) {
    ASSERT_TRUE(pushEat());
    h.back();
    auto asked = dialogs();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->getTag(), 100);
    EXPECT_EQ(asked[0]->getLocalZOrder(), 50);
    // Gives the dialog time to open before its button is tapped.
    h.advance(0.5);
    ASSERT_TRUE(tapIn(asked[0], "btn_yes"));
    // A pending callback shows that the loading screen was started by the yes. It is null again
    // after the wait, once the loading is over.
    EXPECT_NE(AdLoadingLayerBase::loadingDoneCallback, nullptr);
    waitOutLoadingScreen();
    EXPECT_EQ(AdLoadingLayerBase::loadingDoneCallback, nullptr);
    ASSERT_EQ(engine::Director::instance().getStackDepth(), 1u);
    EXPECT_FALSE(engine::Harness::findAllOfType<HomeScene>().empty());
}

TEST_F(Eat, OnlyTheStartOverAndHomeQuestionsGoHome) {
    ASSERT_TRUE(pushEat());
    // A plain message reports its closing through the same handler as a question, so the handler
    // has to tell the dialogs apart; a null must be ignored as well.
    Dialog* message = Dialog::create(false, EatLayer::kSavedText);
    screen->addChild(message);
    screen->onYesClickd(message);
    EXPECT_EQ(AdLoadingLayerBase::loadingDoneCallback, nullptr);
    screen->onYesClickd(nullptr);
    EXPECT_EQ(AdLoadingLayerBase::loadingDoneCallback, nullptr);

    screen->onHomeBtnClicked(nullptr, engine::ui::TouchPhase::ENDED);
    auto asked = dialogs();
    // The message is still open beside the new question. The next line picks the question by
    // comparing pointers, so the order of the search result does not matter.
    ASSERT_EQ(asked.size(), 2u);
    Dialog* home = asked[0] == message ? asked[1] : asked[0];
    EXPECT_EQ(dialogText(home), "Do you want to start over with a new food?");
    EXPECT_EQ(home->getLocalZOrder(), 50);
    screen->onYesClickd(home);
    EXPECT_NE(AdLoadingLayerBase::loadingDoneCallback, nullptr);
}

TEST_F(Eat, CameraSavesTheScreenWithoutCoverAndButtonsAtTheNextFrame) {
    ASSERT_TRUE(pushEat());
    screen->albumRoot = (root_ / "sd").string();
    fs::create_directories(screen->albumRoot);
    const engine::Rect coverBox = screen->getCover()->getBoundingBox();
    engine::Node* camera = button("btn_camera");
    ASSERT_NE(camera, nullptr);
    // Inside its rim, left of its label, which fills the button across.
    const engine::Vec2 cameraPoint = camera->convertToWorldSpace({8, camera->getContentSize().height / 2});
    const engine::Vec2 coverPoint(coverBox.getMinX() + 25, coverBox.getMidY());
    // Top-row-first pixel of a design point.
    auto at = [](engine::Image* image, const engine::Vec2& p) {
        // Design points count y from the bottom and image rows from the top: y 700 is row 68.
        return image->pixel(int(p.x), int(768 - p.y));
    };
    // Captured first to prove that both sample points really hit the cover and the camera button.
    // Without it the two negative checks on the saved picture would also pass at badly chosen
    // points.
    engine::Image* live =
        engine::FrameRenderer::capture(engine::Director::instance().getRunningScene(), 1136, 768);
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(near(at(live, coverPoint), engine::Color4(0xff, 0xb3, 0x47, 255)));
    ASSERT_TRUE(near(at(live, cameraPoint), engine::Color4(0x4a, 0x90, 0xd9, 255)));
    live->release();

    h.tapNode(camera);
    // The tap just asks for the permission and leaves a callback; the picture waits for the
    // answer.
    ASSERT_TRUE(RuntimePermissionManager::getInstance()->resultCallback);
    answer(1, true);
    EXPECT_EQ(screen->saves, 0);  // handed to the main thread, not run on the answering one
    h.step(2);
    ASSERT_EQ(screen->saves, 1);
    EXPECT_TRUE(
        engine::Harness::logContains("-------->anroid runtime permisson was granted,requestcode = 1"));

    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(screen->albumRoot) / "pancake"))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".jpg");
    engine::Image* saved = engine::Image::loadFile(files[0].string());
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(near(at(saved, coverPoint), engine::Color4(0xff, 0xb3, 0x47, 255)));
    EXPECT_FALSE(near(at(saved, cameraPoint), engine::Color4(0x4a, 0x90, 0xd9, 255)));
    // The point is 150 right of the centre, inside the plate's half width of 250. It shows that
    // the dish was saved and not an empty window.
    EXPECT_TRUE(near(at(saved, {568 + 150, 384}), engine::Color4(0xf4, 0xf4, 0xf4, 255)));  // the dish

    auto shown = dialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(dialogText(shown[0]), "Image was saved to your Camera Roll!");
    EXPECT_EQ(shown[0]->getLocalZOrder(), 500);
    // The cover and the buttons are hidden for the picture alone and have to be back afterwards.
    EXPECT_TRUE(screen->getCover()->isVisible());
    EXPECT_TRUE(screen->getRoot()->isVisible());
    // Its real OK button closes it and does not start over.
    h.advance(0.5);
    engine::Node* ok = engine::Harness::findIn(shown[0], "btn_ok");
    ASSERT_NE(ok, nullptr);
    h.tapNode(ok);
    EXPECT_EQ(AdLoadingLayerBase::loadingDoneCallback, nullptr);
    h.advance(1.0);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(engine::Harness::findAllOfType<AdsLoadingLayer>().empty());
    EXPECT_TRUE(engine::Harness::findAllOfType<HomeScene>().empty());
}

TEST_F(Eat, RefusedIgnoredAndFailedAnswers) {
    ASSERT_TRUE(pushEat());
    ASSERT_TRUE(tapButton("btn_camera"));
    answer(1, false);
    h.step(3);
    EXPECT_EQ(screen->saves, 0);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(
        engine::Harness::logContains("-------->anroid runtime permisson was not  granted,requestcode = 1"));

    // Granted, but with a request code other than the camera's 1, so it must not start a save.
    // That answer() still finds a callback shows that the refusal did not clear it.
    answer(2, true);
    h.step(3);
    EXPECT_EQ(screen->saves, 0);

    // No album from the platform here: the save fails and says so.
    answer(1, true);
    h.step(3);
    // The attempt is counted although it fails, because the counter goes up before the base class
    // is called.
    EXPECT_EQ(screen->saves, 1);
    auto shown = dialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(dialogText(shown[0]), "Save failed.");
}

TEST_F(Eat, AnAnswerAfterTheScreenLeftReachesNothing) {
    ASSERT_TRUE(pushEat());
    ASSERT_TRUE(tapButton("btn_camera"));
    // A copy kept beyond the screen's exit stands for an answer that is already under way when the
    // player leaves.
    auto late = RuntimePermissionManager::getInstance()->resultCallback;
    ASSERT_TRUE(late);
    ASSERT_EQ(TestEat::live, 1);
    ASSERT_TRUE(tapButton("btn_back"));
    h.step(3);
    EXPECT_FALSE(RuntimePermissionManager::getInstance()->resultCallback);  // cleared on exit
    screen = nullptr;
    // Releases what the pool still holds, so that the destructor has run before the late answer
    // comes.
    engine::Harness::drainPool();
    EXPECT_EQ(TestEat::live, 0);
    // The callback now outlives its screen and must notice that by itself; clearing the manager's
    // field does not reach this copy.
    std::thread([&] { late(1, true); }).join();
    h.step(3);
    EXPECT_TRUE(dialogs().empty());
}

// A second press of the camera while its picture is on its way, and the
// second answer it brings, make no second picture, nor does an answer that
// comes while the result shows; once the result is closed the camera works
// again.
TEST_F(Eat, AQuickSecondCameraPressMakesOnePicture) {
    ASSERT_TRUE(pushEat());
    ASSERT_NE(button("btn_camera"), nullptr);
    // Taken once as a point, so the later presses do not depend on finding the button while a
    // picture is being made.
    const engine::Vec2 camera = h.centreOf(button("btn_camera"));
    h.tap(camera);
    answer(1, true);
    h.touchDown(0, camera);  // the save runs meanwhile
    h.touchUp(0, camera);
    answer(1, true);
    h.step(3);
    EXPECT_EQ(screen->saves, 1);
    ASSERT_EQ(dialogs().size(), 1u);
    answer(1, true);  // the "saved" message shows
    h.step(3);
    EXPECT_EQ(screen->saves, 1);
    ASSERT_EQ(dialogs().size(), 1u);
    h.advance(0.5);
    ASSERT_TRUE(tapIn(dialogs()[0], "btn_ok"));
    h.advance(1.0);
    ASSERT_TRUE(dialogs().empty());
    h.tap(camera);
    answer(1, true);
    h.step(3);
    // Two in total: the one from the first press and the one after the message was closed.
    EXPECT_EQ(screen->saves, 2);
}

}  // namespace
