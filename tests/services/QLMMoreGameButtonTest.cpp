// The animated more-games icon without a Java side: its sizes, its 7 s
// effect, its press, and its registration as the manager's delegate.

#include <android/log.h>
#include <gtest/gtest.h>

#include <limits>

#include "FakeAdsJava.h"
#include "JniTestReset.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "services/QLMMoreGameButton.h"
#include "services/android/QLMMoreGameManager.h"

using engine::Harness;

namespace {
// Resetting the bridges leaves them without a Java object, which is the state the tests start
// from; the one that needs device answers registers its own fake.
class MoreGameButton : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
        resetJniBridgesForTests();
        scene = engine::Scene::create();
        engine::Director::instance().runScene(scene);
        h.step();
    }
    // Counts the particle systems the harness finds, which is how the tests tell whether the
    // effect is playing.
    size_t particles() { return Harness::findAllOfType<engine::ParticleSystem>().size(); }
    Harness h;
    engine::Scene* scene = nullptr;
};
}  // namespace

TEST_F(MoreGameButton, BuildsOnTheNextFrameAndPlaysItsEffectEverySevenSeconds) {
    QLMMoreGameButton* button = QLMMoreGameButton::create(true);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getButtonSize(), engine::Size(103, 142));
    EXPECT_EQ(button->getSmallButtonSize(), engine::Size(90, 96));
    EXPECT_EQ(button->getIconSize(), engine::Size(160, 160));
    // Creating the button is enough to register it with the manager; it is not in a scene yet.
    EXPECT_EQ(QLMMoreGameManager::getInstance()->_delegate, button);
    scene->addChild(button);
    engine::platform::clearAndroidLog();
    h.step(2);
    // Without the Java side every path is unknown: the bridge says so, and no icon is shown.
    EXPECT_EQ(engine::platform::androidLogTexts("from jni", ANDROID_LOG_ERROR).front(),
              "get Method getSmallButtonImagePath Failed!");
    EXPECT_EQ(button->getIcon(), nullptr);

    EXPECT_EQ(particles(), 0u);
    // Just past the 7 s mark the effect exists. After another 1.1 s, at about 8.15 s, it is gone
    // again, well before the next one is due at 14 s.
    h.advance(7.05);
    EXPECT_EQ(particles(), 1u);
    h.advance(1.1);
    EXPECT_EQ(particles(), 0u);

    button->downloadImagesFinished();
    EXPECT_TRUE(Harness::logContains("downloadImagesFinished"));
}

TEST_F(MoreGameButton, APressInsideCallsBackAndAGoneButtonIsNoLongerTheDelegate) {
    QLMMoreGameButton* button = QLMMoreGameButton::create(false);
    // The extra reference keeps the button alive after it leaves the scene, so the release below
    // is what destroys it and must clear the manager's pointer.
    button->retain();
    // Without a Java side there is no icon to give the button a size, so the test sets an area
    // that can be pressed.
    button->setTextureRect(engine::Rect(0, 0, 100, 100));
    button->setPosition(300, 300);
    scene->addChild(button);
    h.step(2);
    int clicks = 0;
    button->setClickCallback([&](QLMMoreGameButton* b) { clicks += b == button; });
    h.tap(Harness::centreOf(button));
    // This tap lies outside the button, so the count must stay at 1.
    h.tap({10, 10});
    EXPECT_EQ(clicks, 1);

    button->removeFromParent();
    button->release();
    EXPECT_EQ(QLMMoreGameManager::getInstance()->_delegate, nullptr);
}

TEST_F(MoreGameButton, MarginsAreFixedOrFollowTheScreenWhenAsked) {
    // No Java side here: not a tablet, density 1.
    struct Case {
        engine::Size frame;
        engine::Size margin;
    };
    // The width is the plain margin, 92 in landscape and 60 in portrait. The height is the same
    // number scaled by 640 over the frame height: 92 * 640 / 800 = 73.6, and 60 * 640 / 1280 = 30.
    const Case cases[] = {
        {{1280, 800}, {92, 92 * 640 / 800.f}},   // landscape
        {{800, 1280}, {60, 60 * 640 / 1280.f}},  // portrait
        {{1136, 768}, {92, 92 * 640 / 768.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frame.width << "x" << c.frame.height);
        engine::HarnessOptions options;
        options.frameSize = c.frame;
        h.start(options);
        EXPECT_EQ(QLMMoreGameButton::getMarginSize(true), c.margin);
        EXPECT_EQ(QLMMoreGameButton::getMarginSize(false), engine::Size(18, 10));
    }
}

TEST_F(MoreGameButton, MarginsFollowTheDeviceTheJavaSideDescribes) {
    // Created after SetUp() has reset the bridges, and destroyed at the end of the test, before
    // the fixture's harness.
    FakeAdsJava java;
    java.registerSystem();
    struct Case {
        const char* what;
        bool tablet;
        float density;
        engine::Size frame;
        engine::Size margin;
    };
    // NaN compares false with any number, so a check such as "density <= 0" would let it through;
    // it needs a case of its own.
    const float noAnswer = std::numeric_limits<float>::quiet_NaN();
    // A tablet uses 100 in both orientations. Density enlarges only the height: at 1.5 the tablet
    // gets 150 * 640 / 1280 = 75, while its width stays 100.
    const Case cases[] = {
        {"tablet, landscape", true, 1, {1280, 800}, {100, 100 * 640 / 800.f}},
        {"tablet, portrait", true, 1, {800, 1280}, {100, 100 * 640 / 1280.f}},
        {"tablet, density 1.5", true, 1.5f, {800, 1280}, {100, 150 * 640 / 1280.f}},
        {"density 2", false, 2, {1136, 768}, {92, 92 * 2 * 640 / 768.f}},
        {"density 0 counts as 1", false, 0, {1136, 768}, {92, 92 * 640 / 768.f}},
        {"negative density counts as 1", false, -2, {800, 1280}, {60, 60 * 640 / 1280.f}},
        {"not a number counts as 1", false, noAnswer, {1280, 800}, {92, 92 * 640 / 800.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        java.tablet = c.tablet;
        java.density = c.density;
        engine::HarnessOptions options;
        options.frameSize = c.frame;
        h.start(options);
        EXPECT_EQ(QLMMoreGameButton::getMarginSize(true), c.margin);
        EXPECT_EQ(QLMMoreGameButton::getMarginSize(false), engine::Size(18, 10)) << "the device is not asked";
    }
}
