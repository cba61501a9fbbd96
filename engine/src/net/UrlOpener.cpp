/*
 * Passes http and https URLs to a launcher, if one is set, and refuses other schemes with a
 * warning.
 */
#include "engine/net/UrlOpener.h"

#include "engine/base/Log.h"
#include "engine/net/Url.h"

namespace engine {

UrlOpener& UrlOpener::getInstance() {
    static UrlOpener* instance = new UrlOpener;
    return *instance;
}

bool UrlOpener::open(const std::string& url) {
    Url parsed;
    if (!Url::parse(url, parsed) || (parsed.scheme != "http" && parsed.scheme != "https")) {
        warn("url: open failed: %s", url.c_str());
        return false;
    }
    // Recorded before the launcher runs, so opened_ also holds URLs whose launch failed. Without a
    // launcher, recording alone counts as success.
    opened_.push_back(url);
    if (launcher_ && !launcher_(url)) {
        warn("url: open failed: %s (opener did not start)", url.c_str());
        return false;
    }
    return true;
}

void UrlOpener::resetForTests() {
    launcher_ = nullptr;
    opened_.clear();
}

}  // namespace engine
