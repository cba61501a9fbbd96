/*
 * Turns the argument list and a few environment variables into one checked HostOptions.
 * parseOptions() fills in defaults, reads the arguments left to right while noting which choices
 * were explicit, then checks the combinations and settles the home screen and the headless mode.
 * The helpers above it each parse or check one kind of value. The first problem ends parsing with
 * a message, and the caller then gets default options rather than half-filled ones.
 */
#include "HostOptions.h"

#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "Autoplay.h"
#include "MonkeyRoad.h"
#include "engine/net/Url.h"

namespace desktop {
namespace {

constexpr int kMaxSide = 8192;

// "1024x768" with both sides 1 … 8192.
bool parseFrameSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x': "1024x768" gives the ranges "1024" and "768". In "10x20x30" the
    // second range is "20x30", which is refused because the number ends before the range does.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto side = [](const char* begin, const char* end, int& out) {
        auto [p, ec] = std::from_chars(begin, end, out);
        // The p == end test refuses trailing characters, and ec catches both a missing number and
        // one too large for int. Zero and negative sides fail the range test.
        return ec == std::errc() && p == end && begin != end && out >= 1 && out <= kMaxSide;
    };
    const char* s = text.data();
    return side(s, s + x, width) && side(s + x + 1, s + text.size(), height);
}

// "SEED@STEP": a 32-bit seed and a step from 1.
bool parseMonkey(const std::string& text, unsigned& seed, size_t& step) {
    // "7@12" gives seed 7 and step 12. Both targets are unsigned, so from_chars refuses a minus
    // sign, and a number too large for its type fails through ec.
    const size_t at = text.find('@');
    if (at == std::string::npos) return false;
    const char* s = text.data();
    auto [p, ec] = std::from_chars(s, s + at, seed);
    if (ec != std::errc() || p != s + at || at == 0) return false;
    auto [q, ec2] = std::from_chars(s + at + 1, s + text.size(), step);
    // Step 0 is refused because a monkeyStep of 0 means that no monkey was asked for.
    return ec2 == std::errc() && q == s + text.size() && at + 1 < text.size() && step >= 1;
}

std::string defaultDataDir(const EnvLookup& env) {
    const char* xdg = env("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset. The last fallback is a relative folder,
    // which parseOptions() later makes absolute.
    if (xdg && *xdg) return std::string(xdg) + "/kitchen-game";
    const char* home = env("HOME");
    if (home && *home) return std::string(home) + "/.local/share/kitchen-game";
    return "kitchen-game-data";
}

bool isOneOf(const std::string& value, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (value == name) return true;
    return false;
}

// Whether the text has user information: an '@' in what would be its
// authority (between "://" and the path), parsed or not.
bool hasUserInfo(const std::string& address) {
    const size_t scheme = address.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = address.find_first_of("/?#", start);
    return address.find('@', start) < end;
}

// Absolute and without "." or "..": the album refuses a relative storage root,
// and the folder keeps its meaning whatever the working folder.
bool makeAbsolute(std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(folder, ec).lexically_normal();
    if (ec) {
        error = "cannot find the folder " + folder + ": " + ec.message();
        return false;
    }
    // Normalizing keeps a trailing slash, as in "/a/b/", which leaves an empty file name; the
    // parent is then "/a/b". The root "/" has no relative part and stays as it is.
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    folder = path.string();
    return true;
}

// Starts from a fresh ParsedOptions, so ok stays false and nothing parsed so far reaches the
// caller.
ParsedOptions failure(std::string error) {
    ParsedOptions parsed;
    parsed.error = std::move(error);
    return parsed;
}

}  // namespace

std::string defaultAssetRoot() {
#if defined(KG_ASSET_ROOT)
    // A root given as KG_ASSET_ROOT at build time wins over KG_DEFAULT_ASSET_ROOT; with neither,
    // the folder is relative to the working folder.
    return KG_ASSET_ROOT;
#elif defined(KG_DEFAULT_ASSET_ROOT)
    return KG_DEFAULT_ASSET_ROOT;
#else
    return "assets";
#endif
}

ParsedOptions parseOptions(const std::vector<std::string>& args, const EnvLookup& env) {
    ParsedOptions parsed;
    HostOptions& o = parsed.options;
    o.dataDir = defaultDataDir(env);
    o.assetsDir = defaultAssetRoot();
    // These tell an explicit choice from a default. The values alone cannot, since home and road
    // start out with valid names.
    bool askedHeadless = false;
    bool askedHome = false;
    bool askedRoad = false;

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        // Takes the inline value or else consumes the next argument, moving the loop's own index
        // so that it is not read as an option. An empty value counts as missing in both forms, and
        // out is then left untouched.
        auto takeValue = [&](std::string& out) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) return false;
                value = args[++i];
            }
            if (value.empty()) return false;
            out = value;
            return true;
        };

        // Parsing goes on after --help, so a bad option elsewhere on the line still fails.
        if (name == "--headless" || name == "--mute" || name == "--help" || name == "-h") {
            if (inlineValue) return failure("option " + name + " takes no value");
            if (name == "--headless")
                askedHeadless = true;
            else if (name == "--mute")
                o.mute = true;
            else
                o.help = true;
        } else if (name == "--frame-size") {
            std::string text;
            if (!takeValue(text)) return failure("option --frame-size needs a value WxH");
            if (!parseFrameSize(text, o.frameWidth, o.frameHeight))
                return failure("bad frame size \"" + text + "\": expected WxH, each side 1 to 8192");
        } else if (name == "--data" || name == "--shots" || name == "--screenshots" || name == "--assets" ||
                   name == "--script" || name == "--audio-out") {
            // Each name accepted by the condition above needs its own arm here, or it ends up in
            // the last one: --shots and --screenshots both set shotsDir that way.
            std::string& target = name == "--data"        ? o.dataDir
                                  : name == "--assets"    ? o.assetsDir
                                  : name == "--script"    ? o.scriptFile
                                  : name == "--audio-out" ? o.audioOut
                                                          : o.shotsDir;
            if (!takeValue(target)) return failure("option " + name + " needs a value");
        } else if (name == "--home") {
            if (!takeValue(o.home) || !isOneOf(o.home, {"main", "menu"}))
                return failure("option --home needs main or menu");
            askedHome = true;
        } else if (name == "--road") {
            if (!takeValue(o.road) || !isOneOf(o.road, {"pancake", "egg", "juice"}))
                return failure("option --road needs pancake, egg or juice");
            askedRoad = true;
        } else if (name == "--monkey") {
            std::string text;
            if (!takeValue(text)) return failure("option --monkey needs a value SEED@STEP");
            if (!parseMonkey(text, o.monkeySeed, o.monkeyStep))
                return failure("bad monkey \"" + text + "\": expected SEED@STEP, both whole numbers");
        } else if (name == "--feed-url") {
            if (!takeValue(o.feedUrl)) return failure("option --feed-url needs a value URL");
            // A user name or password would go into the log and the request:
            // refused without repeating any of the address.
            if (hasUserInfo(o.feedUrl))
                return failure("bad feed address: a user name or password in it is not allowed");
            // The scheme is checked as well as the syntax, so a well-formed http address is
            // refused too.
            engine::Url url;
            if (!engine::Url::parse(o.feedUrl, url) || url.scheme != "https")
                return failure("bad feed address \"" + o.feedUrl + "\": expected an https URL");
        } else {
            return failure("unknown option \"" + args[i] + "\"");
        }
    }

    // The checks from here on wait until the loop is done, so the order of the options does not
    // matter.
    if (o.mute && !o.audioOut.empty()) return failure("--mute and --audio-out cannot go together");
    if (std::string error; !makeAbsolute(o.dataDir, error)) return failure(error);
    // The egg and juice recipes are reached only from the menu home.
    if (o.road != "pancake") {
        // "--road egg" alone switches the home to menu, while "--home main --road egg" is an error
        // instead of silently overriding the user. This must be settled before the monkey check,
        // which looks up the road from the final home.
        if (askedHome && o.home != "menu") return failure("the " + o.road + " road starts at --home menu");
        o.home = "menu";
    }
    if (askedRoad && !o.scriptFile.empty()) return failure("--road and --script cannot be given together");
    if (o.monkeyStep > 0) {
        if (!o.scriptFile.empty()) return failure("--monkey and --script cannot be given together");
        if (!askedRoad) return failure("--monkey needs --road: the road it plays on");
        // The upper limit is the length of the chosen road from the chosen home, so the same step
        // can be valid for one pair and refused for another.
        const size_t steps = road(o.road, o.home).size();
        if (o.monkeyStep < kFirstMonkeyStep || o.monkeyStep > steps)
            return failure("--monkey step " + std::to_string(o.monkeyStep) + " is not on the " + o.road +
                           " road from the " + o.home + " home: steps " + std::to_string(kFirstMonkeyStep) +
                           " to " + std::to_string(steps));
    }

    const char* display = env("DISPLAY");
    const char* wayland = env("WAYLAND_DISPLAY");
    // Either display variable is enough if it is not empty. With a display, "--road egg" alone
    // still runs headless, and adding a valid --monkey opens the window unless --headless is given
    // too.
    const bool hasDisplay = (display && *display) || (wayland && *wayland);
    // The road monkey is for watching: in the window where there is one.
    o.headless = askedHeadless || (askedRoad && o.monkeyStep == 0) || !o.scriptFile.empty() || !hasDisplay;
    parsed.ok = true;
    return parsed;
}

// The defaults and the script commands are spelled out as plain text here, so a change to either
// has to be repeated by hand.
std::string usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --frame-size WxH  frame size in pixels (default 1024x768)\n"
           "  --data DIR        the game's writable folder (default $XDG_DATA_HOME or ~/.local/share, then "
           "kitchen-game)\n"
           "  --assets DIR      the asset root (default: the one this build generated)\n"
           "  --headless        no window: play on a manual clock, writing shots\n"
           "  --script FILE     headless: play the script instead of the built-in autoplay\n"
           "  --shots DIR       headless: where shots and the contact sheet go (default out/screens)\n"
           "  --mute            no sound (the window plays sound by default, a headless run none)\n"
           "  --audio-out FILE  write the sound to a WAV file on the game's clock instead of the speakers\n"
           "  --home main|menu  the home screen after start-up (default main)\n"
           "  --road pancake|egg|juice  headless: the autoplayed road (default pancake; egg and juice\n"
           "                    start at the menu home)\n"
           "  --monkey SEED@STEP  with --road: the road's autoplay to STEP, a burst of the seeded monkey,\n"
           "                    the road on (in the window where there is one, else headless)\n"
           "  --feed-url URL    the more-games icon feed, fetched over https (default: none, no request)\n"
           "  --help            this text\n"
           "Script lines (design points, seconds): tap X Y | drag X1 Y1 X2 Y2 SECONDS | wait SECONDS |\n"
           "  back | tilt X SECONDS | shot NAME | down FINGER X Y | move FINGER X Y | up FINGER X Y |\n"
           "  cancel FINGER (fingers 0 to 9; tap and drag use finger 0) | background | foreground;\n"
           "  '#' starts a comment.\n"
           "A script during which the game quits (its exit question) stops there with exit code 3.\n";
}

}  // namespace desktop
