/*
 * Takes one headless run from its options to an exit status. The script, the audio and the shots
 * folder are dealt with before the game starts, so a mistake there is reported without a launch.
 * One mode then plays: the script if a file is given, else the monkey if its step is positive,
 * else the autoplay. The contact sheet is attempted after each of them, even when the mode failed.
 */
#include "HeadlessHost.h"

#include <fstream>
#include <sstream>

#include "Autoplay.h"
#include "GameSession.h"
#include "HeadlessRunner.h"
#include "HostAudio.h"
#include "MonkeyRoad.h"
#include "Script.h"

namespace desktop {
namespace {

// An empty file counts as read: inserting no characters sets the fail bit on `all`, not on `in`,
// so the result looks at in.bad().
bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

}  // namespace

int runHeadless(const HostOptions& options, const StartUp& startUp, std::ostream& out, std::ostream& err) {
    ParsedScript script;
    if (!options.scriptFile.empty()) {
        std::string text;
        if (!readFile(options.scriptFile, text)) {
            err << "cannot read the script " << options.scriptFile << "\n";
            return 2;
        }
        script = parseScript(text);
        if (!script.ok) {
            err << "script " << options.scriptFile << ": " << script.error << "\n";
            return 2;
        }
    }

    HostAudio audio;
    std::string error;
    if (!audio.start(options, false, error)) {
        err << error << "\n";
        return 1;
    }
    // The runner is given a reference to the session, so the session is declared first and
    // destroyed after it.
    GameSession session;
    HeadlessRunner runner(session, options.shotsDir, options.frameWidth, options.frameHeight, out);
    if (!runner.prepare(error)) {
        err << error << "\n";
        return 1;
    }
    const GameSession::Setup setup = GameSession::Setup::headless(options.frameWidth, options.frameHeight,
                                                                  options.assetsDir, options.dataDir);
    if (!session.start(setup, startUp, error)) {
        err << "the game did not start: " << error << "\n";
        return 1;
    }
    out << "started: frame " << options.frameWidth << "x" << options.frameHeight << ", assets "
        << options.assetsDir << ", data " << options.dataDir << "\n";

    int status = 0;
    if (!options.scriptFile.empty()) {
        status = runner.runScript(script.steps);
        // A quit through the game's exit question is not reported as an error, but its status is
        // still returned to the caller.
        if (status != 0 && status != HeadlessRunner::kQuitStatus)
            err << "script " << options.scriptFile << ": a step could not be done\n";
    } else if (options.monkeyStep > 0) {
        status = playMonkeyOption(runner, options);
    } else {
        const RoadOutcome road = autoplay(runner, options.road, options.home);
        switch (road.kind) {
            case RoadOutcome::Kind::Played:
                out << "autoplay: the " << options.road << " road was played to the end (" << road.played
                    << " steps)\n";
                break;
            // The status stays 0 here; only Failed turns it into 1.
            case RoadOutcome::Kind::NotBuiltYet:
                out << "autoplay: the " << options.road << " road not built yet, stopped at " << road.message
                    << " (" << road.played << " steps played)\n";
                break;
            case RoadOutcome::Kind::Failed:
                err << "autoplay failed at " << road.message << "\n";
                status = 1;
                break;
        }
    }
    // A sheet that cannot be written replaces whatever status the mode gave, including the quit
    // status.
    if (!runner.writeContactSheet(error)) {
        err << error << "\n";
        status = 1;
    }
    out << runner.shotFiles().size() << " shots in " << options.shotsDir << "\n";
    return status;
}

}  // namespace desktop
