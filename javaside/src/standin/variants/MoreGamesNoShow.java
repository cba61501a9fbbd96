package standin.variants;

import java.util.ArrayList;

import standin.support.Answers;

/**
 * Variant of MoreGamesJni without show, for the bridges' missing-method paths.
 * It has no natives: C++ creates one and hands it to the bridge's init.
 */
public class MoreGamesNoShow {
    public MoreGamesNoShow() {}

    public void init() {
        Answers.call("MoreGamesNoShow.init");
    }

    public void refreshIcons() {
        Answers.call("MoreGamesNoShow.refreshIcons");
    }

    public ArrayList<String> getIconsPath() {
        Answers.call("MoreGamesNoShow.getIconsPath");
        return Answers.list("MoreGamesNoShow.getIconsPath");
    }

    public String getButtonImagePath() {
        Answers.call("MoreGamesNoShow.getButtonImagePath");
        return Answers.string("MoreGamesNoShow.getButtonImagePath");
    }

    public String getDefaultAppIconPath() {
        Answers.call("MoreGamesNoShow.getDefaultAppIconPath");
        return Answers.string("MoreGamesNoShow.getDefaultAppIconPath");
    }

    public String getFirstAppIconPath() {
        Answers.call("MoreGamesNoShow.getFirstAppIconPath");
        return Answers.string("MoreGamesNoShow.getFirstAppIconPath");
    }

    public String getSmallButtonImagePath() {
        Answers.call("MoreGamesNoShow.getSmallButtonImagePath");
        return Answers.string("MoreGamesNoShow.getSmallButtonImagePath");
    }
}
