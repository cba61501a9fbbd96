package com.common.android.system;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's system functions (storage path, album refresh, alerts, toasts): records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class SystemFunction {
    static {
        NativeLib.load();
    }

    public static SystemFunction INSTANCE;

    public SystemFunction() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new SystemFunction();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        if (INSTANCE != null) INSTANCE.nativeDestroy();
        INSTANCE = null;
    }

    public void popAlertDialog(String message) {
        Answers.call("SystemFunction.popAlertDialog", message);
    }

    public void makeToast(String message) {
        Answers.call("SystemFunction.makeToast", message);
    }

    public void refreshDCIM(String path) {
        Answers.call("SystemFunction.refreshDCIM", path);
    }

    public int listAssetFiles(String folder) {
        Answers.call("SystemFunction.listAssetFiles", folder);
        return Answers.integer("SystemFunction.listAssetFiles");
    }

    public String getSdCardPath() {
        Answers.call("SystemFunction.getSdCardPath");
        return Answers.string("SystemFunction.getSdCardPath");
    }

    public boolean checkNetworkAvailable() {
        Answers.call("SystemFunction.checkNetworkAvailable");
        return Answers.bool("SystemFunction.checkNetworkAvailable");
    }

    public boolean isTablet() {
        Answers.call("SystemFunction.isTablet");
        return Answers.bool("SystemFunction.isTablet");
    }

    public float densityScale() {
        Answers.call("SystemFunction.densityScale");
        return Answers.real("SystemFunction.densityScale", 1.0f);
    }

    public void rateUs() {
        Answers.call("SystemFunction.rateUs");
    }

    public void sendMailByIntent(String subject, String body) {
        Answers.call("SystemFunction.sendMailByIntent", subject, body);
    }

    public void sendEmailAndFilePic(String subject, String body, String file) {
        Answers.call("SystemFunction.sendEmailAndFilePic", subject, body, file);
    }

    public void endSession() {
        Answers.call("SystemFunction.endSession");
    }

    public boolean isRate() {
        Answers.call("SystemFunction.isRate");
        return Answers.bool("SystemFunction.isRate");
    }

    public native void nativeInit();
    public native void nativeDestroy();
}
