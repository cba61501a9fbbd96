#pragma once
// File access for the engine and the game: asset names resolved through search
// paths under the asset root, reads with a size limit, atomic writes into the
// writable folder, folder utilities and property lists.
//
// Names given to the read side are literal ("baking powder0.png", "a@2x.png"):
// a relative name is tried under each search path in order, then under the
// asset root itself; the first existing regular file wins. A relative name that
// is empty, holds a NUL or has a ".." component is refused.
//
// Paths given to the write and folder side are absolute, or relative to the
// writable folder (again without ".." components).
//
// Failures are empty or false results plus one log line; nothing throws.
// Main thread, except the read functions, which may also be called from a
// loader thread (the resolver state is guarded).

#include "engine/base/Value.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
  public:
    /// The one instance; never destroyed.
    static FileUtils& getInstance();

    /// Largest file readText/readData read (64 MiB).
    static constexpr std::int64_t kMaxReadBytes = 64ll * 1024 * 1024;

    // --- asset names ---------------------------------------------------------

    /// Folder the asset names live under; set by the host, a fixture in tests.
    /// Made absolute; the default is the working directory.
    void setAssetRoot(const std::string& root);
    /// Absolute, ends with "/".
    std::string assetRoot() const;

    /// Replaces the list; entries are relative to the asset root, or absolute.
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> searchPaths() const;

    /// Full path of the named file, "" when there is none (see above). An
    /// absolute name is returned when it is an existing regular file.
    std::string fullPathForFilename(const std::string& name) const;

    /// A file name read out of the asset file `source` (a particle, layout,
    /// property-list or armature file), when it can only resolve under the
    /// search paths and the asset root: relative and without ".." components.
    /// Any other (an absolute name, "../x.png") is refused: "" and one log line.
    /// An empty name is given back empty without a line (an unset picture).
    std::string assetName(const std::string& name, const std::string& source) const;

    /// True when the name resolves to a regular file.
    bool isFile(const std::string& name) const;
    /// True when the path (absolute, or relative resolved like a file name but
    /// to a folder) is a folder.
    bool isDirectory(const std::string& path) const;
    /// Size in bytes of the named file, -1 when it does not resolve.
    std::int64_t fileSize(const std::string& name) const;

    /// Whole file through fullPathForFilename; empty on failure (logged).
    std::vector<std::uint8_t> readData(const std::string& name) const;
    std::string readText(const std::string& name) const;

    // --- writable folder -----------------------------------------------------

    /// Host-set folder for the game's own files (a temporary folder in tests).
    void setWritablePath(const std::string& path);
    /// Absolute, ends with "/", created when missing.
    std::string writablePath() const;

    /// Atomic writes: a temporary file next to the target, flushed to disk,
    /// then renamed over it. The parent folder must exist. The temporary is
    /// made new under a name of its own ("<name>.<8 hex digits>.tmp"), so
    /// nothing already there (a leftover, a link, a folder) is followed,
    /// reused or in the way.
    bool writeData(const std::string& path, const std::vector<std::uint8_t>& bytes) const;
    bool writeText(const std::string& path, const std::string& text) const;

    /// The file name a write's temporary stands for: "a.png" for
    /// "a.png.0c1d2e3f.tmp" and for "a.png.tmp" (the one fixed name writes
    /// once used); "" for any other name.
    static std::string temporaryTarget(const std::string& name);
    /// Removes, directly in the folder, the temporaries of writes cut short
    /// (the app killed while writing) whose target name `owned` accepts:
    /// files, and links themselves (never what they point to); folders and
    /// anything else stay. Returns how many went; a missing folder gives 0.
    int removeStaleTemporaries(const std::string& folder,
                               const std::function<bool(const std::string& name)>& owned) const;

    // --- folders -------------------------------------------------------------

    enum class EntryType { File, Directory, Link, Other };
    struct DirectoryEntry {
        std::string name;
        EntryType type;
        bool operator==(const DirectoryEntry&) const = default;
    };

    /// Creates the folder and its missing parents with mode 0755 (the umask is
    /// left alone); true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    /// Entries sorted by name, without "." and ".."; link types are not followed.
    std::vector<DirectoryEntry> listDirectory(const std::string& path) const;
    /// Removes a regular file or a link (never what the link points to).
    bool removeFile(const std::string& path) const;
    /// Removes a folder and everything in it, links removed and not followed.
    /// Refuses relative paths, "/" and the asset root or any folder holding it.
    bool removeDirectory(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;

    // --- property lists --------------------------------------------------------

    /// The named XML property list, empty when it cannot be read or its root is
    /// not a dict (readValueMap) or an array (readValueVector).
    ValueMap readValueMap(const std::string& name) const;
    ValueVector readValueVector(const std::string& name) const;
    /// Writes the map as an XML property list (atomic, like writeData).
    bool writeValueMap(const ValueMap& map, const std::string& path) const;

    /// Back to the defaults (tests).
    void resetForTests();

  private:
    FileUtils();

    // A regular file (or, with folder, a folder) by name; "" when none.
    std::string resolve(const std::string& name, bool folder) const;
    // Relative write-side paths go under the writable folder; "" when refused.
    std::string writeTarget(const std::string& path, const char* operation) const;

    mutable std::mutex mutex_;
    std::string assetRoot_;
    std::vector<std::string> searchPaths_;  // absolute, each ending with "/"
    std::string writablePath_;
    mutable std::unordered_map<std::string, std::string> hits_;
};

}  // namespace engine
