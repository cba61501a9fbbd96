package com.common.android.analyticscenter;

import java.util.HashMap;

import standin.support.Answers;
import standin.support.NativeLib;

/**
 * Stand-in of the app's analytics centre: records every call (standin.support.Calls)
 * and answers as standin.support.Answers says.
 */
public class AnalyticsCenterJni {
    static {
        NativeLib.load();
    }

    public static AnalyticsCenterJni INSTANCE;

    public AnalyticsCenterJni() {}

    /** Makes the instance and registers it with the native side, on the calling thread. */
    public static void register() {
        INSTANCE = new AnalyticsCenterJni();
        INSTANCE.nativeInit();
    }

    public static void unregister() {
        INSTANCE = null;
    }

    public void sendEvent(String event, String value) {
        Answers.call("AnalyticsCenterJni.sendEvent", event, value);
    }

    public void sendEvent(String event, HashMap<String, String> values) {
        Answers.call("AnalyticsCenterJni.sendEvent", event, values);
    }

    public void sendEvent(String category, String action, String label, long value) {
        Answers.call("AnalyticsCenterJni.sendEvent", category, action, label, value);
    }

    public void sendScreenEvent(String screen) {
        Answers.call("AnalyticsCenterJni.sendScreenEvent", screen);
    }

    public void setDebugMode(boolean debug) {
        Answers.call("AnalyticsCenterJni.setDebugMode", debug);
    }

    public void endSession() {
        Answers.call("AnalyticsCenterJni.endSession");
    }

    public boolean getDebugMode() {
        Answers.call("AnalyticsCenterJni.getDebugMode");
        return Answers.bool("AnalyticsCenterJni.getDebugMode");
    }

    public native void nativeInit();
}
