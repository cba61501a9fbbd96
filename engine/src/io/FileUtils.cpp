/*
 * Finds asset files by name and performs the file work: whole-file reads, replacing writes, folder
 * creation, listing and removal. Reads go through resolve, which tries the search paths and then
 * the asset root, while relative names given to the writing, listing and removing-file calls land
 * under the writable folder. A file written by a relative name is therefore found by a read only
 * if a search path covers that folder. Failures are logged and reported as false, -1 or an empty
 * result. One mutex guards the configured paths and the lookup cache.
 */
#include "engine/io/FileUtils.h"

#include "engine/base/CallProbe.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

bool isAbsolute(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

// An empty path turns into "/", the root.
std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string currentDirectory() {
    // The error_code form does not throw; if the folder cannot be read, "/" stands in.
    std::error_code ec;
    std::string cwd = std::filesystem::current_path(ec).string();
    return ec ? std::string("/") : cwd;
}

std::string makeAbsolute(const std::string& path) {
    return isAbsolute(path) ? path : withSlash(currentDirectory()) + path;
}

/// Relative names must be non-empty, free of NUL and of ".." components.
bool isSafeRelative(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // The bound includes size() so that a last component after a slash is looked at too. Whole
    // components are compared: "a/../b" is refused, while "a..b" and ".../b" pass.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

bool statIs(const std::string& path, mode_t kind) {
    struct stat st;
    // stat follows links, so a link to a regular file counts as one and a dangling link as neither
    // kind.
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

bool isRegularFile(const std::string& path) {
    return statIs(path, S_IFREG);
}
bool isFolder(const std::string& path) {
    return statIs(path, S_IFDIR);
}

std::string defaultWritablePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // Relative values in either variable are ignored, since the result would then depend on the
    // current folder. With only HOME=/h set, the base is /h/.local/share.
    if (data && isAbsolute(data)) {
        base = data;
    } else if (home && isAbsolute(home)) {
        base = withSlash(home) + ".local/share";
    } else {
        base = currentDirectory();
    }
    return withSlash(base) + "kitchen-game/";
}

/// The path without "." components, repeated or trailing slashes; "/" for the root.
std::string normalized(const std::string& path) {
    // Works on the text alone: "/a/./b//c/" gives "/a/b/c" and "/a/../b" gives "/b", without
    // looking up links.
    std::string s = std::filesystem::path(path).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool writeAll(int fd, const std::uint8_t* data, size_t size) {
    while (size > 0) {
        // write may accept fewer bytes than asked, so the loop advances by what was taken. EINTR
        // means a signal came first and the call is repeated.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A temporary is named target.<8 hex digits>.tmp. temporaryTarget undoes exactly this form, so the
// two must change together.
constexpr const char kTemporarySuffix[] = ".tmp";
constexpr size_t kUniqueDigits = 8;

bool isLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

/// Eight hex digits that differ from call to call and from process to process.
std::string uniqueDigits() {
    static std::atomic<std::uint64_t> calls{0};
    // The counter separates calls made in the same clock tick, also from several threads; the
    // process id separates processes.
    std::uint64_t x =
        (static_cast<std::uint64_t>(::getpid()) << 32) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (++calls * 0x9E3779B97F4A7C15ull);
    // splitmix64's finaliser spreads every input bit over the digits.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    char digits[kUniqueDigits + 1];
    // Keeps the low 32 bits, zero-padded, so the text has exactly the eight digits temporaryTarget
    // looks for.
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(x));
    return digits;
}

/// Creates the temporary of a write to target: a new file of its own name
/// (O_EXCL: an existing file or link of that name is never opened). -1 when
/// it cannot be made, errno telling why.
int createTemporary(const std::string& target, std::string& temporary) {
    // Only a name collision is worth another try with new digits; any other error returns at once.
    // The name lies in the target's own folder, so the later rename stays within one folder.
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = target + "." + uniqueDigits() + kTemporarySuffix;
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void syncFolderOf(const std::string& path) {
    // A rename is an entry in the folder, so the folder must be synced as well for it to survive a
    // power loss. Failure here is not reported.
    std::string folder = path.substr(0, path.rfind('/') + 1);
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    // Never destroyed: usable during static destruction.
    static FileUtils* instance = new FileUtils;
    return *instance;
}

FileUtils::FileUtils() {
    resetForTests();
}

void FileUtils::resetForTests() {
    std::lock_guard<std::mutex> lock(mutex_);
    assetRoot_ = withSlash(currentDirectory());
    searchPaths_.clear();
    writablePath_ = defaultWritablePath();
    hits_.clear();
}

void FileUtils::setAssetRoot(const std::string& root) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Made absolute now, so a later change of the current folder does not move the root.
    assetRoot_ = withSlash(makeAbsolute(root));
    // Cached paths were found under the old root; kept, they would go on being returned while
    // those files exist.
    hits_.clear();
}

std::string FileUtils::assetRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return assetRoot_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    CallProbe::hit("FileUtils::setSearchPaths");
    std::lock_guard<std::mutex> lock(mutex_);
    // Entries are stored as given; resolve joins relative ones to the asset root current at lookup
    // time.
    searchPaths_ = paths;
    hits_.clear();
}

std::vector<std::string> FileUtils::searchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::resolve(const std::string& name, bool folder) const {
    if (isAbsolute(name)) {
        // Absolute names skip the search paths and the cache. A NUL is refused because the system
        // calls would stop reading the path there.
        bool found = name.find('\0') == std::string::npos && (folder ? isFolder(name) : isRegularFile(name));
        return found ? name : std::string();
    }
    if (!isSafeRelative(name)) {
        warn("files: fullPath failed: %s", name.c_str());
        return std::string();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (!folder) {
        auto hit = hits_.find(name);
        if (hit != hits_.end()) {
            // A cached path is checked again, and a file that has gone leads to a fresh search.
            // While it exists it wins, even if a file of the same name has since appeared in an
            // earlier search path.
            if (isRegularFile(hit->second)) return hit->second;
            hits_.erase(hit);
        }
    }
    // Each search path in order, then the root itself. Misses are not cached,
    // so a file written later is found.
    std::vector<std::string> bases;
    for (const std::string& entry : searchPaths_) {
        // With root /r/ and search path "hd", the name "a.png" is tried as /r/hd/a.png and then as
        // /r/a.png.
        bases.push_back(isAbsolute(entry) ? withSlash(entry) : withSlash(assetRoot_ + entry));
    }
    bases.push_back(assetRoot_);
    for (const std::string& base : bases) {
        std::string candidate = base + name;
        if (folder ? isFolder(candidate) : isRegularFile(candidate)) {
            // Folders stay out of the cache, whose entries are checked as regular files.
            if (!folder) hits_[name] = candidate;
            return candidate;
        }
    }
    return std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    return resolve(name, false);
}

std::string FileUtils::assetName(const std::string& name, const std::string& source) const {
    // Passes a name through unchanged if it is empty or a relative one without ".."; absolute
    // names are refused. source appears only in the log line.
    if (name.empty() || (!isAbsolute(name) && isSafeRelative(name))) return name;
    warn("files: asset name refused: %s (in %s)", logExcerpt(name).c_str(), source.c_str());
    return std::string();
}

bool FileUtils::isFile(const std::string& name) const {
    return !resolve(name, false).empty();
}

bool FileUtils::isDirectory(const std::string& path) const {
    return !resolve(path, true).empty();
}

std::int64_t FileUtils::fileSize(const std::string& name) const {
    std::string path = resolve(name, false);
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return -1;
    return st.st_size;
}

std::vector<std::uint8_t> FileUtils::readData(const std::string& name) const {
    std::vector<std::uint8_t> bytes;
    // An empty result can mean a failure or an empty file; only the log tells them apart.
    std::string path = resolve(name, false);
    int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        warn("files: readData failed: %s", name.c_str());
        return bytes;
    }
    struct stat st;
    // Asks the open descriptor, not the path, so type and size belong to the file actually being
    // read even if the path is replaced meanwhile.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxReadBytes;
    if (ok) {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (got < bytes.size()) {
            // Reads at most the size measured above, so bytes appended during the read are left
            // out.
            ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        // A file that shrank while being read gives what was there.
        bytes.resize(got);
        ok = got == static_cast<size_t>(st.st_size);
    }
    ::close(fd);
    if (!ok) {
        warn("files: readData failed: %s", name.c_str());
        bytes.clear();
    }
    return bytes;
}

std::string FileUtils::readText(const std::string& name) const {
    std::vector<std::uint8_t> bytes = readData(name);
    return std::string(bytes.begin(), bytes.end());
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = withSlash(makeAbsolute(path));
}

std::string FileUtils::writablePath() const {
    std::string path;
    {
        // Held only for the copy, so the disk work below does not block other threads.
        std::lock_guard<std::mutex> lock(mutex_);
        path = writablePath_;
    }
    // writablePath_ is kept absolute, so createDirectory does not call back into writablePath; a
    // relative value would recurse without end.
    if (!isFolder(path)) createDirectory(path);
    return path;
}

std::string FileUtils::writeTarget(const std::string& path, const char* operation) const {
    // Absolute paths are used as they are, anywhere on the disk. Relative ones must pass
    // isSafeRelative and go under the writable folder. An empty result means refused and already
    // logged; operation only names the caller in that line.
    if (isAbsolute(path) && path.find('\0') == std::string::npos) return path;
    if (isAbsolute(path) || !isSafeRelative(path)) {
        warn("files: %s failed: %s", operation, path.c_str());
        return std::string();
    }
    return writablePath() + path;
}

bool FileUtils::writeData(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
    std::string target = writeTarget(path, "writeData");
    if (target.empty()) return false;
    std::string temporary;
    // Writes a complete temporary and then renames it over the target, so a reader sees the old
    // content or the new, never half of it. The folder must already exist.
    int fd = createTemporary(target, temporary);
    if (fd < 0) {
        warn("files: writeData failed: %s (%s)", path.c_str(), std::strerror(errno));
        return false;
    }
    // The data is synced before the rename; otherwise a crash could leave the new name pointing at
    // content that never reached the disk.
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even when the write failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    // Up to this point the target has not been touched, so a failure leaves its old content in
    // place.
    if (!ok) {
        warn("files: writeData failed: %s (%s)", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(target);
    return true;
}

bool FileUtils::writeText(const std::string& path, const std::string& text) const {
    return writeData(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Gives the name a temporary was written for, or "" for other names. "a.json.0a1b2c3d.tmp" and
// "a.json.tmp" both give "a.json"; "a.json" gives "". If the part before the suffix is not a dot
// and eight lower-case hex digits, it is kept as part of the name.
std::string FileUtils::temporaryTarget(const std::string& name) {
    const size_t suffix = sizeof kTemporarySuffix - 1;
    if (name.size() <= suffix || name.compare(name.size() - suffix, suffix, kTemporarySuffix) != 0) return "";
    std::string target = name.substr(0, name.size() - suffix);
    const size_t unique = kUniqueDigits + 1;
    if (target.size() > unique && target[target.size() - unique] == '.' &&
        std::all_of(target.end() - kUniqueDigits, target.end(), isLowerHex))
        target.resize(target.size() - unique);
    return target;
}

// Must not run while a write to the folder is under way, since that write's temporary looks just
// like an abandoned one. owned receives the target name, not the temporary's, and decides what may
// go.
int FileUtils::removeStaleTemporaries(const std::string& folder,
                                      const std::function<bool(const std::string& name)>& owned) const {
    std::string target = writeTarget(folder, "removeStaleTemporaries");
    if (target.empty() || !isFolder(target)) return 0;
    int removed = 0;
    for (const DirectoryEntry& entry : listDirectory(target)) {
        if (entry.type != EntryType::File && entry.type != EntryType::Link) continue;
        const std::string name = temporaryTarget(entry.name);
        // removeFile's bool adds 1 for each file really removed.
        if (!name.empty() && owned(name)) removed += removeFile(withSlash(target) + entry.name);
    }
    if (removed > 0) log("files: removed %d unfinished writes in %s", removed, folder.c_str());
    return removed;
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::string target = writeTarget(path, "createDirectory");
    if (target.empty()) return false;
    // Each missing folder from the top down; chmod gives exactly 0755 whatever
    // the umask, without changing it for the process.
    for (size_t slash = 1; slash != std::string::npos && slash <= target.size();) {
        // For "/a/b" the prefixes are "/a" and then, once no slash is left, the whole "/a/b".
        slash = target.find('/', slash);
        std::string prefix = target.substr(0, slash);
        if (slash != std::string::npos) ++slash;
        if (prefix.empty() || isFolder(prefix)) continue;
        if (::mkdir(prefix.c_str(), 0755) == 0) {
            ::chmod(prefix.c_str(), 0755);
        } else if (errno != EEXIST) {
            break;
        }
    }
    // Decides the result for each way out of the loop. EEXIST is tolerated above because another
    // process may have made the folder first, but a plain file of that name fails here.
    if (!isFolder(target)) {
        warn("files: createDirectory failed: %s", path.c_str());
        return false;
    }
    return true;
}

std::vector<FileUtils::DirectoryEntry> FileUtils::listDirectory(const std::string& path) const {
    std::vector<DirectoryEntry> entries;
    std::string target = writeTarget(path, "listDirectory");
    DIR* dir = target.empty() ? nullptr : ::opendir(target.c_str());
    if (!dir) {
        if (!target.empty()) warn("files: listDirectory failed: %s", path.c_str());
        return entries;
    }
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        EntryType type = EntryType::Other;
        // Links are not followed, so a link to a folder is reported as Link. An entry that cannot
        // be examined stays Other.
        if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISREG(st.st_mode))
                type = EntryType::File;
            else if (S_ISDIR(st.st_mode))
                type = EntryType::Directory;
            else if (S_ISLNK(st.st_mode))
                type = EntryType::Link;
        }
        entries.push_back({std::move(name), type});
    }
    ::closedir(dir);
    // readdir returns entries in no fixed order; sorting by name makes the result repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return entries;
}

bool FileUtils::removeFile(const std::string& path) const {
    std::string target = writeTarget(path, "removeFile");
    struct stat st;
    // lstat looks at the link itself, so a link to a folder can be removed while a real folder is
    // refused.
    if (target.empty() || ::lstat(target.c_str(), &st) != 0 || S_ISDIR(st.st_mode) ||
        ::unlink(target.c_str()) != 0) {
        warn("files: removeFile failed: %s", path.c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeDirectory(const std::string& path) const {
    // Unlike the other calls, a relative path is refused here instead of being placed under the
    // writable folder.
    bool refused = !isAbsolute(path) || path.find('\0') != std::string::npos;
    std::string target = refused ? std::string() : normalized(path);
    // Both sides are normalized so that spelling does not matter. With root /g/assets, the targets
    // /g/assets, /g and / are refused; /g/as is not, because the prefix test adds a slash.
    std::string root = normalized(assetRoot());
    // The asset root, and any folder that holds it, stay.
    refused = refused || target == "/" || root == target || root.rfind(target + "/", 0) == 0;
    struct stat st;
    if (refused || ::lstat(target.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        warn("files: removeDirectory failed: %s", path.c_str());
        return false;
    }
    // remove_all removes links themselves and never descends through them.
    std::error_code ec;
    // Contents already deleted are not restored if this stops with an error part way.
    std::filesystem::remove_all(target, ec);
    if (ec) {
        warn("files: removeDirectory failed: %s (%s)", path.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    std::string source = writeTarget(from, "rename");
    std::string target = writeTarget(to, "rename");
    // An existing file at the target is replaced without a warning. A rename between different
    // file systems fails.
    if (source.empty() || target.empty() || ::rename(source.c_str(), target.c_str()) != 0) {
        warn("files: rename failed: %s", from.c_str());
        return false;
    }
    return true;
}

ValueMap FileUtils::readValueMap(const std::string& name) const {
    std::vector<std::uint8_t> bytes = readData(name);
    // A missing, unreadable or empty file gives an empty map without reaching the parser.
    if (bytes.empty()) return ValueMap();
    return PropertyList::parseMap(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                  name);
}

ValueVector FileUtils::readValueVector(const std::string& name) const {
    std::vector<std::uint8_t> bytes = readData(name);
    if (bytes.empty()) return ValueVector();
    return PropertyList::parseVector(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name);
}

bool FileUtils::writeValueMap(const ValueMap& map, const std::string& path) const {
    // Goes through writeData, so an existing file is replaced as a whole or left as it was.
    return writeText(path, PropertyList::serialize(map));
}

}  // namespace engine
