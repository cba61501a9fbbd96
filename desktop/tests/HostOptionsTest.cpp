// The command line: defaults from the environment, every option, and the
// bad forms that must stop with a message.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "Autoplay.h"
#include "HostOptions.h"

using desktop::parseOptions;

namespace {

struct Env {
    std::map<std::string, std::string> vars;
    desktop::EnvLookup lookup() const {
        return [this](const char* name) -> const char* {
            auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
    }
};

const Env kDesktop{{{"DISPLAY", ":0"}, {"HOME", "/home/kid"}}};

}  // namespace

TEST(HostOptions, DefaultsFollowTheEnvironment) {
    auto parsed = parseOptions({}, kDesktop.lookup());
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.options.frameWidth, 1024);
    EXPECT_EQ(parsed.options.frameHeight, 768);
    EXPECT_EQ(parsed.options.dataDir, "/home/kid/.local/share/kitchen-game");
    EXPECT_EQ(parsed.options.assetsDir, desktop::defaultAssetRoot());
    EXPECT_FALSE(parsed.options.headless);

    Env xdg{{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/kid"}}};
    parsed = parseOptions({}, xdg.lookup());
    EXPECT_EQ(parsed.options.dataDir, "/x/data/kitchen-game");
    EXPECT_TRUE(parsed.options.headless) << "no display";
    EXPECT_FALSE(parseOptions({}, Env{{{"WAYLAND_DISPLAY", "wayland-0"}}}.lookup()).options.headless);
}

TEST(HostOptions, EveryOptionIsRead) {
    struct Case {
        std::vector<std::string> args;
        std::function<bool(const desktop::HostOptions&)> check;
    };
    const Case cases[] = {
        {{"--frame-size", "1136x768"}, [](auto& o) { return o.frameWidth == 1136 && o.frameHeight == 768; }},
        {{"--frame-size=2048x1536"}, [](auto& o) { return o.frameWidth == 2048 && o.frameHeight == 1536; }},
        {{"--data", "/tmp/d"}, [](auto& o) { return o.dataDir == "/tmp/d"; }},
        {{"--shots", "s"}, [](auto& o) { return o.shotsDir == "s"; }},
        {{"--screenshots", "out/screens"}, [](auto& o) { return o.shotsDir == "out/screens"; }},
        {{"--assets=/a"}, [](auto& o) { return o.assetsDir == "/a"; }},
        {{"--headless"}, [](auto& o) { return o.headless; }},
        {{"--script", "f.txt"}, [](auto& o) { return o.scriptFile == "f.txt" && o.headless; }},
        {{"--help"}, [](auto& o) { return o.help; }},
        {{"--mute"}, [](auto& o) { return o.mute && o.audioOut.empty() && !o.headless; }},
        {{"--audio-out", "mix.wav"}, [](auto& o) { return o.audioOut == "mix.wav" && !o.mute; }},
        {{"--data", "a", "--data", "b"},
         [](auto& o) { return o.dataDir == (std::filesystem::current_path() / "b").string(); }},
        {{"--home", "menu"}, [](auto& o) { return o.home == "menu" && o.road == "pancake" && !o.headless; }},
        {{"--road=egg"}, [](auto& o) { return o.road == "egg" && o.home == "menu" && o.headless; }},
        {{"--road", "juice", "--home", "menu"},
         [](auto& o) { return o.road == "juice" && o.home == "menu"; }},
        {{"--road", "pancake"}, [](auto& o) { return o.home == "main" && o.headless; }},
        {{"--feed-url", "https://feed.example/apps.json"},
         [](auto& o) { return o.feedUrl == "https://feed.example/apps.json"; }},
        {{"--feed-url", "https://feed.example/@kitchen/apps.json?by=a@b"},
         [](auto& o) { return o.feedUrl == "https://feed.example/@kitchen/apps.json?by=a@b"; }},
        {{"--headless"}, [](auto& o) { return o.feedUrl.empty() && o.monkeyStep == 0; }},
        // The road monkey plays in the window where there is a display.
        {{"--road", "juice", "--monkey", "17@5"},
         [](auto& o) { return o.monkeySeed == 17 && o.monkeyStep == 5 && o.home == "menu" && !o.headless; }},
        {{"--road=egg", "--monkey=0@2", "--headless"},
         [](auto& o) { return o.monkeySeed == 0 && o.monkeyStep == 2 && o.headless; }},
        {{"--road", "egg", "--monkey", "1@" + std::to_string(desktop::road("egg", "menu").size())},
         [](auto& o) { return o.monkeyStep == desktop::road("egg", "menu").size(); }},
        {{"--road", "pancake", "--monkey", "4294967295@3"},
         [](auto& o) { return o.monkeySeed == 4294967295u && o.home == "main"; }},
    };
    for (const Case& c : cases) {
        auto parsed = parseOptions(c.args, kDesktop.lookup());
        ASSERT_TRUE(parsed.ok) << c.args[0] << ": " << parsed.error;
        EXPECT_TRUE(c.check(parsed.options)) << c.args[0];
    }
}

TEST(HostOptions, TheDataFolderIsMadeAbsolute) {
    // The album refuses a relative storage root; settings and pictures must
    // not land elsewhere when the working folder changes.
    const std::filesystem::path here = std::filesystem::current_path();
    const std::pair<std::string, std::string> cases[] = {
        {"data", (here / "data").string()},
        {"./a/../b/", (here / "b").string()},
        {"/tmp/kg//data/", "/tmp/kg/data"},
        {"/", "/"},
    };
    for (const auto& [given, absolute] : cases) {
        auto parsed = parseOptions({"--data", given}, kDesktop.lookup());
        ASSERT_TRUE(parsed.ok) << parsed.error;
        EXPECT_EQ(parsed.options.dataDir, absolute) << given;
    }
    auto homeless = parseOptions({}, Env{}.lookup());
    EXPECT_EQ(homeless.options.dataDir, (here / "kitchen-game-data").string());
}

TEST(HostOptions, BadOptionsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"extra"}, "unknown option \"extra\""},
        {{"--data"}, "option --data needs a value"},
        {{"--data="}, "option --data needs a value"},
        {{"--script"}, "option --script needs a value"},
        {{"--frame-size"}, "option --frame-size needs a value WxH"},
        {{"--frame-size", "1024"}, "bad frame size \"1024\""},
        {{"--frame-size", "0x768"}, "bad frame size"},
        {{"--frame-size", "1024x"}, "bad frame size"},
        {{"--frame-size", "1024x768x2"}, "bad frame size"},
        {{"--frame-size", "-5x768"}, "bad frame size"},
        {{"--frame-size", "9000x768"}, "bad frame size"},
        {{"--frame-size", " 10x10"}, "bad frame size"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--mute=1"}, "option --mute takes no value"},
        {{"--audio-out"}, "option --audio-out needs a value"},
        {{"--mute", "--audio-out", "a.wav"}, "--mute and --audio-out cannot go together"},
        {{"--home", "kitchen"}, "option --home needs main or menu"},
        {{"--road"}, "option --road needs pancake, egg or juice"},
        {{"--road", "soup"}, "option --road needs pancake, egg or juice"},
        {{"--road", "egg", "--home", "main"}, "the egg road starts at --home menu"},
        {{"--road", "juice", "--script", "f.txt"}, "--road and --script cannot be given together"},
        {{"--monkey"}, "option --monkey needs a value SEED@STEP"},
        {{"--road", "egg", "--monkey", "17"}, "bad monkey \"17\": expected SEED@STEP"},
        {{"--road", "egg", "--monkey", "@5"}, "bad monkey"},
        {{"--road", "egg", "--monkey", "5@"}, "bad monkey"},
        {{"--road", "egg", "--monkey", "-1@5"}, "bad monkey"},
        {{"--road", "egg", "--monkey", "5@x"}, "bad monkey"},
        {{"--road", "egg", "--monkey", "4294967296@5"}, "bad monkey"},
        {{"--monkey", "1@2"}, "--monkey needs --road: the road it plays on"},
        {{"--monkey", "1@2", "--script", "f.txt"}, "--monkey and --script cannot be given together"},
        {{"--road", "egg", "--monkey", "3@1"},
         "--monkey step 1 is not on the egg road from the menu home: steps 2 to"},
        {{"--road", "egg", "--monkey", "3@99"}, "--monkey step 99 is not on the egg road"},
        {{"--feed-url"}, "option --feed-url needs a value URL"},
        {{"--feed-url", "http://feed.example/apps.json"},
         "bad feed address \"http://feed.example/apps.json\""},
        {{"--feed-url=feed.json"}, "bad feed address \"feed.json\": expected an https URL"},
        // User information is refused and never repeated, parsed or not.
        {{"--feed-url", "https://user:secret@feed.example/apps.json"},
         "bad feed address: a user name or password in it is not allowed"},
        {{"--feed-url", "https://secret@feed.example"}, "a user name or password"},
        {{"--feed-url", "http://user:secret@feed.example/apps.json?a=b"}, "a user name or password"},
        {{"--feed-url", "user:secret@feed.example/apps.json"}, "a user name or password"},
        {{"--feed-url", "https://user:secret@feed example/"}, "a user name or password"},
    };
    for (const Case& c : cases) {
        auto parsed = parseOptions(c.args, kDesktop.lookup());
        EXPECT_FALSE(parsed.ok) << c.args[0];
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find("secret"), std::string::npos) << parsed.error;
    }
    EXPECT_NE(desktop::usage("kitchen_game").find("--frame-size WxH"), std::string::npos);
    EXPECT_NE(desktop::usage("kitchen_game").find("--feed-url URL"), std::string::npos);
    EXPECT_NE(desktop::usage("kitchen_game").find("--monkey SEED@STEP"), std::string::npos);
}
