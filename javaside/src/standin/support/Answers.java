package standin.support;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * What the stand-ins answer, keyed by "Class.method" (the record name): set
 * values, methods that throw, and hooks that run inside a call before it
 * returns (for events fired from within a native-to-Java call).
 *
 * Every stand-in method starts with {@link #call}: it records the call, runs
 * the hook, then throws if asked to; getters then read their answer with a
 * default.
 */
public final class Answers {
    private static final Map<String, Object> values = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();
    private static final Map<String, Runnable> hooks = new HashMap<>();

    private Answers() {}

    public static synchronized void set(String key, Object value) { values.put(key, value); }
    public static void setBoolean(String key, boolean value) { set(key, value); }
    public static void setInt(String key, int value) { set(key, value); }
    public static void setFloat(String key, float value) { set(key, value); }
    public static void setString(String key, String value) { set(key, value); }
    public static void setList(String key, String[] items) { set(key, new ArrayList<>(Arrays.asList(items))); }

    /** Makes the method throw a RuntimeException (after recording the call). */
    public static synchronized void throwFrom(String key) { throwing.add(key); }

    /** Runs the action inside every later call of the method, before it returns. */
    public static synchronized void hook(String key, Runnable action) { hooks.put(key, action); }

    /** A hook that fires a native event: {@link Fire#now} with these arguments. */
    public static void hookFire(String key, String cls, String event, Object[] args) {
        hook(key, () -> Fire.now(cls, event, args));
    }

    /** Back to the defaults: no answers, no throwing methods, no hooks. */
    public static synchronized void reset() {
        values.clear();
        throwing.clear();
        hooks.clear();
    }

    /** Records the call, runs its hook, and throws when the method is set to throw. */
    public static void call(String key, Object... args) {
        Calls.record(key, args);
        Runnable hook;
        boolean fail;
        synchronized (Answers.class) {
            hook = hooks.get(key);
            fail = throwing.contains(key);
        }
        if (hook != null) hook.run();
        if (fail) throw new RuntimeException(key + " was told to throw");
    }

    private static synchronized Object value(String key, Object fallback) {
        return values.containsKey(key) ? values.get(key) : fallback;
    }

    public static boolean bool(String key) { return (Boolean) value(key, false); }
    public static int integer(String key) { return ((Number) value(key, 0)).intValue(); }
    public static float real(String key, float fallback) { return ((Number) value(key, fallback)).floatValue(); }
    public static String string(String key) { return (String) value(key, null); }

    @SuppressWarnings("unchecked")
    public static ArrayList<String> list(String key) {
        Object items = value(key, null);
        return items == null ? new ArrayList<>() : new ArrayList<>((List<String>) items);
    }
}
