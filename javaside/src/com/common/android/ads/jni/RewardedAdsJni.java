package com.common.android.ads.jni;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's rewarded ad object: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class RewardedAdsJni {
    static {
        NativeLib.load();
    }

    public static RewardedAdsJni INSTANCE;

    public RewardedAdsJni() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new RewardedAdsJni();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        INSTANCE = null;
    }

    public void preload() {
        Answers.call("RewardedAdsJni.preload");
    }

    public void setAutoShow(boolean autoShow) {
        Answers.call("RewardedAdsJni.setAutoShow", autoShow);
    }

    public boolean show() {
        Answers.call("RewardedAdsJni.show");
        return Answers.bool("RewardedAdsJni.show");
    }

    public boolean isAutoShow() {
        Answers.call("RewardedAdsJni.isAutoShow");
        return Answers.bool("RewardedAdsJni.isAutoShow");
    }

    public boolean isPreloaded() {
        Answers.call("RewardedAdsJni.isPreloaded");
        return Answers.bool("RewardedAdsJni.isPreloaded");
    }

    public void setDebugMode(boolean debug) {
        Answers.call("RewardedAdsJni.setDebugMode", debug);
    }

    public native void nativeInit();
    public native void nativeOnRewardedLoaded();
    public native void nativeOnRewardedFailed(String error);
    public native void nativeOnRewardedClicked();
    public native void nativeOnRewardedExpanded();
    public native void nativeOnRewardedCollapsed();
    public native void nativeOnRewarded(String item, int amount, boolean completed);
}
