/*
 * Wraps std::filesystem, stdio and the Java-backed managers in calls that take C strings and
 * report failure by their result; most accept a null path.
 */
#include "QLMFileUtility.h"

#include <cstdio>
#include <filesystem>

#include "QLMInternalLibManager.h"
#include "services/android/SystemFunctionJNI.h"

namespace fs = std::filesystem;

namespace {
fs::file_type linkType(const char* path) {
    std::error_code ec;
    // symlink_status looks at the link itself, and the error_code form does not throw; a failed
    // lookup matches neither type below.
    return path ? fs::symlink_status(path, ec).type() : fs::file_type::not_found;
}
}  // namespace

bool QLMFileUtility::createDirectory(const char* path) {
    return path && QLMInternalLibManager::getInstance()->createDirectory(path);
}

std::string QLMFileUtility::getFileDirectory(const char* path) {
    const std::string text = path ? path : "";
    // "/a/b.png" gives "/a", while "/b.png" gives "", the same as a bare name.
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? std::string() : text.substr(0, slash);
}

bool QLMFileUtility::isFileExist(const char* path) {
    std::error_code ec;
    // Follows links, unlike is_dir and is_file, and is true for directories too.
    return path && fs::exists(path, ec);
}

bool QLMFileUtility::createFile(const char* path) {
    if (!path) return false;
    std::FILE* file = std::fopen(path, "ab");  // append: an existing file keeps its content
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::string QLMFileUtility::getStoragePath() {
    return QLMInternalLibManager::getInstance()->getSDCardPath();
}

bool QLMFileUtility::removeDir(const char* path) {
    // Refuses null, a missing path, a plain file and a link to a directory, so the recursive
    // removal starts only at a real directory.
    if (!is_dir(path)) return false;
    std::error_code ec;
    fs::remove_all(path, ec);
    return !ec;
}

void QLMFileUtility::get_file_path(const char* dir, const char* name, std::string& out) {
    out = std::string(dir ? dir : "") + "/" + (name ? name : "");
}

bool QLMFileUtility::is_dir(const char* path) {
    return linkType(path) == fs::file_type::directory;
}

bool QLMFileUtility::is_file(const char* path) {
    return linkType(path) == fs::file_type::regular;
}

int QLMFileUtility::getImgFileCount(const char* folder) {
    return SystemFunctionJNI::getInstance()->listAssetFiles(folder);
}
