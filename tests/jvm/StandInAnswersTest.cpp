// What the stand-ins answer by default and when told otherwise.

#include <gtest/gtest.h>

#include "JvmTest.h"

using javaside::Calls;
using javaside::JvmTest;

namespace {

// One row of the table below. The signature must have an empty parameter list, because ask() cuts
// off its first two characters to get the result type.
struct Getter {
    const char* cls;  // full class name
    const char* name;
    const char* signature;
    const char* byDefault;  // the answer as text: true/false, decimal, null, [a,b]
};

// ask() makes the object and finds the method, call() chooses the JNI function for the result
// type, and text() and listText() write objects out. Problems come back as words such as "threw"
// or "no method", so one string comparison covers every outcome.
struct StandInAnswers : JvmTest {
    // Calls a getter of a new stand-in object the way a bridge does and writes the answer as text.
    std::string ask(const Getter& g) {
        JNIEnv* e = env();
        jobject object = java().newObject(g.cls);
        // The Java error goes into the answer, so a failed comparison shows the cause.
        if (!object) return "no object: " + java().lastError();
        jclass cls = e->GetObjectClass(object);
        jmethodID id = e->GetMethodID(cls, g.name, g.signature);
        std::string answer;
        // A failed lookup leaves a Java exception pending, and it must be cleared before further
        // JNI calls are made.
        if (e->ExceptionCheck()) {
            e->ExceptionClear();
            answer = "no method";
        } else {
            // "()Z" becomes "Z", and "()Ljava/lang/String;" becomes "Ljava/lang/String;".
            answer = call(e, object, id, std::string(g.signature).substr(2));
        }
        e->DeleteLocalRef(cls);
        e->DeleteLocalRef(object);
        return answer;
    }

    static std::string text(JNIEnv* e, jobject s) {
        // A null reference and a Java text "null" read the same here.
        if (!s) return "null";
        const char* chars = e->GetStringUTFChars(static_cast<jstring>(s), nullptr);
        // Copied before the release below, after which the characters may no longer be used.
        std::string out = chars ? chars : "";
        e->ReleaseStringUTFChars(static_cast<jstring>(s), chars);
        return out;
    }

    // The Call...Method used must match the method's real result type, so the type text selects
    // it. Any type not named here is taken for a list.
    static std::string call(JNIEnv* e, jobject object, jmethodID id, const std::string& result) {
        std::string answer;
        if (result == "Z") {
            answer = e->CallBooleanMethod(object, id) ? "true" : "false";
        } else if (result == "I") {
            answer = std::to_string(e->CallIntMethod(object, id));
        } else if (result == "F") {
            // std::to_string writes six decimals, hence "1.000000" and "2.500000" in the
            // expectations.
            answer = std::to_string(e->CallFloatMethod(object, id));
        } else if (result == "Ljava/lang/String;") {
            jobject s = e->CallObjectMethod(object, id);
            // After a throw the result is meaningless, and text() makes JNI calls that are not
            // allowed while an exception is pending. Deleting the reference is still allowed.
            if (!e->ExceptionCheck()) answer = text(e, s);
            e->DeleteLocalRef(s);
        } else {
            jobject list = e->CallObjectMethod(object, id);
            if (!e->ExceptionCheck()) answer = listText(e, list);
            e->DeleteLocalRef(list);
        }
        // One check serves all the branches above, including an exception raised inside
        // listText(). Clearing it lets the test go on with the next getter.
        if (e->ExceptionCheck()) {
            e->ExceptionClear();
            return "threw";
        }
        return answer;
    }

    // Reads the list through its own size() and get(), as native code has no direct access to its
    // items. An exception is left pending for call() to turn into "threw".
    static std::string listText(JNIEnv* e, jobject list) {
        jclass cls = e->FindClass("java/util/ArrayList");
        jmethodID size = e->GetMethodID(cls, "size", "()I");
        jmethodID get = e->GetMethodID(cls, "get", "(I)Ljava/lang/Object;");
        std::string out = "[";
        // If size() throws, n is not usable; the exception check in the loop condition keeps the
        // body from running.
        const jint n = e->CallIntMethod(list, size);
        for (jint i = 0; i < n && !e->ExceptionCheck(); ++i) {
            jobject item = e->CallObjectMethod(list, get, i);
            if (e->ExceptionCheck()) break;
            // A comma goes before each item but the first: two items give "[a.png,b.png]", none
            // gives "[]".
            if (i) out += ',';
            out += text(e, item);
            // Freed in each round, so a long list does not fill the local reference table.
            e->DeleteLocalRef(item);
        }
        e->DeleteLocalRef(cls);
        return out + "]";
    }
};

// The tests below pick rows by index (1, 3, 6, 9 and 11), so add new rows at the end or adjust
// those indexes.
const Getter kGetters[] = {
    {"com.common.android.ads.jni.BannerAdsJni", "isAutoShow", "()Z", "false"},
    {"com.common.android.ads.jni.BannerAdsJni", "getAdViewWidth", "()I", "0"},
    {"com.common.android.ads.jni.BannerAdsJni", "getAdViewHeight", "()I", "0"},
    {"com.common.android.ads.jni.InterstitialAdsJni", "show", "()Z", "false"},
    {"com.common.android.ads.jni.CrosspromoAdsJni", "isPreloaded", "()Z", "false"},
    {"com.common.android.ads.jni.RewardedAdsJni", "show", "()Z", "false"},
    {"com.common.android.system.SystemFunction", "getSdCardPath", "()Ljava/lang/String;", "null"},
    {"com.common.android.system.SystemFunction", "checkNetworkAvailable", "()Z", "false"},
    {"com.common.android.system.SystemFunction", "isRate", "()Z", "false"},
    {"com.common.android.system.SystemFunction", "densityScale", "()F", "1.000000"},
    {"com.common.android.analyticscenter.AnalyticsCenterJni", "getDebugMode", "()Z", "false"},
    {"com.common.android.moregame.MoreGamesJni", "getIconsPath", "()Ljava/util/ArrayList;", "[]"},
    {"com.common.android.moregame.MoreGamesJni", "getButtonImagePath", "()Ljava/lang/String;", "null"},
    {"com.common.android.jni.VNSystemFunction", "isTabletAvailable", "()Z", "false"},
    {"com.quillfern.component.MoreGameUrl", "getMoreGame", "()Ljava/lang/String;", "null"},
};

}  // namespace

TEST_F(StandInAnswers, GettersAnswerTheirDefaultsUntilToldOtherwise) {
    // EXPECT lets the loop go on after a mismatch, and the message names the getter, since all
    // rows share this line.
    for (const Getter& g : kGetters) EXPECT_EQ(ask(g), g.byDefault) << g.cls << "." << g.name;
}

TEST_F(StandInAnswers, SetAnswersComeBackTypedAndResetRestoresTheDefaults) {
    // Rows with an int, a boolean, a text, a float and a list result, one for each branch of
    // call().
    const Getter width = kGetters[1], show = kGetters[3], path = kGetters[6], scale = kGetters[9],
                 icons = kGetters[11];
    // The C++ type of the value must fit the method's result: int here, then bool, text, float and
    // list.
    java().answer("BannerAdsJni.getAdViewWidth", 320);
    java().answer("InterstitialAdsJni.show", true);
    java().answer("SystemFunction.getSdCardPath", std::string("/tmp/sd card/ü"));
    java().answer("SystemFunction.densityScale", 2.5f);
    java().answerList("MoreGamesJni.getIconsPath", {"a.png", "b.png"});
    // ask() makes a new object each time, so an answer belongs to the class and method, not to one
    // instance.
    EXPECT_EQ(ask(width), "320");
    EXPECT_EQ(ask(show), "true");
    EXPECT_EQ(ask(path), "/tmp/sd card/ü");
    EXPECT_EQ(ask(scale), "2.500000");
    EXPECT_EQ(ask(icons), "[a.png,b.png]");
    // Null replaces the text set before; it does not mean "no answer set".
    java().answer("SystemFunction.getSdCardPath", nullptr);
    EXPECT_EQ(ask(path), "null");

    ASSERT_TRUE(java().reset());
    // The queries above were recorded and never read, so an empty record shows that reset() clears
    // calls as well as answers.
    EXPECT_TRUE(java().calls().empty());
    EXPECT_EQ(ask(width), "0");
    EXPECT_EQ(ask(show), "false");
}

TEST_F(StandInAnswers, AMethodToldToThrowRecordsTheCallFirst) {
    java().throwFrom("SystemFunction.getSdCardPath");
    EXPECT_EQ(ask(kGetters[6]), "threw");
    // The call is recorded although it threw, so a test can tell a bridge that called and failed
    // from one that never called.
    EXPECT_EQ(java().calls(), Calls{"SystemFunction.getSdCardPath()@main"});
}
