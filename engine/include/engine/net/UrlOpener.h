#pragma once
// Opening a web page in the desktop's browser. Only http and https URLs are
// accepted. Every accepted URL is recorded (for tests); the window host sets a
// launcher that starts the desktop's opener with an argument vector, never
// through a shell, and reports whether it started.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
  public:
    using Launcher = std::function<bool(const std::string& url)>;

    /// The one opener; never destroyed.
    static UrlOpener& getInstance();

    /// False for a refused URL (logged) or when the launcher fails.
    bool open(const std::string& url);
    /// Without a launcher an accepted URL counts as opened.
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    const std::vector<std::string>& openedUrls() const { return opened_; }

    void resetForTests();

  private:
    Launcher launcher_;
    std::vector<std::string> opened_;
};

}  // namespace engine
