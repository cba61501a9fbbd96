package standin.variants;

import standin.support.Answers;

/**
 * Variant of VNSystemFunction without promoflash, for the second system-function
 * bridge's missing-method path. It has no natives: C++ creates one and hands it
 * to the bridge's init.
 */
public class VNSystemFunctionNoPromoflash {
    public VNSystemFunctionNoPromoflash() {}

    public void sendMailByIntent(String subject, String body) {
        Answers.call("VNSystemFunctionNoPromoflash.sendMailByIntent", subject, body);
    }

    public void popAlertDialog(String message) {
        Answers.call("VNSystemFunctionNoPromoflash.popAlertDialog", message);
    }

    public int getScreenRotation() {
        Answers.call("VNSystemFunctionNoPromoflash.getScreenRotation");
        return Answers.integer("VNSystemFunctionNoPromoflash.getScreenRotation");
    }

    public void makeToast(String message) {
        Answers.call("VNSystemFunctionNoPromoflash.makeToast", message);
    }

    public void showMoreGame() {
        Answers.call("VNSystemFunctionNoPromoflash.showMoreGame");
    }

    public void go2MarketDetail(String packageName) {
        Answers.call("VNSystemFunctionNoPromoflash.go2MarketDetail", packageName);
    }

    public void rating() {
        Answers.call("VNSystemFunctionNoPromoflash.rating");
    }

    public void contactUs() {
        Answers.call("VNSystemFunctionNoPromoflash.contactUs");
    }

    public void sendEmailAndAssetPic(String subject, String body, String asset) {
        Answers.call("VNSystemFunctionNoPromoflash.sendEmailAndAssetPic", subject, body, asset);
    }

    public void sendEmailAndFilePic(String subject, String body, String file) {
        Answers.call("VNSystemFunctionNoPromoflash.sendEmailAndFilePic", subject, body, file);
    }

    public String getSdCardPath() {
        Answers.call("VNSystemFunctionNoPromoflash.getSdCardPath");
        return Answers.string("VNSystemFunctionNoPromoflash.getSdCardPath");
    }

    public boolean checkNetworkAvailable() {
        Answers.call("VNSystemFunctionNoPromoflash.checkNetworkAvailable");
        return Answers.bool("VNSystemFunctionNoPromoflash.checkNetworkAvailable");
    }

    public boolean isTabletAvailable() {
        Answers.call("VNSystemFunctionNoPromoflash.isTabletAvailable");
        return Answers.bool("VNSystemFunctionNoPromoflash.isTabletAvailable");
    }

    public float densityScale() {
        Answers.call("VNSystemFunctionNoPromoflash.densityScale");
        return Answers.real("VNSystemFunctionNoPromoflash.densityScale", 1.0f);
    }

    public void endSession() {
        Answers.call("VNSystemFunctionNoPromoflash.endSession");
    }

    public void refreshDCIM(String path) {
        Answers.call("VNSystemFunctionNoPromoflash.refreshDCIM", path);
    }
}
