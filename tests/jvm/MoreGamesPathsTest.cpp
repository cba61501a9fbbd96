// The more-games object's icon and picture paths, asked through the manager.

#include <android/log.h>
#include <gtest/gtest.h>

#include "JvmTest.h"
#include "engine/jni/AndroidLogRecords.h"
#include "services/android/MoreGamesJNI.h"
#include "services/android/QLMMoreGameManager.h"

using javaside::Calls;
using javaside::JvmTest;

namespace {
using Lines = std::vector<std::string>;
// Reading leaves the log as it is, so lines pile up over a test. Call clearAndroidLog() first
// where just the new lines matter.
Lines jniErrors() {
    return engine::platform::androidLogTexts("from jni", ANDROID_LOG_ERROR);
}
/// Every path query of the manager, in one order.
Lines askAll() {
    // The "|" closes the icon list, so a list of any length stays apart from the four single
    // paths: no icons and no paths give {"|", "", "", "", ""}.
    QLMMoreGameManager* m = QLMMoreGameManager::getInstance();
    Lines out = m->getIconsPath();
    out.push_back("|");
    // A braced list is evaluated from left to right, so the getters run, and log, in the order
    // written here. The expected log lines below depend on that order.
    for (std::string path : {m->getButtonImagePath(), m->getSmallButtonImagePath(),
                             m->getDefaultAppIconPath(), m->getFirstAppIconPath()})
        out.push_back(path);
    return out;
}
}  // namespace

TEST_F(JvmTest, MoreGamesPathsComeFromJavaAndLogEachText) {
    ASSERT_TRUE(java().registerClass("MoreGamesJni")) << java().lastError();
    // Answers are keyed by the short class name and the method, without the package.
    java().answerList("MoreGamesJni.getIconsPath", {"/icons/a.png", "/icons/b.png"});
    java().answer("MoreGamesJni.getButtonImagePath", "/btn.png");
    java().answer("MoreGamesJni.getSmallButtonImagePath", "/small.png");
    java().answer("MoreGamesJni.getDefaultAppIconPath", "/default.png");
    java().answer("MoreGamesJni.getFirstAppIconPath", "/first.png");
    EXPECT_EQ(askAll(), (Lines{"/icons/a.png", "/icons/b.png", "|", "/btn.png", "/small.png", "/default.png",
                               "/first.png"}));
    // Two icons and four single paths make six lines. The "|" is missing here because askAll()
    // adds it itself, outside the bridge.
    EXPECT_EQ(jniErrors(), (Lines{"----+++---/icons/a.png", "----+++---/icons/b.png", "----+++---/btn.png",
                                  "----+++---/small.png", "----+++---/default.png", "----+++---/first.png"}));
    // The manager's refresh() arrives in Java as init(). Only the last call is compared, since the
    // path queries above were recorded before it.
    QLMMoreGameManager::getInstance()->refresh();
    EXPECT_EQ(java().calls().back(), "MoreGamesJni.init()@main");

    // Null answers and an empty list.
    java().reset();
    ASSERT_TRUE(java().registerClass("MoreGamesJni")) << java().lastError();
    engine::platform::clearAndroidLog();
    // A null text from Java becomes an empty string, so callers cannot tell the two apart by the
    // value.
    EXPECT_EQ(askAll(), (Lines{"|", "", "", "", ""}));
    // Four null texts give four lines. The empty icon list gives none, as it is a valid answer.
    EXPECT_EQ(
        jniErrors(),
        (Lines{"Method getButtonImagePath return NULL!", "Method getSmallButtonImagePath return NULL!",
               "Method getDefaultAppIconPath return NULL!", "Method getFirstAppIconPath return NULL!"}));
    // calls() hands over the recorded calls and empties the record; the result is dropped on
    // purpose.
    java().calls();
}

TEST_F(JvmTest, MoreGamesPathsOfAnUnknownMethodLogTheirLines) {
    jobject variant = java().newObject("MoreGamesNoShow");  // lookups stop before the path methods
    ASSERT_NE(variant, nullptr) << java().lastError();
    // init() fails at show, which this class lacks. Its path methods do exist, but their lookups
    // come later and are not reached.
    EXPECT_FALSE(MoreGamesJNI::getInstance()->init(env(), variant));
    // Drops the line that init() logged for the lookup of show.
    engine::platform::clearAndroidLog();
    EXPECT_EQ(askAll(), (Lines{"|", "", "", "", ""}));
    // The wording differs from getter to getter, so the texts are compared in full and cannot be
    // built from one pattern.
    EXPECT_EQ(jniErrors(),
              (Lines{"MoreGamesJNI::getIconsPath() failed!", "get Method getButtonImagePath Failed!",
                     "get Method getSmallButtonImagePath Failed!", "get Method getDefaultAppIconPath Failed!",
                     "get getFirstAppIconPath Failed!"}));
    // Without method ids no query gets as far as Java.
    EXPECT_EQ(java().calls(), Calls{});
}
