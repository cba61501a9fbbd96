package standin.variants;

import standin.support.Answers;

/**
 * Variant of BannerAdsJni without setVisible, for the bridges' missing-method paths.
 * It has no natives: C++ creates one and hands it to the bridge's init.
 */
public class BannerNoSetVisible {
    public BannerNoSetVisible() {}

    public void preload() {
        Answers.call("BannerNoSetVisible.preload");
    }

    public void setAutoShow(boolean autoShow) {
        Answers.call("BannerNoSetVisible.setAutoShow", autoShow);
    }

    public void show() {
        Answers.call("BannerNoSetVisible.show");
    }

    public boolean isAutoShow() {
        Answers.call("BannerNoSetVisible.isAutoShow");
        return Answers.bool("BannerNoSetVisible.isAutoShow");
    }

    public void remove() {
        Answers.call("BannerNoSetVisible.remove");
    }

    public void setDebugMode(boolean debug) {
        Answers.call("BannerNoSetVisible.setDebugMode", debug);
    }

    public void setLayout(int layout) {
        Answers.call("BannerNoSetVisible.setLayout", layout);
    }

    public int getAdViewWidth() {
        Answers.call("BannerNoSetVisible.getAdViewWidth");
        return Answers.integer("BannerNoSetVisible.getAdViewWidth");
    }

    public int getAdViewHeight() {
        Answers.call("BannerNoSetVisible.getAdViewHeight");
        return Answers.integer("BannerNoSetVisible.getAdViewHeight");
    }
}
