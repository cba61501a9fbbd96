package com.common.android.ads.jni;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's native banner ad object: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class NativeBannerAdsJni {
    static {
        NativeLib.load();
    }

    public static NativeBannerAdsJni INSTANCE;

    public NativeBannerAdsJni() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new NativeBannerAdsJni();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        INSTANCE = null;
    }

    public void preload() {
        Answers.call("NativeBannerAdsJni.preload");
    }

    public void setAutoShow(boolean autoShow) {
        Answers.call("NativeBannerAdsJni.setAutoShow", autoShow);
    }

    public void show() {
        Answers.call("NativeBannerAdsJni.show");
    }

    public boolean isAutoShow() {
        Answers.call("NativeBannerAdsJni.isAutoShow");
        return Answers.bool("NativeBannerAdsJni.isAutoShow");
    }

    public void setVisible(boolean visible) {
        Answers.call("NativeBannerAdsJni.setVisible", visible);
    }

    public void remove() {
        Answers.call("NativeBannerAdsJni.remove");
    }

    public void setDebugMode(boolean debug) {
        Answers.call("NativeBannerAdsJni.setDebugMode", debug);
    }

    public void setLayout(int layout) {
        Answers.call("NativeBannerAdsJni.setLayout", layout);
    }

    public native void nativeInit();
    public native void nativeOnNativeAdsLoaded();
    public native void nativeOnNativeAdsFailed(String error);
    public native void nativeOnNativeAdsClicked();
    public native void nativeOnNativeAdsExpanded();
    public native void nativeOnNativeAdsCollapsed();
}
