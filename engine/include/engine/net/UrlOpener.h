#pragma once
// Opening a web page in the platform's browser. Only http and https URLs are
// accepted. Every accepted URL is recorded (for tests) and handed to the
// launcher, which says whether the page opened; the desktop host's launcher
// prints the page with the stand-in calls and starts no browser.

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
