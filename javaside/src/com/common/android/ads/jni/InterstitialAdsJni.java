package com.common.android.ads.jni;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's interstitial ad object: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class InterstitialAdsJni {
    static {
        NativeLib.load();
    }

    public static InterstitialAdsJni INSTANCE;

    public InterstitialAdsJni() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new InterstitialAdsJni();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        INSTANCE = null;
    }

    public void preload() {
        Answers.call("InterstitialAdsJni.preload");
    }

    public void setAutoShow(boolean autoShow) {
        Answers.call("InterstitialAdsJni.setAutoShow", autoShow);
    }

    public boolean show() {
        Answers.call("InterstitialAdsJni.show");
        return Answers.bool("InterstitialAdsJni.show");
    }

    public boolean isAutoShow() {
        Answers.call("InterstitialAdsJni.isAutoShow");
        return Answers.bool("InterstitialAdsJni.isAutoShow");
    }

    public boolean isPreloaded() {
        Answers.call("InterstitialAdsJni.isPreloaded");
        return Answers.bool("InterstitialAdsJni.isPreloaded");
    }

    public void setDebugMode(boolean debug) {
        Answers.call("InterstitialAdsJni.setDebugMode", debug);
    }

    public native void nativeInit();
    public native void nativeOnInterstitialLoaded();
    public native void nativeOnInterstitialFailed(String error);
    public native void nativeOnInterstitialClicked();
    public native void nativeOnInterstitialExpanded();
    public native void nativeOnInterstitialCollapsed();
}
