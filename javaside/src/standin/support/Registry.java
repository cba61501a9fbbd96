package standin.support;

import java.lang.reflect.InvocationTargetException;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The stand-ins by simple name, and their registration: register() makes the
 * class's INSTANCE and calls its nativeInit on the calling thread; unregister()
 * calls nativeDestroy (or destroy) where the class has one, then drops INSTANCE.
 */
public final class Registry {
    private static final String[] REGISTERED = {
        "com.common.android.ads.jni.BannerAdsJni",
        "com.common.android.ads.jni.RectAdsJni",
        "com.common.android.ads.jni.NativeBannerAdsJni",
        "com.common.android.ads.jni.InterstitialAdsJni",
        "com.common.android.ads.jni.CrosspromoAdsJni",
        "com.common.android.ads.jni.RewardedAdsJni",
        "com.common.android.system.SystemFunction",
        "com.common.android.permission.PermissionJNI",
        "com.common.android.analyticscenter.AnalyticsCenterJni",
        "com.common.android.promoflash.Promoflash",
        "com.common.android.moregame.MoreGamesJni",
        "com.common.android.jni.VNSystemFunction",
        "com.quillfern.component.MoreGameUrl",
    };
    private static final String[] OTHERS = {
        "com.common.android.sound.LoopSoundPlayer",
        "standin.support.AppHost",
    };
    private static final Map<String, String> byName = new LinkedHashMap<>();

    static {
        for (String full : REGISTERED) byName.put(simpleName(full), full);
        for (String full : OTHERS) byName.put(simpleName(full), full);
    }

    private Registry() {}

    /** The class of a stand-in's simple name (or of a full or slash-separated class name). */
    public static Class<?> classFor(String name) {
        String full = byName.getOrDefault(name, name.replace('/', '.'));
        try {
            return Class.forName(full);
        } catch (ClassNotFoundException e) {
            throw new IllegalArgumentException("no stand-in class " + name, e);
        }
    }

    /** Registers every stand-in that has a nativeInit, in a fixed order. */
    public static void registerAll() {
        for (String full : REGISTERED) register(full);
    }

    public static void register(String name) { invoke(name, "register"); }

    /** Drops every INSTANCE without telling the native side (whose state tests reset themselves). */
    public static void forgetAll() {
        for (String full : REGISTERED) {
            try {
                classFor(full).getField("INSTANCE").set(null, null);
            } catch (NoSuchFieldException | IllegalAccessException e) {
                throw new IllegalStateException(full + " has no public INSTANCE", e);
            }
        }
    }

    public static void unregister(String name) { invoke(name, "unregister"); }

    private static void invoke(String name, String method) {
        try {
            classFor(name).getMethod(method).invoke(null);
        } catch (InvocationTargetException e) {
            Throwable cause = e.getCause();
            if (cause instanceof RuntimeException) throw (RuntimeException) cause;
            if (cause instanceof Error) throw (Error) cause;
            throw new RuntimeException(cause);
        } catch (NoSuchMethodException | IllegalAccessException e) {
            throw new IllegalArgumentException(name + " cannot " + method, e);
        }
    }

    private static String simpleName(String full) {
        return full.substring(full.lastIndexOf('.') + 1);
    }
}
