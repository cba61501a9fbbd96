#pragma once
// For tests of failed writes: while a FileSizeLimit lives, no file the
// process writes may grow past the given number of bytes, and a write beyond
// it fails (EFBIG) as on a full disk. It holds for root too, whom folder
// permissions do not stop. SIGXFSZ is ignored meanwhile, so such a write
// fails instead of ending the process.

#include <signal.h>
#include <sys/resource.h>

namespace engine::testing {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        active_ = ::getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        active_ = active_ && bytes <= saved_.rlim_max && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        if (active_) ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    /// False when the limit could not be set; the test should fail then.
    bool active() const { return active_; }

  private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
    bool active_ = false;
};

}  // namespace engine::testing
