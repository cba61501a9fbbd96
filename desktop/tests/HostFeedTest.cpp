// The host's HTTP client on its real backend: with --feed-url the more-games
// feed and its icon come over HTTPS from a local server (which the test starts
// and stops) through the feed loader to the more-games button; without an
// address nothing is asked.

#include <android/log.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "GameSession.h"
#include "HostOptions.h"
#include "PlaceholderApplication.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/net/CurlHttpBackend.h"
#include "engine/net/HttpClient.h"
#include "engine/render/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TlsTestServer.h"
#include "services/MoreGameLoader.h"
#include "services/MoregameBtn.h"

namespace fs = std::filesystem;
using engine::TlsTestServer;

namespace {

class HostFeed : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("host-feed-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        // An earlier game in this process ended the client for good.
        engine::HttpClient::getInstance().resetForTests();
    }
    void TearDown() override {
        MoreGameLoader::setFeedUrl("");
        fs::remove_all(dir_);
    }

    /// The session started as the host starts it, with these options; the
    /// placeholder application stands in for the game.
    void start(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--headless", "--data", (dir_ / "data").string()};
        all.insert(all.end(), args.begin(), args.end());
        const desktop::ParsedOptions parsed = desktop::parseOptions(all, [](const char*) { return nullptr; });
        ASSERT_TRUE(parsed.ok) << parsed.error;
        desktop::GameSession::Setup setup =
            desktop::GameSession::Setup::headless(320, 240, parsed.options.assetsDir, parsed.options.dataDir);
        setup.trustedPem = TlsTestServer::trustedPem();
        const std::string feedUrl = parsed.options.feedUrl;
        std::string error;
        ASSERT_TRUE(session_.start(
            setup,
            [feedUrl](std::string&) {
                new desktop::PlaceholderApplication;
                MoreGameLoader::setFeedUrl(feedUrl);
                return true;
            },
            error))
            << error;
        session_.frame(1.0f / 60);
    }

    /// A more-games button attached to the running scene, loading.
    MoregameBtn* loadingButton() {
        engine::Layer* layer = engine::Layer::create();
        engine::Director::instance().getRunningScene()->addChild(layer);
        MoregameBtn* btn = MoregameBtn::create();
        btn->addtoParentLayer(layer);
        btn->startLoading();
        return btn;
    }

    /// Frames (with real time passing for the network) until `done`, at most 10 s.
    bool framesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            session_.frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    engine::Harness harness_;  // a fresh engine for each test
    desktop::GameSession session_;
    fs::path dir_;
};

}  // namespace

TEST_F(HostFeed, TheFeedAndItsIconComeOverHttpsToTheMoreGamesButton) {
    TlsTestServer server;
    ASSERT_TRUE(server.listening());
    engine::FileUtils::getInstance().setAssetRoot(desktop::defaultAssetRoot());
    const std::vector<uint8_t> png = engine::FileUtils::getInstance().readData("home/frame_moregame.png");
    ASSERT_FALSE(png.empty());
    server.route("/apps.json", TlsTestServer::Route::answer(200, "{\"apps\":[{\"name\":\"a\",\"icon\":\"" +
                                                                     server.url("/icon.png") + "\"}]}"));
    server.route("/icon.png", TlsTestServer::Route::answer(200, std::string(png.begin(), png.end())));

    start({"--feed-url", server.url("/apps.json")});
    MoregameBtn* btn = loadingButton();
    ASSERT_TRUE(framesUntil([btn] { return btn->isVisible(); }));
    EXPECT_EQ(server.hits("/apps.json"), 1);
    EXPECT_EQ(server.hits("/icon.png"), 1);
    EXPECT_TRUE(engine::Harness::logContains("icon url is " + server.url("/icon.png")));

    // The button with the icon opens the more-games page (no Java side here: the bridge says so).
    auto items = engine::Harness::findAllOfType<engine::MenuItemSprite>();
    ASSERT_EQ(items.size(), 1u);
    session_.frame(0.5f);  // slid in
    harness_.tapNode(items[0]);
    EXPECT_EQ(engine::platform::androidLogTexts("from jni", ANDROID_LOG_ERROR),
              std::vector<std::string>{"MoreGamesJNI::show() failed!"});
}

TEST_F(HostFeed, WithoutAnAddressNothingIsAsked) {
    start({});
    EXPECT_NE(dynamic_cast<engine::CurlHttpBackend*>(&engine::HttpClient::getInstance().backend()), nullptr);
    MoregameBtn* btn = loadingButton();
    for (int i = 0; i < 30; ++i) session_.frame(1.0f / 60);
    EXPECT_FALSE(btn->isVisible());
    EXPECT_TRUE(engine::Harness::logContains("url :: "));
    EXPECT_FALSE(engine::Harness::logContains("error is here"));
    EXPECT_FALSE(engine::Harness::logContains("http: request failed"));
}

TEST_F(HostFeed, TheGamesEndCancelsARequestInFlight) {
    TlsTestServer server;
    server.route("/apps.json", TlsTestServer::Route::stream(TlsTestServer::Behaviour::Trickle));
    start({"--feed-url", server.url("/apps.json")});
    loadingButton();
    ASSERT_TRUE(framesUntil([&server] { return server.streamedBytes() > 0; }));

    const auto begin = std::chrono::steady_clock::now();
    session_.deliver(desktop::EngineEvent::of(desktop::EngineEvent::Kind::End));
    session_.frame(1.0f / 60);
    EXPECT_TRUE(session_.ended());
    EXPECT_TRUE(engine::HttpClient::getInstance().isShutDown());
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
    // The connection is gone: the server's next writes fail and it stops trickling.
    const std::size_t streamed = server.streamedBytes();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_LE(server.streamedBytes(), streamed + 2);
    for (int i = 0; i < 10; ++i) session_.frame(1.0f / 60);
    EXPECT_FALSE(engine::Harness::logContains("error is here")) << "no answer after the end";
}
