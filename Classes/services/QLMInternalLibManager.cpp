/*
 * Forwards device requests to the JNI bridges and does the album file work itself with plain file
 * calls. Saving runs from saveToAlbum, which gets the root from Java, to saveImageToAlbum, which
 * makes the folder, finds a free name, writes, reports and then announces the file.
 * clearStaleTemporaries works on the same folder and recognises the pictures by the name format
 * that saving uses, so albumFileName, the collision suffix and isAlbumFileName must change
 * together.
 */
#include "QLMInternalLibManager.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <regex>

#include "android/MoreGamesJNI.h"
#include "android/PromoflashJNI.h"
#include "android/SystemFunctionJNI.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

QLMInternalLibManager* QLMInternalLibManager::getInstance() {
    static QLMInternalLibManager* instance = new QLMInternalLibManager;
    return instance;
}

void QLMInternalLibManager::popAlertDialog(const char* message) {
    SystemFunctionJNI::getInstance()->popAlertDialog(message);
}
bool QLMInternalLibManager::checkNetworkAvailable() {
    return SystemFunctionJNI::getInstance()->checkNetworkAvailable();
}
bool QLMInternalLibManager::isTablet() {
    return SystemFunctionJNI::getInstance()->isTablet();
}
void QLMInternalLibManager::rateUs() {
    SystemFunctionJNI::getInstance()->rateUs();
}
void QLMInternalLibManager::sendEmail(const char* subject, const char* body) {
    SystemFunctionJNI::getInstance()->sendEmail(subject, body);
}
void QLMInternalLibManager::sendEmailAndFilePic(const char* subject, const char* body, const char* file) {
    SystemFunctionJNI::getInstance()->sendEmailAndFilePic(subject, body, file);
}
void QLMInternalLibManager::endSession() {
    SystemFunctionJNI::getInstance()->endSession();
}
bool QLMInternalLibManager::hasRated() {
    return SystemFunctionJNI::getInstance()->isRate();
}

void QLMInternalLibManager::showMoreGames() {
    MoreGamesJNI::getInstance()->show(1, nullptr);
}
void QLMInternalLibManager::doPromoflash() {
    PromoflashJNI::getInstance()->doPromoflash();
}
std::string QLMInternalLibManager::getSDCardPath() {
    return SystemFunctionJNI::getInstance()->getSdCardPath();
}
void QLMInternalLibManager::refreshDCIM(const std::string& path) {
    SystemFunctionJNI::getInstance()->refreshDCIM(path);
}

bool QLMInternalLibManager::createDirectory(const char* path) {
    if (::mkdir(path, 0755) == 0) return true;
    struct stat st;
    // EEXIST also comes back when a plain file has the name, hence the directory check. errno is
    // read first, before stat can overwrite it. A missing parent gives false.
    return errno == EEXIST && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

std::string QLMInternalLibManager::albumFileName(const std::tm& local) {
    char name[100] = {};
    // tm_year counts from 1900 and tm_mon from 0: 124, 0 and 5 become "2024-01-05". The zero
    // padding makes names sort by time.
    std::snprintf(name, sizeof name, "%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return name;
}

bool QLMInternalLibManager::isAlbumFileName(const std::string& name) {
    // albumFileName's text, then the collision suffix when there is one.
    static const std::regex pattern(R"(-?\d+-\d\d-\d\d \d\d:\d\d:\d\d(-\d+)?\.jpg)");
    // The whole name must match, so "photo.jpg" or a date with a one-digit month is not taken for
    // a saved picture.
    return std::regex_match(name, pattern);
}

int QLMInternalLibManager::clearStaleTemporaries(const std::string& root, const std::string& album) {
    // Same root rule as in saveImageToAlbum; the empty test comes first because front() needs a
    // character.
    if (root.empty() || root.front() != '/') return 0;
    return engine::FileUtils::getInstance().removeStaleTemporaries(root + "/" + album, isAlbumFileName);
}

void QLMInternalLibManager::saveToAlbum(engine::Image* image, SaveCallback callback, std::string album) {
    // The root and the gallery refresh, the two parts that need Java, are handed in, so the rest
    // depends only on the file system.
    saveImageToAlbum(image, callback, getSDCardPath(), album,
                     [this](const std::string& path) { refreshDCIM(path); });
}

void QLMInternalLibManager::saveImageToAlbum(engine::Image* image, const SaveCallback& callback,
                                             const std::string& root, const std::string& album,
                                             const std::function<void(const std::string&)>& announce) {
    auto report = [&](bool saved) {
        // Calling an empty std::function is an error, so a caller without a callback is skipped
        // here.
        if (callback) callback(saved);
    };
    // A root Java did not report (or a relative one) would put the album at the file-system
    // root or under the working folder: refuse instead of writing there.
    if (root.empty() || root.front() != '/') {
        engine::log("saveToAlbum: no absolute storage root, nothing saved");
        report(false);
        return;
    }
    const std::string directory = root + "/" + album;
    // Makes the album level only; the storage root must already exist.
    getInstance()->createDirectory(directory.c_str());

    // Two saves within one second get distinct names instead of overwriting.
    const std::string base = directory + "/" + albumFileName(engine::platform::localTime());
    std::string path = base + ".jpg";
    // The suffix goes before the extension: with "X.jpg" and "X-1.jpg" taken, the loop stops at
    // "X-2.jpg".
    for (int n = 1; exists(path); ++n) path = base + "-" + std::to_string(n) + ".jpg";

    // A null image reports false without a write. The callback has returned before the
    // announcement is made.
    report(image && image->save(path, false));
    announce(path);
}
