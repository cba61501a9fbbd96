package com.common.android.jni;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's second system-functions object: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class VNSystemFunction {
    static {
        NativeLib.load();
    }

    public static VNSystemFunction INSTANCE;

    public VNSystemFunction() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new VNSystemFunction();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        if (INSTANCE != null) INSTANCE.nativeDestroy();
        INSTANCE = null;
    }

    public void sendMailByIntent(String subject, String body) {
        Answers.call("VNSystemFunction.sendMailByIntent", subject, body);
    }

    public void popAlertDialog(String message) {
        Answers.call("VNSystemFunction.popAlertDialog", message);
    }

    public int getScreenRotation() {
        Answers.call("VNSystemFunction.getScreenRotation");
        return Answers.integer("VNSystemFunction.getScreenRotation");
    }

    public void makeToast(String message) {
        Answers.call("VNSystemFunction.makeToast", message);
    }

    public void showMoreGame() {
        Answers.call("VNSystemFunction.showMoreGame");
    }

    public void go2MarketDetail(String packageName) {
        Answers.call("VNSystemFunction.go2MarketDetail", packageName);
    }

    public void rating() {
        Answers.call("VNSystemFunction.rating");
    }

    public void contactUs() {
        Answers.call("VNSystemFunction.contactUs");
    }

    public void sendEmailAndAssetPic(String subject, String body, String asset) {
        Answers.call("VNSystemFunction.sendEmailAndAssetPic", subject, body, asset);
    }

    public void sendEmailAndFilePic(String subject, String body, String file) {
        Answers.call("VNSystemFunction.sendEmailAndFilePic", subject, body, file);
    }

    public String getSdCardPath() {
        Answers.call("VNSystemFunction.getSdCardPath");
        return Answers.string("VNSystemFunction.getSdCardPath");
    }

    public boolean checkNetworkAvailable() {
        Answers.call("VNSystemFunction.checkNetworkAvailable");
        return Answers.bool("VNSystemFunction.checkNetworkAvailable");
    }

    public boolean isTabletAvailable() {
        Answers.call("VNSystemFunction.isTabletAvailable");
        return Answers.bool("VNSystemFunction.isTabletAvailable");
    }

    public float densityScale() {
        Answers.call("VNSystemFunction.densityScale");
        return Answers.real("VNSystemFunction.densityScale", 1.0f);
    }

    public void promoflash() {
        Answers.call("VNSystemFunction.promoflash");
    }

    public void endSession() {
        Answers.call("VNSystemFunction.endSession");
    }

    public void refreshDCIM(String path) {
        Answers.call("VNSystemFunction.refreshDCIM", path);
    }

    public native void nativeInit();
    public native void nativeDestroy();
}
