#include "MoreGameLoader.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/NotificationCenter.h"
#include "engine/render/Image.h"

namespace {

// Members in the order the feed lists them.
using Json = nlohmann::ordered_json;

const char* kFeedTag = "Get_MoreGame";
const char* kImageTag = "Get_VLImage";
constexpr double kConnectTimeout = 30;

std::string& configuredFeedUrl() {
    static std::string url = MoreGameLoader::kDefaultFeedUrl;
    return url;
}

/// The value as text: a string as it is, anything else in its JSON form.
std::string valueText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void MoreGameLoader::setFeedUrl(const std::string& url) {
    configuredFeedUrl() = url;
}

std::string MoreGameLoader::feedUrl() {
    return configuredFeedUrl();
}

void MoreGameLoader::loadIcon() {
    const std::string url = feedUrl();
    engine::log("url :: %s", url.c_str());
    request(url, kFeedTag);
}

void MoreGameLoader::request(const std::string& url, const char* tag) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setTag(tag);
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
        engine::log("recieve data is %s", text.c_str());
        const std::string icon = getResultbyJsonKey(text.c_str(), "icon");
        if (icon.empty()) return;
        engine::log("icon url is %s", icon.c_str());
        request(icon, kImageTag);
        return;
    }
    engine::Image* image = engine::Image::loadData(body.data(), body.size());  // autoreleased
    if (!image) {
        engine::log("the more-games icon is not a picture");
        return;
    }
    engine::NotificationCenter::getInstance().post("kMoreGameLoadSucceed", image);
}

std::string MoreGameLoader::getResultbyJsonKey(const char* json, const char* key) {
    if (!json || !key) return {};
    const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return {};

    std::vector<std::string> found;
    for (const Json& first : root) {
        if (!first.is_structured()) continue;
        for (const Json& second : first) {
            // Only members have names: the elements of an array never match.
            if (!second.is_object()) continue;
            for (const auto& [name, value] : second.items()) {
                engine::log("the json level %s", name.c_str());
                if (name == key) {
                    found.push_back(valueText(value));
                    break;
                }
            }
        }
    }
    if (found.empty()) return {};
    if (found.size() == 1) return found.front();
    return found[engine::platform::arc4random() % found.size()];
}
