// The more-games icon feed and its button: reading the feed, the two requests
// on the fake HTTP backend, and the button that slides in with the icon.

#include <android/log.h>
#include <gtest/gtest.h>
#include <png.h>

#include <set>
#include <string>
#include <vector>

#include "JniTestReset.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/net/FakeHttpBackend.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NotificationCenter.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "services/MoreGameLoader.h"
#include "services/MoregameBtn.h"

using engine::FakeHttpBackend;
using engine::Harness;

namespace {

// Runs the loader's parser directly, without a request.
std::string pick(const char* json) {
    return MoreGameLoader::getInstance()->getResultbyJsonKey(json, "icon");
}

// The table tests below also call SetUp() by hand at the start of each case, so it has to work
// repeatedly within one test and clear what the previous case left in the client and the
// notification center.
class MoreGameFeed : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes before h.start(), since the start gives the client back the poster it
        // needs to deliver answers.
        engine::HttpClient::getInstance().resetForTests();
        h.start();  // hands the client its main-thread poster again
        engine::NotificationCenter::getInstance().resetForTests();
        engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
        engine::FileUtils::getInstance().setSearchPaths({"juice", "home"});
        resetJniBridgesForTests();
        MoreGameLoader::setFeedUrl(kFeed);
    }
    void TearDown() override {
        // The address belongs to the loader class, not to this fixture, so it would stay set for
        // later tests.
        MoreGameLoader::setFeedUrl("");
        engine::HttpClient::getInstance().resetForTests();
    }
    // The cast is unchecked and holds only while the client runs on the fake backend.
    FakeHttpBackend& fake() {
        return static_cast<FakeHttpBackend&>(engine::HttpClient::getInstance().backend());
    }
    // Gives "tag url" for each request, in the order the backend lists them, so one comparison
    // checks purpose, address and sequence.
    std::vector<std::string> requested() {
        std::vector<std::string> out;
        for (const auto& t : fake().requests()) out.push_back(t.tag + " " + t.url);
        return out;
    }
    /// A running scene with a layer holding an attached button.
    MoregameBtn* attachedButton() {
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        engine::Director::instance().runScene(scene);
        MoregameBtn* btn = MoregameBtn::create();
        btn->addtoParentLayer(layer);
        h.step();
        return btn;
    }

    static constexpr const char* kFeed = "https://feed.example/apps.json";
    static constexpr const char* kIcon = "https://cdn.example/icon.png";
    Harness h;
    engine::Layer* layer = nullptr;
};

}  // namespace

TEST_F(MoreGameFeed, FeedValuesAreFoundThreeLevelsBelowTheRootOnly) {
    struct Case {
        const char* json;
        const char* icon;
    };
    // An array element counts as a level just as an object member does. In {"apps": [{"icon":
    // ...}]} the list is level one, its element level two and the icon level three; a, b and icon
    // nested as objects reach the same depth. An icon that is a number or an object is passed
    // over, and a later text one is still found.
    const Case cases[] = {
        {"", ""},
        {"{\"apps\": [", ""},                                        // not JSON
        {"{\"apps\": []}", ""},                                      // empty list
        {"{\"apps\": [{\"name\": \"a\"}, {\"link\": \"b\"}]}", ""},  // no icon key
        {"{\"icon\": \"https://x/top.png\"}", ""},                   // directly under the root
        {"[{\"icon\": \"https://x/two.png\"}]", ""},                 // two levels only
        {"{\"apps\": [[{\"icon\": \"https://x/deep.png\"}]]}", ""},  // four levels
        {"{\"apps\": [{\"name\": \"a\", \"icon\": \"https://x/a.png\"}]}", "https://x/a.png"},
        {"{\"a\": {\"b\": {\"icon\": \"https://x/nested.png\"}}}", "https://x/nested.png"},
        {"{\"apps\": [{\"icon\": 7}]}", ""},  // only text is an address
        {"{\"apps\": [{\"icon\": {\"url\": \"https://x/o.png\"}}, {\"icon\": \"https://x/s.png\"}]}",
         "https://x/s.png"},
        {"\"icon\"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(pick(c.json), c.icon) << c.json;
    // A null text is accepted and gives an empty result.
    EXPECT_EQ(MoreGameLoader::getInstance()->getResultbyJsonKey(nullptr, "icon"), "");

    // Text that turns out not to be JSON after its names gives nothing, and logs none of them.
    engine::LogSink::instance().clear();
    // The log was cleared just before because the cases above wrote level lines of their own. The
    // icon here can be read before the text breaks, so the result shows that a partly readable
    // feed is not used.
    EXPECT_EQ(pick("{\"apps\": [{\"icon\": \"https://x/a.png\"}] trailing"), "");
    EXPECT_FALSE(Harness::logContains("the json level"));
}

TEST_F(MoreGameFeed, OneOfSeveralIconsIsChosenByArc4randomAndTheWalkStopsAtTheKey) {
    const char* feed =
        "{\"apps\": [{\"name\": \"a\", \"icon\": \"https://x/0.png\", \"after\": 1},"
        " {\"icon\": \"https://x/1.png\"}, {\"icon\": \"https://x/2.png\"}]}";
    // The reset makes the random sequence start over: the value drawn here is the one pick() will
    // draw after the second reset. A draw of 7, for instance, gives 7 % 3 = 1 and so 1.png.
    engine::platform::resetForTests();
    const uint32_t draw = engine::platform::arc4random();
    engine::platform::resetForTests();
    EXPECT_EQ(pick(feed), "https://x/" + std::to_string(draw % 3) + ".png");
    EXPECT_TRUE(Harness::logContains("the json level name"));
    // All three entries are searched, but inside an entry the walk ends at the icon: "name" comes
    // before it and is logged, "after" follows it and is not.
    EXPECT_EQ(Harness::logCount("the json level icon"), 3);
    EXPECT_FALSE(Harness::logContains("the json level after"));

    std::set<std::string> seen;
    // Sixty even draws would miss one of three icons less than once in a billion runs, and the
    // reset above makes the sequence repeatable anyway.
    for (int i = 0; i < 60; ++i) seen.insert(pick(feed));
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(MoreGameFeed, TheIconArrivesAndTheButtonSlidesInFromBelow) {
    // An image from the game's own assets serves as the downloaded icon, so it is known to decode.
    const std::vector<uint8_t> png = engine::FileUtils::getInstance().readData("home/frame_moregame.png");
    ASSERT_FALSE(png.empty());
    fake().setAnswer(
        kFeed, FakeHttpBackend::reply(200, std::string("{\"apps\":[{\"icon\":\"") + kIcon + "\"}]}", 0.5));
    fake().setAnswer(kIcon, FakeHttpBackend::reply(200, std::string(png.begin(), png.end()), 0.5));

    MoregameBtn* btn = attachedButton();
    // The button's resting place is 30 left of and 20 below the visible corner. Attaching sets
    // both the position and the saved position to it, while the button stays hidden until its icon
    // has arrived.
    const engine::Vec2 corner = engine::Director::instance().getVisibleOrigin() + engine::Vec2(-30, -20);
    EXPECT_EQ(btn->getPosition(), corner);
    EXPECT_EQ(btn->getSavedPosition(), corner);
    EXPECT_EQ(btn->getLocalZOrder(), 100);
    EXPECT_FALSE(btn->isVisible());

    btn->startLoading();
    EXPECT_TRUE(Harness::logContains(std::string("url :: ") + kFeed));
    EXPECT_EQ(engine::HttpClient::getInstance().getConnectTimeout(), 30);
    ASSERT_TRUE(h.stepUntil([&] { return btn->isVisible(); }, 120));
    // The order matters: the icon's address is known only from the answer to the feed request.
    EXPECT_EQ(requested(), (std::vector<std::string>{std::string("Get_MoreGame ") + kFeed,
                                                     std::string("Get_VLImage ") + kIcon}));
    EXPECT_TRUE(Harness::logContains(std::string("icon url is ") + kIcon));

    // The frame starts 300 below and is back in place 0.3 s later.
    EXPECT_LT(btn->getFrameNode()->getPositionY(), 0);
    // Slightly longer than the 0.3 s slide, so the end position can be compared exactly.
    h.advance(0.35);
    EXPECT_EQ(btn->getFrameNode()->getPosition(), engine::Vec2(0, 0));

    auto items = Harness::findAllOfType<engine::MenuItemSprite>();
    ASSERT_EQ(items.size(), 1u);
    const engine::Size frame = btn->getFrameNode()->getContentSize();
    // With the anchor at (1, 1), it is the item's top right corner that sits 33 left of and 58
    // below the frame's top right corner.
    EXPECT_EQ(items[0]->getPosition(), engine::Vec2(frame.width - 33, frame.height - 58));
    EXPECT_EQ(items[0]->getAnchorPoint(), engine::Vec2(1, 1));
    EXPECT_EQ(items[0]->getSelectedImage()->getColor(), engine::Color3::GRAY);

    // Pressing it opens the more-games page (no Java side here: the bridge says so).
    h.tapNode(items[0]);
    EXPECT_EQ(engine::platform::androidLogTexts("from jni", ANDROID_LOG_ERROR),
              std::vector<std::string>{"MoreGamesJNI::show() failed!"});
}

TEST_F(MoreGameFeed, EveryFailureEndsInALogLineAndNoButton) {
    struct Case {
        FakeHttpBackend::Answer feed;
        FakeHttpBackend::Answer icon;
        const char* line;
        size_t requests;
    };
    // The last number tells where the chain broke: 1 means no icon request reached the backend, 2
    // means the icon was requested and its answer was unusable. The fourth feed is valid JSON with
    // its icon at the wrong level, so its only trace is the line showing the received data. The
    // ftp address is turned down by the client itself, which is why the count stays at 1.
    const Case cases[] = {
        {FakeHttpBackend::failure("timeout"), {}, "error is here timeout", 1},
        {FakeHttpBackend::reply(404, "nope"), {}, "error is here http status 404", 1},
        {FakeHttpBackend::reply(200, ""), {}, "ResponseData is null", 1},
        {FakeHttpBackend::reply(200, "{\"icon\": \"x\"}"), {}, "recieve data is {\"icon\": \"x\"}", 1},
        {FakeHttpBackend::reply(200, "{\"a\":[{\"icon\":\"https://cdn.example/icon.png\"}]}"),
         FakeHttpBackend::reply(200, ""), "ResponseData is null", 2},
        {FakeHttpBackend::reply(200, "{\"a\":[{\"icon\":\"https://cdn.example/icon.png\"}]}"),
         FakeHttpBackend::reply(200, "not a picture"), "the more-games icon is not a picture", 2},
        {FakeHttpBackend::reply(200, "{\"a\":[{\"icon\":\"ftp://cdn.example/icon.png\"}]}"),
         {},
         "error is here unsupported url",
         1},  // the client sends https only
    };
    for (const Case& c : cases) {
        SetUp();
        fake().setAnswer(kFeed, c.feed);
        fake().setAnswer(kIcon, c.icon);
        int posts = 0;
        // Counts the success notices. The observer refers to a local of this round, so it is
        // removed before the round ends.
        engine::NotificationCenter::getInstance().addObserver(this, "kMoreGameLoadSucceed",
                                                              [&](engine::Ref*) { ++posts; });
        MoregameBtn* btn = attachedButton();
        btn->startLoading();
        h.step(10);
        EXPECT_TRUE(Harness::logContains(c.line)) << c.line;
        EXPECT_EQ(fake().requests().size(), c.requests) << c.line;
        EXPECT_EQ(posts, 0) << c.line;
        EXPECT_FALSE(btn->isVisible()) << c.line;
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
}

TEST_F(MoreGameFeed, AttachingTwiceLogsAndChangesNothing) {
    MoregameBtn* btn = attachedButton();
    engine::Layer* other = engine::Layer::create();
    layer->addChild(other);
    // Moves the button off its corner, so a second attach that placed it again would be noticed.
    btn->setPosition(5, 5);
    btn->addtoParentLayer(other);
    EXPECT_TRUE(Harness::logContains("has been added to other layer!!!"));
    EXPECT_EQ(btn->getParent(), layer);
    EXPECT_EQ(btn->getPosition(), engine::Vec2(5, 5));
}

namespace {

/// A real PNG of the given size, 1-bit grey, so that even a very large one is
/// only a few kilobytes while its decoded pixels would take width x height x 4 bytes.
std::vector<uint8_t> greyPng(int width, int height) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng takes plain function pointers, so the lambda captures nothing and reaches the output
    // vector through the io pointer. No flush function is needed when writing to memory.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t len) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + len);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One bit per pixel, rounded up to whole bytes: 1024 pixels take 128 bytes and 1025 take 129.
    // The same row is written for each line, which is what lets a huge picture compress so well.
    std::vector<uint8_t> row((width + 7) / 8, 0x55);
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The address is inserted as it is, without JSON escaping, so it must not contain quotes or
// backslashes.
std::string feedWithIcon(const std::string& icon) {
    return "{\"apps\":[{\"icon\":\"" + icon + "\"}]}";
}

}  // namespace

TEST_F(MoreGameFeed, ADeeplyNestedFeedGivesNoIconAndNoCrash) {
    // 800 KB: the "icon" value nests 400000 arrays deep.
    const std::string deep =
        "{\"apps\":[{\"icon\":" + std::string(400000, '[') + std::string(400000, ']') + "}]}";
    ASSERT_GT(deep.size(), 800000u);
    // The parser is tried directly first, then through a complete request, where no icon request
    // may follow.
    EXPECT_EQ(pick(deep.c_str()), "");

    fake().setAnswer(kFeed, FakeHttpBackend::reply(200, deep));
    MoregameBtn* btn = attachedButton();
    btn->startLoading();
    h.step(10);
    EXPECT_EQ(requested(), std::vector<std::string>{std::string("Get_MoreGame ") + kFeed});
    EXPECT_FALSE(btn->isVisible());

    // A feed nesting as deep as a feed may still yields its icon.
    std::string nested = "\"https://x/ok.png\"";
    // Thirteen wrappers inside the three outer objects make 16 levels, which is accepted. The
    // second text adds one more "more", making 17, and the whole feed is then refused although its
    // icon sits readable at level three.
    for (int i = 0; i < 13; ++i) nested = "{\"more\":" + nested + "}";
    EXPECT_EQ(pick(("{\"a\":{\"b\":{\"icon\":\"https://x/i.png\",\"x\":" + nested + "}}}").c_str()),
              "https://x/i.png");
    EXPECT_EQ(
        pick(("{\"a\":{\"b\":{\"icon\":\"https://x/i.png\",\"x\":{\"more\":" + nested + "}}}}").c_str()), "");
}

TEST_F(MoreGameFeed, AnIconLargerThanAnIconIsRefusedBeforeDecoding) {
    struct Case {
        std::vector<uint8_t> icon;
        const char* line;
        bool shown;
    };
    // The limit applies to each side, not to the area: 1025 x 16 would decode to only 65600 bytes
    // and is refused, while 1024 x 1024 is shown. The 8192 square would need 256 MB once decoded.
    // The last icon has 614400 bytes, above the cap of 524288 checked below.
    const Case cases[] = {
        {greyPng(8192, 8192), "Image: decode failed: <memory> (size refused)", false},
        {greyPng(1025, 16), "Image: decode failed: <memory> (size refused)", false},
        {greyPng(1024, 1024), "MoregameBtn: loading the more-games icon", true},
        // Over the icon's size cap, though well under the feed's.
        {std::vector<uint8_t>(600 * 1024, 0), "error is here response too large", false},
    };
    for (const Case& c : cases) {
        SetUp();
        fake().setAnswer(kFeed, FakeHttpBackend::reply(200, feedWithIcon(kIcon)));
        fake().setAnswer(kIcon, FakeHttpBackend::reply(200, std::string(c.icon.begin(), c.icon.end())));
        MoregameBtn* btn = attachedButton();
        btn->startLoading();
        h.step(10);
        EXPECT_TRUE(Harness::logContains(c.line)) << c.line;
        EXPECT_EQ(btn->isVisible(), c.shown) << c.line;
        // The last request is the one for the icon, and it has to carry the cap itself so that the
        // client can stop an oversized answer.
        EXPECT_EQ(fake().requests().back().maxBytes, 512u * 1024) << c.line;
    }
}

TEST_F(MoreGameFeed, AHugeFeedReachesTheLogAsShortPrefixesOnly) {
    std::string manyNames = "{\"a\":{\"b\":{";
    // The text length ends the loop, not a number of names; it yields more than 100,000 short
    // names.
    for (int i = 0; manyNames.size() < 1500000; ++i) manyNames += "\"k" + std::to_string(i) + "\":0,";
    manyNames += "\"icon\":0}}}";
    // Each feed puts its bulk somewhere else: in the raw text, in one name, in the number of
    // names, or in the address that is logged and requested.
    const std::string feeds[] = {
        std::string(1500000, 'x'),                                         // not JSON
        "{\"apps\":[{\"" + std::string(1500000, 'n') + "\":1}]}",          // one huge name
        manyNames,                                                         // very many names
        feedWithIcon("https://cdn.example/" + std::string(1500000, 'p')),  // a huge icon address
    };
    for (const std::string& feed : feeds) {
        SetUp();
        fake().setAnswer(kFeed, FakeHttpBackend::reply(200, feed));
        MoregameBtn* btn = attachedButton();
        btn->startLoading();
        h.step(10);
        // Checked first, since the size limits below would also hold if the feed had never been
        // logged.
        ASSERT_TRUE(Harness::logContains("recieve data is " + feed.substr(0, 100)));
        std::size_t total = 0;
        for (const std::string& line : Harness::logLines()) {
            EXPECT_LE(line.size(), 400u) << line.substr(0, 80);
            total += line.size();
        }
        // The limit on single lines would not catch the feed with many names, where each line is
        // short; the sum does.
        EXPECT_LE(total, 64u * 1024) << feed.substr(0, 40);
    }
}

TEST_F(MoreGameFeed, NoFeedAddressMeansNoRequest) {
    // Replaces the address from SetUp(). Loading still writes its address line, but then ends
    // quietly, with neither a request nor an error.
    MoreGameLoader::setFeedUrl("");
    MoregameBtn* btn = attachedButton();
    btn->startLoading();
    h.step(10);
    EXPECT_TRUE(Harness::logContains("url :: "));
    EXPECT_TRUE(fake().requests().empty());
    EXPECT_FALSE(Harness::logContains("error is here"));
}
