#include "MoreGameLoader.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/NotificationCenter.h"
#include "engine/render/Image.h"

namespace {

using Json = nlohmann::json;

const char* kFeedTag = "Get_MoreGame";
const char* kImageTag = "Get_VLImage";
constexpr double kConnectTimeout = 30;

// The feed comes from outside and is treated as hostile: its nesting is bounded
// before it is read (deep values would overflow the stack of anything that
// walks them recursively), the icon is at most icon-sized and small, and only short
// prefixes of its text reach the log.
constexpr int kMaxFeedDepth = 16;
constexpr std::size_t kMaxIconBytes = 512 * 1024;
constexpr int kMaxIconSide = 1024;
constexpr std::size_t kMaxLoggedNames = 32;

std::string& configuredFeedUrl() {
    static std::string url;
    return url;
}

/// True when arrays and objects nest more than `limit` deep (counted outside strings).
bool nestsDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

/// Reads the feed as it is parsed, without building a tree (a feed of many
/// members would cost a tree quadratic time to keep them in order): the members
/// of every object two levels below the root, in order, up to the first one
/// named `key`, whose value is taken when it is text.
class KeyWalk {
  public:
    explicit KeyWalk(const char* key) : key_(key) {}
    std::vector<std::string> found;
    /// The first names looked at, for the log once the whole text has parsed.
    std::vector<std::string> names;

    bool null() { return scalar(); }
    bool boolean(bool) { return scalar(); }
    bool number_integer(Json::number_integer_t) { return scalar(); }
    bool number_unsigned(Json::number_unsigned_t) { return scalar(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return scalar(); }
    bool binary(Json::binary_t&) { return scalar(); }
    bool string(Json::string_t& text) {
        if (takeNext_) found.push_back(text);
        return scalar();
    }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(Json::string_t& name) {
        // Root, first level, second level: names of the second level's members.
        if (open_.size() != 3 || !open_.back().searching) return true;
        if (names.size() < kMaxLoggedNames) names.push_back(engine::logExcerpt(name));
        if (name == key_) {
            open_.back().searching = false;
            takeNext_ = true;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  private:
    struct Level {
        bool searching;  // an object whose member named key_ has not come yet
    };
    bool scalar() {
        takeNext_ = false;
        return true;
    }
    bool open(bool isObject) {
        takeNext_ = false;
        open_.push_back({isObject});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    const std::string key_;
    std::vector<Level> open_;
    bool takeNext_ = false;
};

}  // namespace

void MoreGameLoader::setFeedUrl(const std::string& url) {
    configuredFeedUrl() = url;
}

std::string MoreGameLoader::feedUrl() {
    return configuredFeedUrl();
}

void MoreGameLoader::loadIcon() {
    const std::string url = feedUrl();
    engine::log("url :: %s", engine::logExcerpt(url).c_str());
    if (url.empty()) return;  // no feed configured: nothing to ask
    request(url, kFeedTag, 0);
}

void MoreGameLoader::request(const std::string& url, const char* tag, std::size_t maxBytes) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setTag(tag);
    request->setMaxResponseBytes(maxBytes);
    request->setCallback([this](engine::HttpClient* client, engine::HttpResponse* response) {
        httpRequestFinish(client, response);
    });
    engine::HttpClient& client = engine::HttpClient::getInstance();
    client.setConnectTimeout(kConnectTimeout);
    client.send(request);  // the client holds the request until its answer; ours is autoreleased
}

void MoreGameLoader::httpRequestFinish(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response) return;
    if (!response->succeeded()) {
        engine::log("error is here %s", response->getErrorText().c_str());
        return;
    }
    const std::vector<std::uint8_t>& body = response->getBody();
    const std::string& tag = response->getTag();
    if (tag != kFeedTag && tag != kImageTag) return;
    if (body.empty()) {
        engine::log("ResponseData is null");
        return;
    }
    if (tag == kFeedTag) {
        const std::string text(body.begin(), body.end());
        engine::log("recieve data is %s", engine::logExcerpt(text).c_str());
        const std::string icon = getResultbyJsonKey(text.c_str(), "icon");
        if (icon.empty()) return;
        engine::log("icon url is %s", engine::logExcerpt(icon).c_str());
        request(icon, kImageTag, kMaxIconBytes);
        return;
    }
    // Autoreleased; a picture larger than an icon is refused from its header.
    engine::Image* image = engine::Image::loadData(body.data(), body.size(), kMaxIconSide);
    if (!image) {
        engine::log("the more-games icon is not a picture");
        return;
    }
    engine::NotificationCenter::getInstance().post("kMoreGameLoadSucceed", image);
}

std::string MoreGameLoader::getResultbyJsonKey(const char* json, const char* key) {
    if (!json || !key) return {};
    const std::string text(json);
    if (nestsDeeperThan(text, kMaxFeedDepth)) return {};
    // Nothing counts (nor is logged) unless the whole text is JSON.
    KeyWalk walk(key);
    if (!Json::sax_parse(text, &walk)) return {};
    for (const std::string& name : walk.names) engine::log("the json level %s", name.c_str());
    const std::vector<std::string>& found = walk.found;
    if (found.empty()) return {};
    if (found.size() == 1) return found.front();
    return found[engine::platform::arc4random() % found.size()];
}
