package com.quillfern.component;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's more-games address bridge: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class MoreGameUrl {
    static {
        NativeLib.load();
    }

    public static MoreGameUrl INSTANCE;

    public MoreGameUrl() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new MoreGameUrl();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        if (INSTANCE != null) INSTANCE.destroy();
        INSTANCE = null;
    }

    public String getMoreGame() {
        Answers.call("MoreGameUrl.getMoreGame");
        return Answers.string("MoreGameUrl.getMoreGame");
    }

    public native void nativeInit();
    public native void destroy();
}
