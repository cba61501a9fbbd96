// The seeded monkey against the headless host, along the roads: the game
// started as the host starts it (menu home, manual clock, no shots), the
// road's autoplay to a step the seed picks, a burst of monkey moves, then the
// road on to its end, or a back press that brings a dialog (see MonkeyRoad.h).
// One road and seed a process (a second start would meet the first game's
// engine). Every seed prints the host command that plays it again, in the
// window or headless; one seed's command is run here and must play the same
// moves to the same end. Beside the seeds spread over each road, a few seeds
// whose burst leaves open a screen that only its close button leaves.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Autoplay.h"
#include "HeadlessRunner.h"
#include "InProcessGame.h"
#include "MonkeyRoad.h"
#include "app/GameEntry.h"
#include "app/LoadingLayer.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int kW = 1136, kH = 768;
// Seeds per road: release and sanitizer builds together stay within a
// minute and a half.
constexpr unsigned kSeeds = 8;
const char* const kRoads[] = {"pancake", "egg", "juice"};
// The seed whose printed command is run.
const char* const kReplayedRoad = "egg";
constexpr unsigned kReplayedSeed = 3;

// The host command that plays the seed again: from the repository root,
// on fresh data and shots folders; in the window where there is a display.
std::string replayCommand(const std::string& road, unsigned seed, size_t step) {
    const std::filesystem::path program = KG_HOST_PROGRAM;
    const std::filesystem::path relative = program.lexically_relative(KG_SOURCE_ROOT);
    const bool inside = !relative.empty() && *relative.begin() != "..";
    return (inside ? relative : program).string() + " --road " + road + " --home menu --frame-size " +
           std::to_string(kW) + "x" + std::to_string(kH) +
           " --data \"$(mktemp -d)\" --shots \"$(mktemp -d)\" --monkey " + std::to_string(seed) + "@" +
           std::to_string(step);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

struct HostRun {
    int status = -1;
    std::string output;
};

// The command run as a person runs it from the repository root, without a
// display; its folders under `dir`.
HostRun runHost(const std::string& command, const std::filesystem::path& dir) {
    const std::string shell = "export TMPDIR='" + dir.string() + "'; unset DISPLAY WAYLAND_DISPLAY; cd '" +
                              KG_SOURCE_ROOT + "' && " + command + " 2>&1";
    HostRun run;
    FILE* pipe = ::popen(shell.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Plays the seed's burst at that step of the road on a game started for it;
// the road must end, or the back key bring a dialog. The outcome.
desktop::MonkeyRoadOutcome playSeed(const std::string& roadName, unsigned seed, size_t step) {
    const std::vector<desktop::RoadStep> road = desktop::road(roadName, "menu");
    desktop::MonkeyRoadOutcome outcome;
    EXPECT_GT(road.size(), 2u);
    if (road.size() <= 2) return outcome;

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kg_monkey_road_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    LoadingLayer::handOverTo = LoadingLayer::Home::Menu;
    desktop::InProcessGame inProcess(dir.string(), kW, kH);
    desktop::HeadlessRunner& runner = inProcess.runner();
    std::string error;
    EXPECT_TRUE(inProcess.start(KG_ASSET_ROOT, game::createApplication, error)) << error;
    if (!error.empty()) return outcome;

    const std::string command = replayCommand(roadName, seed, step);
    std::printf("monkey: # from the repository root it plays again with: %s (add --headless for no window)\n",
                command.c_str());
    outcome = desktop::playMonkeyRoad(runner, roadName, road, seed, step);
    EXPECT_NE(outcome.kind, desktop::MonkeyRoadOutcome::Kind::NotReached) << outcome.verdict << "\n"
                                                                          << inProcess.progress();
    EXPECT_NE(outcome.kind, desktop::MonkeyRoadOutcome::Kind::Stuck) << outcome.verdict;
    if (!runner.gameEnded()) {
        EXPECT_TRUE(engine::Harness::dispatchEnabled()) << "input left switched off";
        EXPECT_LE(engine::Harness::sceneStack().size(), 3u) << "scene stack";
    }
    std::printf("%smonkey: # %s\n", inProcess.progress().c_str(), outcome.verdict.c_str());
    std::string played;
    for (const std::string& line : outcome.moves) played += line + "\n";
    if (::testing::Test::HasFailure())
        ADD_FAILURE() << "seed " << seed << " on the " << roadName << " road, burst at step " << step << " ("
                      << road[step - 1].name << "); from the repository root it plays again with:\n  "
                      << command << "\n(in the window, or add --headless), and this test alone with "
                      << "desktop_monkey_tests --gtest_filter='*/" << roadName << "_seed" << seed
                      << "'; it played:\n"
                      << played << "road progress:\n"
                      << inProcess.progress();

    if (roadName == kReplayedRoad && seed == kReplayedSeed) {
        // The printed command, run headless: the same road lines, the same moves, the same end.
        const HostRun host = runHost(command, dir);
        std::vector<std::string> hostRoad, hostMonkey;
        for (const std::string& line : linesOf(host.output)) {
            if (startsWith(line, "road")) hostRoad.push_back(line);
            if (startsWith(line, "monkey: ") && !startsWith(line, "monkey: # seed "))
                hostMonkey.push_back(line.substr(8));
        }
        std::vector<std::string> expected = outcome.moves;
        expected.push_back("# " + outcome.verdict);
        EXPECT_EQ(host.status, 0) << host.output;
        EXPECT_EQ(hostRoad, linesOf(inProcess.progress())) << host.output;
        EXPECT_EQ(hostMonkey, expected) << host.output;
    }
    std::filesystem::remove_all(dir);
    return outcome;
}

bool started = false;

}  // namespace

class MonkeyOnRoad : public ::testing::TestWithParam<std::tuple<const char*, unsigned>> {};

TEST_P(MonkeyOnRoad, TheRoadStillEndsOrTheBackKeyBringsADialog) {
    if (started) GTEST_SKIP() << "one road a process (ctest runs each on its own)";
    started = true;
    const std::string roadName = std::get<0>(GetParam());
    const unsigned seed = std::get<1>(GetParam());
    // The step the burst comes on: the seeds spread over the road, the start-up left out.
    const size_t step =
        desktop::kFirstMonkeyStep + (seed - 1) * (desktop::road(roadName, "menu").size() - 1) / kSeeds;
    playSeed(roadName, seed, step);
}

INSTANTIATE_TEST_SUITE_P(Roads, MonkeyOnRoad,
                         ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::Range(1u, kSeeds + 1)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, unsigned>>& info) {
                             return std::string(std::get<0>(info.param)) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

namespace {

// Bursts that leave open a screen the back key does not leave: the settings
// pop-up (here behind the loading screen of a return from the background,
// which takes the first taps) and the favourites album. The road closes it by
// its close button and goes on.

struct LeftOpen {
    const char* road;
    unsigned seed;
    size_t step;
    const char* closed;
};
const LeftOpen kLeftOpen[] = {
    {"pancake", 105016, 2, "the favourites album"},
    {"egg", 205007, 2, "the settings pop-up"},
};

void PrintTo(const LeftOpen& seed, std::ostream* out) {
    *out << seed.road << " " << seed.seed << "@" << seed.step;
}

}  // namespace

class MonkeyLeavesOpen : public ::testing::TestWithParam<LeftOpen> {};

TEST_P(MonkeyLeavesOpen, TheRoadClosesItAndGoesOn) {
    if (started) GTEST_SKIP() << "one road a process (ctest runs each on its own)";
    started = true;
    const LeftOpen& seed = GetParam();
    const desktop::MonkeyRoadOutcome outcome = playSeed(seed.road, seed.seed, seed.step);
    EXPECT_EQ(outcome.kind, desktop::MonkeyRoadOutcome::Kind::WentOn) << outcome.verdict;
    EXPECT_NE(std::find(outcome.closed.begin(), outcome.closed.end(), seed.closed), outcome.closed.end())
        << outcome.verdict;
}

INSTANTIATE_TEST_SUITE_P(Roads, MonkeyLeavesOpen, ::testing::ValuesIn(kLeftOpen),
                         [](const ::testing::TestParamInfo<LeftOpen>& info) {
                             return std::string(info.param.road) + "_seed" + std::to_string(info.param.seed);
                         });
