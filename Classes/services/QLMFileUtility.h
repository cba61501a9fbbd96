#pragma once
// File helpers over paths of the device's storage. Nothing in the game calls
// them yet.

#include <string>

class QLMFileUtility {
  public:
    /// One directory level, mode 0755; true when it exists afterwards.
    static bool createDirectory(const char* path);
    /// The path up to its last '/' ("" when it has none).
    static std::string getFileDirectory(const char* path);
    static bool isFileExist(const char* path);
    /// Creates the file (empty) or leaves an existing one as it is; true when it can be opened.
    static bool createFile(const char* path);
    /// The storage root the Java side reports.
    static std::string getStoragePath();
    /// Removes the directory with everything below it; links are removed, never followed.
    static bool removeDir(const char* path);
    /// dir + "/" + name into out.
    static void get_file_path(const char* dir, const char* name, std::string& out);
    /// By the link status: a link to a directory is neither.
    static bool is_dir(const char* path);
    static bool is_file(const char* path);
    /// The number of files in the packaged assets' folder, as the Java side counts them.
    static int getImgFileCount(const char* folder);
};
