/*
 * Wraps the POSIX file calls for the favourites store. is_dir and is_file examine the path itself
 * with lstat, and createDirectory and removeDir build on them, so a link is never taken for the
 * folder or file it points to. The storage root comes from the override when one is set, otherwise
 * from the platform.
 */
#include "dish/FileUtility.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "services/QLMInternalLibManager.h"

namespace {
std::string& storageOverride() {
    // Built on first call, so it is ready whatever order static objects start in.
    static std::string root;
    return root;
}

bool isDotEntry(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}
}  // namespace

bool FileUtility::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    // EEXIST is also reported for a file or a link of that name, hence the second test.
    return errno == EEXIST && is_dir(path);
}

std::string FileUtility::getFileDirectory(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "/a/b.png" gives "/a", while "/a" and "a/b" come back whole.
    if (slash == std::string::npos || slash < 2) return path;
    return path.substr(0, slash);
}

bool FileUtility::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool FileUtility::createFile(const std::string& path) {
    if (path.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::string FileUtility::getStoragePath() {
    if (!storageOverride().empty()) return storageOverride();
    return QLMInternalLibManager::getInstance()->getSDCardPath();
}

void FileUtility::setStoragePathOverride(const std::string& root) {
    storageOverride() = root;
}

bool FileUtility::removeDir(const std::string& path) {
    if (is_file(path)) {
        ::unlink(path.c_str());
        return true;
    }
    // A missing path, a link or a special file leaves nothing to empty and counts as success.
    if (!is_dir(path)) return true;
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return false;
    bool listed = true;
    while (const dirent* entry = ::readdir(dir)) {
        // Following "." or ".." would recurse without end or climb out of the folder.
        if (isDotEntry(entry->d_name)) continue;
        const std::string child = get_file_path(path, entry->d_name);
        if (is_dir(child)) {
            // The recursive call stands first so that it still runs after an earlier folder failed
            // to list.
            listed = removeDir(child) && listed;
            ::rmdir(child.c_str());
        } else if (is_file(child)) {
            ::unlink(child.c_str());
        }
    }
    ::closedir(dir);
    return listed;
}

std::string FileUtility::get_file_path(const std::string& folder, const std::string& name) {
    // An empty folder gives "/name", a path at the file system's root.
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool FileUtility::is_dir(const std::string& path) {
    struct stat st;
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtility::is_file(const std::string& path) {
    struct stat st;
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
