package standin.support;

/**
 * The Java launcher of the desktop host and of the JVM tests: it loads the
 * game's library and runs the native entry point, as the app's own Java side
 * does when it starts.
 */
public final class AppHost {
    static {
        NativeLib.load();
    }

    private AppHost() {}

    public static void start() {
        Calls.record("AppHost.start");
        nativeStart();
    }

    /** Called back by the native side; created tells whether this start created the application. */
    public static void onStarted(boolean created) {
        Answers.call("AppHost.onStarted", created);
    }

    private static native void nativeStart();
}
