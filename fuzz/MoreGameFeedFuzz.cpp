// libFuzzer entry for the more-games feed and its icon: the bytes before the
// first NUL are the feed's answer, the bytes after it the answer at the icon
// address the seeds name. Any feed must read to one icon address or none, any
// icon must decode to a picture no larger than an icon or to nothing, never
// crash, and each log line stays short whatever the feed holds.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/net/FakeHttpBackend.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NotificationCenter.h"
#include "engine/render/Image.h"
#include "engine/testing/Harness.h"
#include "services/MoreGameLoader.h"

namespace {

constexpr const char* kFeed = "https://feed.example/apps.json";
constexpr const char* kIcon = "https://cdn.example/icon.png";
constexpr int kIconSide = 1024;
constexpr std::size_t kLongestLogLine = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    static Harness* harness = new Harness;
    LogSink::instance().setMirrorToStderr(false);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    const std::string feed = bytes.substr(0, nul);
    const std::string icon = nul == std::string::npos ? std::string() : bytes.substr(nul + 1);

    MoreGameLoader* loader = MoreGameLoader::getInstance();
    loader->getResultbyJsonKey(feed.c_str(), "icon");

    HttpClient::getInstance().resetForTests();
    harness->start();
    NotificationCenter::getInstance().resetForTests();
    auto& fake = static_cast<FakeHttpBackend&>(HttpClient::getInstance().backend());
    fake.setAnswer(kFeed, FakeHttpBackend::reply(200, feed));
    fake.setAnswer(kIcon, FakeHttpBackend::reply(200, icon));
    int posted = 0;
    NotificationCenter::getInstance().addObserver(&posted, "kMoreGameLoadSucceed", [&posted](Ref* object) {
        auto* image = dynamic_cast<Image*>(object);
        if (!image || image->width() > kIconSide || image->height() > kIconSide) std::abort();
        ++posted;
    });
    MoreGameLoader::setFeedUrl(kFeed);
    loader->loadIcon();
    harness->step(4);
    if (posted > 1 || fake.requests().size() > 2) std::abort();
    for (const std::string& line : LogSink::instance().lines())
        if (line.size() > kLongestLogLine) std::abort();

    NotificationCenter::getInstance().resetForTests();
    HttpClient::getInstance().resetForTests();
    AutoreleasePool::instance().drain();
    LogSink::instance().clear();
    return 0;
}
