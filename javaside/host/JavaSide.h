#pragma once
// C++ handle on the stand-in Java side (the classes of standin.support): it
// registers stand-ins with the bridges, sets their answers, fires their
// native events and reads the record of calls. Every method works on the
// calling thread's JNI environment (the thread must be attached; the
// VM-creating thread is) and leaves no local reference behind, except
// newObject's result.
//
// Stand-ins are named by simple class name ("InterstitialAdsJni"); answer keys
// and methods by "Class.method" ("InterstitialAdsJni.show"). A Java exception
// makes a method return false (empty results) and is kept in lastError().

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace javaside {

/// One argument of a fired event: null, boolean, int, long or string.
class JavaArg {
  public:
    enum class Kind { Null, Boolean, Int, Long, String };
    JavaArg(std::nullptr_t) {}
    JavaArg(bool b) : kind_(Kind::Boolean), number_(b) {}
    JavaArg(int i) : kind_(Kind::Int), number_(i) {}
    JavaArg(long l) : kind_(Kind::Long), number_(l) {}
    JavaArg(long long l) : kind_(Kind::Long), number_(l) {}
    JavaArg(const char* s) : kind_(s ? Kind::String : Kind::Null), text_(s ? s : "") {}
    JavaArg(std::string s) : kind_(Kind::String), text_(std::move(s)) {}

    Kind kind() const { return kind_; }
    std::int64_t number() const { return number_; }
    const std::string& text() const { return text_; }

  private:
    Kind kind_ = Kind::Null;
    std::int64_t number_ = 0;
    std::string text_;
};

using JavaArgs = std::vector<JavaArg>;

enum class ThreadMode {
    Current,          ///< on the calling thread
    JavaThread,       ///< on a new Java thread, joined before fire() returns
    JavaThreadAsync,  ///< on a new Java thread; joinAll() waits for it
};

class JavaSide {
  public:
    /// Stand-ins: register() of every one with a nativeInit / of one / unregister().
    bool registerAll();
    bool registerClass(const std::string& cls);
    bool unregisterClass(const std::string& cls);

    /// Answers of later calls of the method ("Class.method").
    bool answer(const std::string& key, bool value);
    bool answer(const std::string& key, int value);
    bool answer(const std::string& key, float value);
    bool answer(const std::string& key, const std::string& value);
    bool answer(const std::string& key, const char* value);  ///< null answers null
    bool answerList(const std::string& key, const std::vector<std::string>& items);
    /// The method throws a RuntimeException after recording the call.
    bool throwFrom(const std::string& key);
    /// Every later call of the method fires cls.event(args) on its own thread before returning.
    bool hookFire(const std::string& key, const std::string& cls, const std::string& event,
                  const JavaArgs& args = {});

    /// Calls cls.event(args): a native of the registered INSTANCE (or a static method).
    bool fire(const std::string& cls, const std::string& event, const JavaArgs& args = {},
              ThreadMode mode = ThreadMode::Current);
    /// Waits for every JavaThreadAsync fire; false when one of them threw.
    bool joinAll();

    /// The record of calls since the last read, "Class.method(arg,...)@thread"; clears it.
    std::vector<std::string> calls();
    /// JNI check warnings the VM printed since its output was last cleared.
    std::vector<std::string> jniWarnings() const;

    /// A new object of a variant class ("BannerNoSetVisible", or a full or slash-separated
    /// class name) as a local reference in the caller's frame; null on failure.
    jobject newObject(const std::string& cls);

    /// Runs the app's launcher (standin.support.AppHost.start): the native entry point.
    bool launchApp();
    /// No answers, throwing methods or hooks; no registered INSTANCE (the native side is
    /// not told); empty record; every fired thread joined.
    bool reset();

    const std::string& lastError() const { return lastError_; }

  private:
    /// Calls a static method of a support class; an object result stays in the caller's frame.
    bool invokeStatic(JNIEnv* env, const char* cls, const char* method, const char* signature,
                      const jvalue* args, jobject* result);
    bool callStatic(const char* cls, const char* method, const char* signature, const jvalue* args);
    /// A static void method of a support class taking a string, then optionally one more value.
    bool callKeyed(const char* cls, const char* method, const char* signature, const std::string& key,
                   jvalue value = {});
    jobject callStaticObject(const char* cls, const char* method, const char* signature, const jvalue* args);
    bool checkException(JNIEnv* env);

    std::string lastError_;
};

}  // namespace javaside
