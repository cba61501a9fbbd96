#pragma once
// Static helpers over the device file system for the favourites store: one
// folder level, file tests that never follow symbolic links, path joins, the
// emptying of a folder tree, and the storage root the platform reports.

#include <string>

class FileUtility {
  public:
    FileUtility() = delete;

    /// Makes one folder (not its parents), mode 0755 under the process's
    /// file-creation mask; true when it was made or a folder is already there.
    static bool createDirectory(const std::string& path);
    /// The text before the last "/" when that stands at index 2 or later;
    /// otherwise the path unchanged ("" stays "").
    static std::string getFileDirectory(const std::string& path);
    /// False for ""; else whether the file opens for reading.
    static bool isFileExist(const std::string& path);
    /// False for ""; else creates (or cuts to empty) the file; true when it opened.
    static bool createFile(const std::string& path);
    /// The external storage root as the platform reports it ("" when unknown),
    /// or the root a host without a Java side gave to setStoragePathOverride.
    static std::string getStoragePath();
    /// Hosts without a Java side (desktop, tests) name the storage root here;
    /// "" goes back to asking the platform.
    static void setStoragePathOverride(const std::string& root);
    /// A regular file: removed. A folder: emptied (nested folders emptied and
    /// removed), the folder itself kept; symbolic links and special files are
    /// left in place and never followed. False only when a folder cannot be listed.
    static bool removeDir(const std::string& path);
    /// folder, then "/" unless the folder already ends with one, then name.
    static std::string get_file_path(const std::string& folder, const std::string& name);
    /// The path itself (a link is not followed) is a folder.
    static bool is_dir(const std::string& path);
    /// The path itself (a link is not followed) is a regular file.
    static bool is_file(const std::string& path);
};
