package standin.support;

/**
 * Loads the game's JNI library, once, from the path in the system property
 * "standin.bridge.lib". Every stand-in with natives touches this class first,
 * so the JVM binds their natives by exported name and calls JNI_OnLoad.
 */
public final class NativeLib {
    static {
        String path = System.getProperty("standin.bridge.lib");
        if (path != null && !path.isEmpty()) {
            System.load(path);
        }
    }

    private NativeLib() {}

    /** Does nothing itself: calling it makes sure the library is loaded. */
    public static void load() {}
}
