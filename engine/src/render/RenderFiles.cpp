#include "RenderFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine::renderfiles {
namespace {

constexpr int64_t kMaxReadBytes = 64ll * 1024 * 1024;

bool hasDotDot(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string writableFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = tmp && *tmp ? tmp : "/tmp";
    if (dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

std::string resolveForRead(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return "";
    if (name[0] != '/' && hasDotDot(name)) return "";
    return isRegularFile(name) ? name : "";
}

bool readAll(const std::string& fullPath, std::vector<uint8_t>& out) {
    out.clear();
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxReadBytes;
    if (ok) {
        out.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (ok && got < out.size()) {
            ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n <= 0) ok = false;
            else got += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

std::string resolveForWrite(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos || hasDotDot(path)) return "";
    return path[0] == '/' ? path : writableFolder() + path;
}

bool writeAtomically(const std::string& fullPath, const std::vector<uint8_t>& bytes) {
    std::string tmp = fullPath + ".tmp-XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(tmp.c_str(), fullPath.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

}  // namespace engine::renderfiles
