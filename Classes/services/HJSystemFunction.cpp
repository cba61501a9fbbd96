/*
 * Passes requests for system services, such as mail, dialogs, rating and network state, on to the
 * shared SystemFunctionManager with their arguments unchanged. Saving a picture has logic of its
 * own: saveToAlbum gets the storage root from the bridge, then saveImageToFolder creates the album
 * folder, picks an unused file name and writes the image. The outcome is reported through the
 * callback.
 */
#include "HJSystemFunction.h"

#include <filesystem>

#include "QLMInternalLibManager.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/render/Image.h"
#include "services/android/SystemFunctionManager.h"

namespace {
SystemFunctionManager* bridge() {
    return SystemFunctionManager::getInstance();
}
}  // namespace

void HJSystemFunction::sendEmail(const char* subject, const char* body) {
    bridge()->sendEmail(subject, body);
}
void HJSystemFunction::popAlertDialog(const char* message) {
    bridge()->popAlertDialog(message);
}
bool HJSystemFunction::checkNetworkAvailable() {
    return bridge()->checkNetworkAvailable();
}
bool HJSystemFunction::isTablet() {
    return bridge()->isTabletAvailable();
}
void HJSystemFunction::showMoreGame() {
    bridge()->showMoreGame();
}
void HJSystemFunction::showPrivacy() {}
void HJSystemFunction::showPromoflash(PromoflashMode) {
    engine::log("%s", "virtual void HJSystemFunction::showPromoflash(PromoflashMode)");
    bridge()->doPromoflash();
}
void HJSystemFunction::endSession() {
    engine::log("%s", "virtual void HJSystemFunction::endSession()");
    bridge()->endSession();
}
void HJSystemFunction::makeToast(const char* message) {
    bridge()->makeToast(message);
}
void HJSystemFunction::refreshDCIM(const char* path) {
    engine::log("%s", "virtual void HJSystemFunction::refreshDCIM(const char*)");
    bridge()->refreshDCIM(path);
}
void HJSystemFunction::rating() {
    bridge()->rating();
}
void HJSystemFunction::go2MarketDetail(const char* packageName) {
    bridge()->go2MarketDetail(packageName);
}
void HJSystemFunction::contactUs() {
    bridge()->contactUs();
}
void HJSystemFunction::sendEmailAndAssetPic(const char* subject, const char* body, const char* asset) {
    bridge()->sendEmailAndAssetPic(subject, body, asset);
}
void HJSystemFunction::sendEmailAndFilePic(const char* subject, const char* body, const char* file) {
    bridge()->sendEmailAndFilePic(subject, body, file);
}
float HJSystemFunction::densityScale() {
    return bridge()->densityScale();
}
void HJSystemFunction::rateUs() {
    bridge()->rateUs();
}

std::string HJSystemFunction::getSDCardPath() {
    return bridge()->getSdCardPath();
}

// The path returned by saveImageToFolder is dropped, so the callback is how the caller learns the
// result.
void HJSystemFunction::saveToAlbum(engine::Image* image, SaveCallback callback, std::string album) {
    saveImageToFolder(image, callback, getSDCardPath(), album);
}

std::string HJSystemFunction::saveImageToFolder(engine::Image* image, const SaveCallback& callback,
                                                const std::string& root, const std::string& album) {
    // Each way out calls this once, before the function returns, and an empty callback is allowed.
    auto report = [&](bool saved) {
        if (callback) callback(saved);
    };
    // Without an absolute root the album would land at the file-system root or the working folder.
    if (root.empty() || root.front() != '/') {
        engine::log("saveToAlbum: no absolute storage root, nothing saved");
        report(false);
        return {};
    }
    const std::string directory = root + "/" + album;
    QLMInternalLibManager::getInstance()->createDirectory(directory.c_str());

    const engine::platform::WallTime now = engine::platform::wallClock();
    // The name is the wall time in milliseconds: 12 s and 345678 microseconds give 12000 + 345, so
    // the file is 12345.jpg.
    const std::string base = directory + "/" + std::to_string(now.seconds * 1000 + now.microseconds / 1000);
    std::string path = base + ".jpg";
    // With an error code, exists() does not throw; a failed query counts as "not there", which
    // ends the search and leaves the verdict to save.
    std::error_code ec;
    // Two pictures saved within the same millisecond would share a name. If 12345.jpg is taken,
    // 12345-1.jpg is tried, then 12345-2.jpg, so an existing picture found here is not
    // overwritten.
    for (int n = 1; std::filesystem::exists(path, ec); ++n) path = base + "-" + std::to_string(n) + ".jpg";
    engine::log("path ======= %s", path.c_str());
    // A null image skips the write and counts as not saved, giving false to the callback and an
    // empty path to the caller.
    const bool saved = image && image->save(path, false);
    report(saved);
    return saved ? path : std::string();
}
