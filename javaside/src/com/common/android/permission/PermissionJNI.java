package com.common.android.permission;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's runtime permission requester: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class PermissionJNI {
    static {
        NativeLib.load();
    }

    public static PermissionJNI INSTANCE;

    public PermissionJNI() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new PermissionJNI();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        INSTANCE = null;
    }

    public void requestRuntimePermissions(int requestCode, long permissions) {
        Answers.call("PermissionJNI.requestRuntimePermissions", requestCode, permissions);
    }

    public native void nativeInit();
    public native void nativeNotifyGranted(int requestCode, boolean granted);
}
