package com.common.android.promoflash;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's promotional news pop-up: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class Promoflash {
    static {
        NativeLib.load();
    }

    public static Promoflash INSTANCE;

    public Promoflash() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new Promoflash();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        if (INSTANCE != null) INSTANCE.nativeDestroy();
        INSTANCE = null;
    }

    public void doPromoflash_always() {
        Answers.call("Promoflash.doPromoflash_always");
    }

    public native void nativeInit();
    public native void nativeDestroy();
}
