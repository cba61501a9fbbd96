#include "JvmHost.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>

#include "engine/base/Log.h"

namespace javaside {
namespace {

struct Output {
    std::mutex mutex;
    std::string text;
    bool mirror = false;
};

Output& captured() {
    static Output* o = new Output;  // the VM may print until the process ends
    return *o;
}

jint JNICALL vfprintfHook(FILE* /*stream*/, const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return n;
    std::string text(static_cast<size_t>(n), '\0');
    std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    std::lock_guard<std::mutex> lock(captured().mutex);
    if (captured().mirror) std::fputs(text.c_str(), stderr);
    captured().text += text;
    return n;
}

std::mutex startMutex;
JavaVM* startedVm = nullptr;

// Loads the bridge library now rather than at the first stand-in, so the VM
// pointer is known to the bridges before any test hands them an object.
bool loadBridgeLibrary(JNIEnv* env) {
    jclass nativeLib = env->FindClass("standin/support/NativeLib");
    if (!env->ExceptionCheck() && nativeLib) {
        jmethodID load = env->GetStaticMethodID(nativeLib, "load", "()V");
        if (!env->ExceptionCheck() && load) env->CallStaticVoidMethod(nativeLib, load);
    }
    const bool failed = env->ExceptionCheck();
    if (failed) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    if (nativeLib) env->DeleteLocalRef(nativeLib);
    return !failed;
}

}  // namespace

JvmOptions JvmOptions::defaults() {
    JvmOptions options;
#ifdef KG_STANDINS_JAR
    options.classPath = KG_STANDINS_JAR;
#endif
#ifdef KG_GAME_JNI_LIBRARY
    options.bridgeLibrary = KG_GAME_JNI_LIBRARY;
#endif
    return options;
}

JavaVM* JvmHost::start(const JvmOptions& options) {
    std::lock_guard<std::mutex> lock(startMutex);
    if (startedVm) return startedVm;
    {
        const char* env = std::getenv("KG_LOG_STDERR");
        captured().mirror = env && std::strcmp(env, "0") != 0;
    }

    const std::string heap = std::to_string(options.heapMiB) + "m";
    std::vector<std::string> texts = {"-Djava.class.path=" + options.classPath,
                                      "-Dstandin.bridge.lib=" + options.bridgeLibrary,
                                      "-Xrs",
                                      "-Xms" + heap,
                                      "-Xmx" + heap,
                                      "-XX:+UseSerialGC",
                                      "-XX:+AlwaysPreTouch",
                                      "-XX:TieredStopAtLevel=1"};
    if (options.checkJni) texts.push_back("-Xcheck:jni");
    texts.insert(texts.end(), options.extraOptions.begin(), options.extraOptions.end());
    std::vector<JavaVMOption> vmOptions;
    for (std::string& text : texts) vmOptions.push_back({text.data(), nullptr});
    vmOptions.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&vfprintfHook)});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK || !vm) {
        engine::log("JvmHost: creating the Java VM failed (%d)", static_cast<int>(result));
        return nullptr;
    }
    if (!options.bridgeLibrary.empty() && !loadBridgeLibrary(env)) {
        engine::log("JvmHost: loading %s failed", options.bridgeLibrary.c_str());
    }
    startedVm = vm;
    return vm;
}

JavaVM* JvmHost::vm() {
    std::lock_guard<std::mutex> lock(startMutex);
    return startedVm;
}

JNIEnv* JvmHost::env() {
    JavaVM* v = vm();
    JNIEnv* env = nullptr;
    if (!v || v->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return env;
}

std::string JvmHost::output() {
    std::lock_guard<std::mutex> lock(javaside::captured().mutex);
    return javaside::captured().text;
}

std::vector<std::string> JvmHost::jniWarnings() {
    std::vector<std::string> warnings;
    std::istringstream lines(output());
    for (std::string line; std::getline(lines, line);)
        if (line.find("WARNING") != std::string::npos || line.find("FATAL") != std::string::npos)
            warnings.push_back(line);
    return warnings;
}

void JvmHost::clearOutput() {
    std::lock_guard<std::mutex> lock(javaside::captured().mutex);
    javaside::captured().text.clear();
}

}  // namespace javaside

// In the sanitizer build the JVM shares the process with AddressSanitizer.
// The VM takes its own SIGSEGV for null checks and safepoints, so ASan leaves
// that signal to it; and the VM's own libraries keep allocations until the
// process ends, which the leak check is told to ignore. Linked with the JVM
// host itself, so every process that starts a VM carries it.
#if defined(__SANITIZE_ADDRESS__)
#define KG_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KG_ASAN 1
#endif
#endif

#ifdef KG_ASAN
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\nleak:libzip.so\nleak:libnio.so\nleak:libnet."
           "so\n";
}
#endif
