package standin.variants;

import standin.support.Answers;

/**
 * Variant of InterstitialAdsJni whose show returns nothing (show ()V), so the
 * bridge finds no show ()Z. It has no natives: C++ creates one and hands it to the
 * bridge's init.
 */
public class InterstitialShowVoid {
    public InterstitialShowVoid() {}

    public void preload() {
        Answers.call("InterstitialShowVoid.preload");
    }

    public void setAutoShow(boolean autoShow) {
        Answers.call("InterstitialShowVoid.setAutoShow", autoShow);
    }

    public void show() {
        Answers.call("InterstitialShowVoid.show");
    }

    public boolean isAutoShow() {
        Answers.call("InterstitialShowVoid.isAutoShow");
        return Answers.bool("InterstitialShowVoid.isAutoShow");
    }

    public boolean isPreloaded() {
        Answers.call("InterstitialShowVoid.isPreloaded");
        return Answers.bool("InterstitialShowVoid.isPreloaded");
    }

    public void setDebugMode(boolean debug) {
        Answers.call("InterstitialShowVoid.setDebugMode", debug);
    }
}
