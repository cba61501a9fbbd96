package standin.variants;

import standin.support.Answers;

/**
 * Variant of SystemFunction without isRate, for the bridges' missing-method paths.
 * It has no natives: C++ creates one and hands it to the bridge's init.
 */
public class SystemFunctionNoIsRate {
    public SystemFunctionNoIsRate() {}

    public void popAlertDialog(String message) {
        Answers.call("SystemFunctionNoIsRate.popAlertDialog", message);
    }

    public void makeToast(String message) {
        Answers.call("SystemFunctionNoIsRate.makeToast", message);
    }

    public void refreshDCIM(String path) {
        Answers.call("SystemFunctionNoIsRate.refreshDCIM", path);
    }

    public int listAssetFiles(String folder) {
        Answers.call("SystemFunctionNoIsRate.listAssetFiles", folder);
        return Answers.integer("SystemFunctionNoIsRate.listAssetFiles");
    }

    public String getSdCardPath() {
        Answers.call("SystemFunctionNoIsRate.getSdCardPath");
        return Answers.string("SystemFunctionNoIsRate.getSdCardPath");
    }

    public boolean checkNetworkAvailable() {
        Answers.call("SystemFunctionNoIsRate.checkNetworkAvailable");
        return Answers.bool("SystemFunctionNoIsRate.checkNetworkAvailable");
    }

    public boolean isTablet() {
        Answers.call("SystemFunctionNoIsRate.isTablet");
        return Answers.bool("SystemFunctionNoIsRate.isTablet");
    }

    public float densityScale() {
        Answers.call("SystemFunctionNoIsRate.densityScale");
        return Answers.real("SystemFunctionNoIsRate.densityScale", 1.0f);
    }

    public void rateUs() {
        Answers.call("SystemFunctionNoIsRate.rateUs");
    }

    public void sendMailByIntent(String subject, String body) {
        Answers.call("SystemFunctionNoIsRate.sendMailByIntent", subject, body);
    }

    public void sendEmailAndFilePic(String subject, String body, String file) {
        Answers.call("SystemFunctionNoIsRate.sendEmailAndFilePic", subject, body, file);
    }

    public void endSession() {
        Answers.call("SystemFunctionNoIsRate.endSession");
    }
}
