#pragma once
// The host's command line: what to run (a window, or headless with a script
// or the built-in autoplay) and where its files are.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace desktop {

struct HostOptions {
    /// Device pixels of the frame (the tablet's screen shape).
    int frameWidth = 1024;
    int frameHeight = 768;
    /// The writable folder of the game, absolute.
    std::string dataDir;
    /// Where headless shots and the contact sheet go.
    std::string shotsDir = "out/screens";
    /// The asset root.
    std::string assetsDir;
    /// Headless script; empty = the built-in autoplay.
    std::string scriptFile;
    /// No sound at all.
    bool mute = false;
    /// A WAV file the sound goes to instead of the sound device (any mode).
    std::string audioOut;
    /// The home screen the start-up screen hands over to: "main" or "menu".
    std::string home = "main";
    /// The autoplayed road: "pancake", "egg" or "juice" (headless).
    std::string road = "pancake";
    /// The road monkey (--monkey SEED@STEP): the road's autoplay to that
    /// step, the seed's burst, the road on; step 0 = none. In the window
    /// where there is a display.
    unsigned monkeySeed = 0;
    size_t monkeyStep = 0;
    /// The more-games icon feed (https, no user name or password); empty = no
    /// feed and no request.
    std::string feedUrl;
    /// Headless on the manual clock: asked for, a script given, or no display.
    bool headless = false;
    bool help = false;
};

/// Reads an environment variable; null when unset.
using EnvLookup = std::function<const char*(const char* name)>;

struct ParsedOptions {
    bool ok = false;
    HostOptions options;
    /// Why parsing failed (one line, without the usage).
    std::string error;
};

/// Parses the arguments after the program name. Defaults: the data folder
/// under $XDG_DATA_HOME (else ~/.local/share) as "kitchen-game", the generated
/// asset root, headless when neither DISPLAY nor WAYLAND_DISPLAY is set.
ParsedOptions parseOptions(const std::vector<std::string>& args, const EnvLookup& env);

/// The usage text, one option a line.
std::string usage(const std::string& program);

/// The generated asset root of this build.
std::string defaultAssetRoot();

}  // namespace desktop
