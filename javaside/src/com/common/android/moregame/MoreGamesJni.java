package com.common.android.moregame;

import java.util.HashMap;
import java.util.ArrayList;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's more-games page and its icons: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class MoreGamesJni {
    static {
        NativeLib.load();
    }

    public static MoreGamesJni INSTANCE;

    public MoreGamesJni() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new MoreGamesJni();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        INSTANCE = null;
    }

    public void init() {
        Answers.call("MoreGamesJni.init");
    }

    public void refreshIcons() {
        Answers.call("MoreGamesJni.refreshIcons");
    }

    public void show(int type, HashMap<String, String> values) {
        Answers.call("MoreGamesJni.show", type, values);
    }

    public ArrayList<String> getIconsPath() {
        Answers.call("MoreGamesJni.getIconsPath");
        return Answers.list("MoreGamesJni.getIconsPath");
    }

    public String getButtonImagePath() {
        Answers.call("MoreGamesJni.getButtonImagePath");
        return Answers.string("MoreGamesJni.getButtonImagePath");
    }

    public String getDefaultAppIconPath() {
        Answers.call("MoreGamesJni.getDefaultAppIconPath");
        return Answers.string("MoreGamesJni.getDefaultAppIconPath");
    }

    public String getFirstAppIconPath() {
        Answers.call("MoreGamesJni.getFirstAppIconPath");
        return Answers.string("MoreGamesJni.getFirstAppIconPath");
    }

    public String getSmallButtonImagePath() {
        Answers.call("MoreGamesJni.getSmallButtonImagePath");
        return Answers.string("MoreGamesJni.getSmallButtonImagePath");
    }

    public native void nativeInit();
    public native void nativeMoreGamesIconDownloaded();
}
