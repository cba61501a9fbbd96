/*
 * Resolves names to full paths, reads whole files into a byte vector and hands saves on to
 * FileUtils. A caller resolves first; an empty path then means there is nothing to open or write.
 */
#include "RenderFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/FileUtils.h"

namespace engine::renderfiles {
namespace {

// Compares whole segments between slashes: "a/../b" matches, "a..b" does not.
bool hasDotDot(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end - start == 2 && path.compare(start, 2, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string resolveForRead(const std::string& name) {
    return name.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(name);
}

// The size from fstat fixes how much is read. A file that shrinks meanwhile makes read return 0,
// which fails the call and leaves out empty.
bool readAll(const std::string& fullPath, std::vector<uint8_t>& out) {
    out.clear();
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= FileUtils::kMaxReadBytes;
    if (ok) {
        out.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (ok && got < out.size()) {
            ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n <= 0)
                ok = false;
            else
                got += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

std::string resolveForWrite(const std::string& path) {
    // A C-style path ends at its first NUL, so a name with one inside would reach a different
    // file.
    if (path.empty() || path.find('\0') != std::string::npos) return "";
    if (path[0] == '/') return path;
    return hasDotDot(path) ? std::string() : FileUtils::getInstance().writablePath() + path;
}

bool writeAtomically(const std::string& fullPath, const std::vector<uint8_t>& bytes) {
    return FileUtils::getInstance().writeData(fullPath, bytes);
}

}  // namespace engine::renderfiles
