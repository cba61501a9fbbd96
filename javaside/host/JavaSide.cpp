/*
 * Turns C++ calls into calls on the Java support classes over JNI. Apart from newObject, which
 * constructs its object itself, these calls end in invokeStatic, which looks up the class and
 * method by name. Argument-building methods open a LocalFrame first; frames nest, so references
 * made in an outer frame stay valid in the calls below it. checkException clears a pending Java
 * exception and stores its text in lastError_, which a later success does not reset, so read it
 * only after a failure.
 */
#include "JavaSide.h"

#include "JvmHost.h"
#include "engine/base/Log.h"

namespace javaside {
namespace {

// Local references made inside one helper call are dropped together.
class LocalFrame {
  public:
    // A null env or a failed push leaves ok_ false, and the destructor then pops nothing. The 32
    // is the number of local references the frame guarantees room for.
    explicit LocalFrame(JNIEnv* env) : env_(env), ok_(env && env->PushLocalFrame(32) == JNI_OK) {}
    ~LocalFrame() {
        if (ok_) env_->PopLocalFrame(nullptr);
    }
    bool ok() const { return ok_; }
    /// Ends the frame early, keeping one reference alive in the caller's frame.
    jobject keep(jobject ref) {
        // Cleared before the pop so that the destructor does not pop a second time, which would
        // end the caller's frame.
        ok_ = false;
        return env_->PopLocalFrame(ref);
    }

  private:
    JNIEnv* env_;
    bool ok_;
};

// Java strings are made from UTF-16 so any UTF-8 text (four-byte sequences
// included) arrives unchanged, independent of the bridges' own conversion.
std::u16string toUtf16(const std::string& text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow. For F0 9F 98 80 extra is 3, the
        // lead contributes 0, and the loop shifts in six bits per byte to reach 0x1F600.
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
        // The size check keeps a sequence cut off at the end of the text from reading past it; the
        // step below then moves i beyond the end and the outer loop stops.
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += 1 + extra;
        if (cp >= 0x10000) {
            // Code points above 0xFFFF need two UTF-16 units: 0x1F600 less 0x10000 is 0xF600,
            // whose upper bits give 0xD83D and lower ten bits 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string toUtf8(const jchar* chars, jsize length) {
    std::string out;
    for (jsize i = 0; i < length; ++i) {
        char32_t cp = chars[i];
        // A high unit followed by a low one is joined, and ++i consumes the low one: 0xD83D 0xDE00
        // becomes 0x1F600. An unpaired surrogate keeps its own value and takes the three-byte form
        // below.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < length && chars[i + 1] >= 0xDC00 && chars[i + 1] < 0xE000)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (chars[++i] - 0xDC00);
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

jstring newString(JNIEnv* env, const std::string& text) {
    const std::u16string units = toUtf16(text);
    // The length is passed in UTF-16 units, so a NUL inside the text does not end the Java string.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string readString(JNIEnv* env, jstring text) {
    // A null reference reads as the word null, so the result alone does not tell it from a string
    // with that content.
    if (!text) return "null";
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) return {};
    std::string out = toUtf8(chars, length);
    env->ReleaseStringChars(text, chars);
    return out;
}

// Boxes through the class's static valueOf. The signature must match both the class and the member
// of value that was set. A failed lookup or call leaves its exception pending for the caller to
// check.
jobject box(JNIEnv* env, const char* cls, const char* signature, jvalue value) {
    jclass type = env->FindClass(cls);
    if (env->ExceptionCheck()) return nullptr;
    jmethodID valueOf = env->GetStaticMethodID(type, "valueOf", signature);
    jobject boxed = env->ExceptionCheck() ? nullptr : env->CallStaticObjectMethodA(type, valueOf, &value);
    // DeleteLocalRef is one of the few JNI functions allowed while an exception is pending, so it
    // needs no check before it.
    env->DeleteLocalRef(type);
    return boxed;
}

// The event's arguments as a Java Object[] of boxed values.
jobjectArray toObjectArray(JNIEnv* env, const JavaArgs& args) {
    // Failure is reported as null with the Java exception still pending, so callers must run
    // checkException before using the result.
    jclass objectClass = env->FindClass("java/lang/Object");
    if (env->ExceptionCheck()) return nullptr;
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(args.size()), objectClass, nullptr);
    if (env->ExceptionCheck()) return nullptr;
    for (size_t i = 0; i < args.size(); ++i) {
        const JavaArg& arg = args[i];
        jvalue v{};
        jobject element = nullptr;
        switch (arg.kind()) {
            case JavaArg::Kind::Null:
                // The element stays null, and the array slot is set to null.
                break;
            case JavaArg::Kind::Boolean:
                v.z = arg.number() ? JNI_TRUE : JNI_FALSE;
                element = box(env, "java/lang/Boolean", "(Z)Ljava/lang/Boolean;", v);
                break;
            case JavaArg::Kind::Int:
                v.i = static_cast<jint>(arg.number());
                element = box(env, "java/lang/Integer", "(I)Ljava/lang/Integer;", v);
                break;
            case JavaArg::Kind::Long:
                v.j = static_cast<jlong>(arg.number());
                element = box(env, "java/lang/Long", "(J)Ljava/lang/Long;", v);
                break;
            case JavaArg::Kind::String:
                element = newString(env, arg.text());
                break;
        }
        // Boxing may have thrown, and SetObjectArrayElement must not be called with an exception
        // pending.
        if (env->ExceptionCheck()) return nullptr;
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        if (env->ExceptionCheck()) return nullptr;
    }
    return array;
}

constexpr const char* kAnswers = "standin/support/Answers";

// A bare name is placed under standin/variants/, while a name with a dot or slash counts as
// complete. Dots become slashes because FindClass wants that form: java.lang.Object turns into
// java/lang/Object.
std::string className(const std::string& cls) {
    std::string name = cls.find_first_of("./") == std::string::npos ? "standin/variants/" + cls : cls;
    for (char& c : name)
        if (c == '.') c = '/';
    return name;
}

}  // namespace

// Returns true when an exception was pending. It must be cleared before the lookups below, which
// JNI forbids while one is pending. The fallback text is set first and replaced only if toString
// succeeds; the second clear drops whatever toString or its lookup threw.
bool JavaSide::checkException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    lastError_ = "Java exception";
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString =
        throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    if (!env->ExceptionCheck() && toString) {
        auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (!env->ExceptionCheck()) lastError_ = readString(env, text);
    }
    env->ExceptionClear();
    engine::log("JavaSide: %s", lastError_.c_str());
    return true;
}

// A null result pointer selects a void call, so the signature must end in V then and return an
// object otherwise. An object result is a local reference in whichever frame is current.
bool JavaSide::invokeStatic(JNIEnv* env, const char* cls, const char* method, const char* signature,
                            const jvalue* args, jobject* result) {
    if (!env) {
        lastError_ = "no Java VM on this thread";
        return false;
    }
    jclass type = env->FindClass(cls);
    if (checkException(env)) return false;
    jmethodID id = env->GetStaticMethodID(type, method, signature);
    if (checkException(env)) return false;
    if (result) {
        *result = env->CallStaticObjectMethodA(type, id, args);
    } else {
        env->CallStaticVoidMethodA(type, id, args);
    }
    env->DeleteLocalRef(type);
    return !checkException(env);
}

// Pushes no frame of its own, since popping it would invalidate the returned reference. The caller
// supplies the frame, as calls() does.
jobject JavaSide::callStaticObject(const char* cls, const char* method, const char* signature,
                                   const jvalue* args) {
    jobject result = nullptr;
    return invokeStatic(JvmHost::env(), cls, method, signature, args, &result) ? result : nullptr;
}

bool JavaSide::callStatic(const char* cls, const char* method, const char* signature, const jvalue* args) {
    JNIEnv* env = JvmHost::env();
    LocalFrame frame(env);
    // A null env makes invokeStatic record the error and return false, so the frame needs no
    // separate check here.
    return invokeStatic(frame.ok() ? env : nullptr, cls, method, signature, args, nullptr);
}

bool JavaSide::callKeyed(const char* cls, const char* method, const char* signature, const std::string& key,
                         jvalue value) {
    JNIEnv* env = JvmHost::env();
    LocalFrame frame(env);
    // Checked here because newString would call through a null env.
    if (!frame.ok()) {
        lastError_ = "no Java VM on this thread";
        return false;
    }
    // Two values are passed even when the signature takes only the key; JNI reads as many as the
    // signature names, so the default second one is ignored.
    const jvalue args[2] = {{.l = newString(env, key)}, value};
    return callStatic(cls, method, signature, args);
}

bool JavaSide::registerAll() {
    return callStatic("standin/support/Registry", "registerAll", "()V", nullptr);
}

bool JavaSide::registerClass(const std::string& cls) {
    return callKeyed("standin/support/Registry", "register", "(Ljava/lang/String;)V", cls);
}

bool JavaSide::unregisterClass(const std::string& cls) {
    return callKeyed("standin/support/Registry", "unregister", "(Ljava/lang/String;)V", cls);
}

bool JavaSide::answer(const std::string& key, bool value) {
    return callKeyed(kAnswers, "setBoolean", "(Ljava/lang/String;Z)V", key,
                     {.z = static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE)});
}

bool JavaSide::answer(const std::string& key, int value) {
    return callKeyed(kAnswers, "setInt", "(Ljava/lang/String;I)V", key, {.i = value});
}

bool JavaSide::answer(const std::string& key, float value) {
    return callKeyed(kAnswers, "setFloat", "(Ljava/lang/String;F)V", key, {.f = value});
}

bool JavaSide::answer(const std::string& key, const std::string& value) {
    return answer(key, value.c_str());
}

// This overload also catches string literals, which would otherwise convert to bool in preference
// to std::string and set a boolean answer. Its frame must outlive callKeyed, because the value's
// reference is made in it.
bool JavaSide::answer(const std::string& key, const char* value) {
    JNIEnv* env = JvmHost::env();
    LocalFrame frame(env);
    if (!frame.ok()) return false;
    return callKeyed(kAnswers, "setString", "(Ljava/lang/String;Ljava/lang/String;)V", key,
                     {.l = value ? newString(env, value) : nullptr});
}

bool JavaSide::answerList(const std::string& key, const std::vector<std::string>& items) {
    JNIEnv* env = JvmHost::env();
    LocalFrame frame(env);
    if (!frame.ok()) return false;
    jclass stringClass = env->FindClass("java/lang/String");
    if (checkException(env)) return false;
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(items.size()), stringClass, nullptr);
    if (checkException(env)) return false;
    for (size_t i = 0; i < items.size(); ++i) {
        jstring item = newString(env, items[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), item);
        if (checkException(env)) return false;
        // The array holds its own reference, so dropping this one keeps the frame from filling up
        // on a long list.
        env->DeleteLocalRef(item);
    }
    jvalue args[2];
    args[0].l = newString(env, key);
    args[1].l = array;
    return callStatic(kAnswers, "setList", "(Ljava/lang/String;[Ljava/lang/String;)V", args);
}

bool JavaSide::throwFrom(const std::string& key) {
    return callKeyed(kAnswers, "throwFrom", "(Ljava/lang/String;)V", key);
}

bool JavaSide::hookFire(const std::string& key, const std::string& cls, const std::string& event,
                        const JavaArgs& args) {
    JNIEnv* env = JvmHost::env();
    LocalFrame frame(env);
    if (!frame.ok()) return false;
    jvalue values[4];
    values[0].l = newString(env, key);
    values[1].l = newString(env, cls);
    values[2].l = newString(env, event);
    values[3].l = toObjectArray(env, args);
    // toObjectArray signals failure through the pending exception, which has to be handled before
    // the next call into Java.
    if (checkException(env)) return false;
    return callStatic(kAnswers, "hookFire",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/Object;)V", values);
}

bool JavaSide::fire(const std::string& cls, const std::string& event, const JavaArgs& args, ThreadMode mode) {
    JNIEnv* env = JvmHost::env();
    LocalFrame frame(env);
    if (!frame.ok()) return false;
    jvalue values[3];
    values[0].l = newString(env, cls);
    values[1].l = newString(env, event);
    values[2].l = toObjectArray(env, args);
    if (checkException(env)) return false;
    // The three methods share one signature, so the mode changes nothing but the name looked up.
    const char* method = mode == ThreadMode::Current      ? "now"
                         : mode == ThreadMode::JavaThread ? "onJavaThread"
                                                          : "onJavaThreadAsync";
    return callStatic("standin/support/Fire", method,
                      "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/Object;)V", values);
}

bool JavaSide::joinAll() {
    return callStatic("standin/support/Fire", "joinAll", "()V", nullptr);
}

std::vector<std::string> JavaSide::calls() {
    std::vector<std::string> records;
    JNIEnv* env = JvmHost::env();
    LocalFrame frame(env);
    if (!frame.ok()) return records;
    // The drained array becomes a local reference in this method's frame and is released with it.
    // A Java exception and a null array both give an empty record.
    auto array = static_cast<jobjectArray>(
        callStaticObject("standin/support/Calls", "drain", "()[Ljava/lang/String;", nullptr));
    if (!array) return records;
    const jsize n = env->GetArrayLength(array);
    for (jsize i = 0; i < n; ++i) {
        auto item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        records.push_back(readString(env, item));
        env->DeleteLocalRef(item);
    }
    return records;
}

std::vector<std::string> JavaSide::jniWarnings() const {
    return JvmHost::jniWarnings();
}

jobject JavaSide::newObject(const std::string& cls) {
    JNIEnv* env = JvmHost::env();
    LocalFrame frame(env);
    if (!frame.ok()) return nullptr;
    jclass type = env->FindClass(className(cls).c_str());
    if (checkException(env)) return nullptr;
    jmethodID init = env->GetMethodID(type, "<init>", "()V");
    if (checkException(env)) return nullptr;
    jobject object = env->NewObject(type, init);
    if (checkException(env)) return nullptr;
    // Pops the frame but carries the object over into the caller's; the early returns above drop
    // everything through the destructor.
    return frame.keep(object);
}

bool JavaSide::launchApp() {
    return callStatic("standin/support/AppHost", "start", "()V", nullptr);
}

bool JavaSide::reset() {
    // Joining comes first, so that fired threads have finished before answers and records are
    // cleared. The outcome is kept in a variable, so a failed join does not skip the rest.
    const bool joined = joinAll();
    const bool reset = callStatic(kAnswers, "reset", "()V", nullptr) &&
                       callStatic("standin/support/Registry", "forgetAll", "()V", nullptr);
    // Called for its side effect: draining discards the calls recorded so far, even when a step
    // above failed.
    calls();
    return joined && reset;
}

}  // namespace javaside
