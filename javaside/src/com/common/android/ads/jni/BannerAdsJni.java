package com.common.android.ads.jni;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's banner ad object: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class BannerAdsJni {
    static {
        NativeLib.load();
    }

    public static BannerAdsJni INSTANCE;

    public BannerAdsJni() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new BannerAdsJni();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        INSTANCE = null;
    }

    public void preload() {
        Answers.call("BannerAdsJni.preload");
    }

    public void setAutoShow(boolean autoShow) {
        Answers.call("BannerAdsJni.setAutoShow", autoShow);
    }

    public void show() {
        Answers.call("BannerAdsJni.show");
    }

    public boolean isAutoShow() {
        Answers.call("BannerAdsJni.isAutoShow");
        return Answers.bool("BannerAdsJni.isAutoShow");
    }

    public void setVisible(boolean visible) {
        Answers.call("BannerAdsJni.setVisible", visible);
    }

    public void remove() {
        Answers.call("BannerAdsJni.remove");
    }

    public void setDebugMode(boolean debug) {
        Answers.call("BannerAdsJni.setDebugMode", debug);
    }

    public void setLayout(int layout) {
        Answers.call("BannerAdsJni.setLayout", layout);
    }

    public int getAdViewWidth() {
        Answers.call("BannerAdsJni.getAdViewWidth");
        return Answers.integer("BannerAdsJni.getAdViewWidth");
    }

    public int getAdViewHeight() {
        Answers.call("BannerAdsJni.getAdViewHeight");
        return Answers.integer("BannerAdsJni.getAdViewHeight");
    }

    public native void nativeInit();
    public native void nativeOnBannerLoaded();
    public native void nativeOnBannerFailed(String error);
    public native void nativeOnBannerClicked();
    public native void nativeOnBannerExpanded();
    public native void nativeOnBannerCollapsed();
}
