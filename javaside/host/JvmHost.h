#pragma once
// Starts the process's one Java VM with the stand-in Java side, the way the
// JVM tests and the desktop host run the game: the stand-ins jar on the class
// path, the game's JNI library named by "standin.bridge.lib" and loaded at once
// (so JNI_OnLoad runs and the natives bind by their exported names),
// -Xcheck:jni, -Xrs, a small fixed Java heap, and every line the VM prints
// captured through its vfprintf hook.
//
// HotSpot allows one VM per process and it is never destroyed (its
// non-daemon and bridge-attached threads would keep DestroyJavaVM waiting);
// the process simply exits.

#include <jni.h>

#include <string>
#include <vector>

namespace javaside {

struct JvmOptions {
    /// The stand-ins jar (class path); by default the one this build made.
    std::string classPath;
    /// Absolute path of the game's JNI library; by default the one this build made.
    std::string bridgeLibrary;
    bool checkJni = true;
    /// The Java heap, fixed and touched whole at start, with the serial
    /// collector, and only the quick compiler: the stand-ins' calls live in
    /// well under a MiB, and a heap that grows as it pleases (a quarter of the
    /// machine by default) or a compiler that keeps compiling would grow the
    /// process over a long game.
    int heapMiB = 16;
    /// More -D/-X options, passed as they are.
    std::vector<std::string> extraOptions;

    static JvmOptions defaults();
};

class JvmHost {
  public:
    /// Creates the VM on the first call (the calling thread becomes Java's "main"
    /// thread) and loads the bridge library; later calls return the same VM and
    /// ignore their options. Null with a log line when the VM cannot be created.
    static JavaVM* start(const JvmOptions& options = JvmOptions::defaults());
    /// The VM once started, else null.
    static JavaVM* vm();
    /// The calling thread's environment; null when no VM or the thread is not attached.
    static JNIEnv* env();

    /// Everything the VM printed since the last clear.
    static std::string output();
    /// The lines of output that are JNI check warnings or fatal errors.
    static std::vector<std::string> jniWarnings();
    static void clearOutput();
};

}  // namespace javaside
