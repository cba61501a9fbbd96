package com.common.android.ads.jni;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's cross-promotion ad object: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class CrosspromoAdsJni {
    static {
        NativeLib.load();
    }

    public static CrosspromoAdsJni INSTANCE;

    public CrosspromoAdsJni() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new CrosspromoAdsJni();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        INSTANCE = null;
    }

    public void preload() {
        Answers.call("CrosspromoAdsJni.preload");
    }

    public void setAutoShow(boolean autoShow) {
        Answers.call("CrosspromoAdsJni.setAutoShow", autoShow);
    }

    public boolean show() {
        Answers.call("CrosspromoAdsJni.show");
        return Answers.bool("CrosspromoAdsJni.show");
    }

    public boolean isAutoShow() {
        Answers.call("CrosspromoAdsJni.isAutoShow");
        return Answers.bool("CrosspromoAdsJni.isAutoShow");
    }

    public boolean isPreloaded() {
        Answers.call("CrosspromoAdsJni.isPreloaded");
        return Answers.bool("CrosspromoAdsJni.isPreloaded");
    }

    public void setDebugMode(boolean debug) {
        Answers.call("CrosspromoAdsJni.setDebugMode", debug);
    }

    public native void nativeInit();
    public native void nativeOnCrosspromoLoaded();
    public native void nativeOnCrosspromoFailed(String error);
    public native void nativeOnCrosspromoClicked();
    public native void nativeOnCrosspromoExpanded();
    public native void nativeOnCrosspromoCollapsed();
}
