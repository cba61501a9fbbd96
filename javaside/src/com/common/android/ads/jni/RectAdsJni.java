package com.common.android.ads.jni;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's rectangle ad object: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class RectAdsJni {
    static {
        NativeLib.load();
    }

    public static RectAdsJni INSTANCE;

    public RectAdsJni() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new RectAdsJni();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        INSTANCE = null;
    }

    public void preload() {
        Answers.call("RectAdsJni.preload");
    }

    public void setAutoShow(boolean autoShow) {
        Answers.call("RectAdsJni.setAutoShow", autoShow);
    }

    public void show() {
        Answers.call("RectAdsJni.show");
    }

    public boolean isAutoShow() {
        Answers.call("RectAdsJni.isAutoShow");
        return Answers.bool("RectAdsJni.isAutoShow");
    }

    public void setVisible(boolean visible) {
        Answers.call("RectAdsJni.setVisible", visible);
    }

    public void remove() {
        Answers.call("RectAdsJni.remove");
    }

    public void setDebugMode(boolean debug) {
        Answers.call("RectAdsJni.setDebugMode", debug);
    }

    public native void nativeInit();
    public native void nativeOnRectLoaded();
    public native void nativeOnRectFailed(String error);
    public native void nativeOnRectClicked();
    public native void nativeOnRectExpanded();
    public native void nativeOnRectCollapsed();
}
