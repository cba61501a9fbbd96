// The seeded monkey against the headless host, along the roads: the game
// started as the host starts it (menu home, manual clock, no shots), the
// road played up to a step the seed picks, a burst of monkey moves on that
// screen, then the road played on from the screen that shows, to its end.
// When the monkey has left the road (another recipe, a half-made dish the
// road's moves no longer fit), the back key must still bring a dialog
// instead. One road and seed a process (a second start would meet the first
// game's engine); a failing seed prints the moves that led to it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Autoplay.h"
#include "GameSession.h"
#include "HeadlessRunner.h"
#include "Monkey.h"
#include "NodeFinder.h"
#include "app/Dialog.h"
#include "app/GameEntry.h"
#include "app/LoadingLayer.h"
#include "app/MyDialog.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int kW = 1136, kH = 768;
// Seeds per road and moves per burst: release and sanitizer builds together
// stay within a minute and a half.
constexpr unsigned kSeeds = 8;
constexpr int kMoves = 60;
const char* const kRoads[] = {"pancake", "egg", "juice"};

/// The headless host's hands: each line played as the host plays it.
class RunnerHands : public MonkeyHands {
  public:
    explicit RunnerHands(desktop::HeadlessRunner& r) : r_(r) {}
    void tap(const engine::Vec2& p) override { r_.tap(p); }
    void drag(const engine::Vec2& from, const engine::Vec2& to, double s) override { r_.drag(from, to, s); }
    void down(int finger, const engine::Vec2& p) override { r_.fingerDown(finger, p); }
    void move(int finger, const engine::Vec2& p) override { r_.fingerMove(finger, p); }
    void up(int finger, const engine::Vec2& p) override { r_.fingerUp(finger, p); }
    void cancel(int finger) override { r_.fingerCancel(finger); }
    void back() override { r_.back(); }
    void tilt(double x, double s) override { r_.tilt(x, s); }
    void background() override { r_.background(); }
    void foreground() override { r_.foreground(); }
    void wait(double s) override { r_.advance(s); }
    bool ended() const override { return r_.gameEnded(); }

  private:
    desktop::HeadlessRunner& r_;
};

bool dialogOpen() {
    return !engine::Harness::findAllOfType<Dialog>().empty() ||
           !engine::Harness::findAllOfType<MyDialog>().empty();
}

void closeDialog(desktop::HeadlessRunner& runner) {
    if (!dialogOpen()) return;
    runner.back();
    runner.advance(1);
}

// The step of the road whose screen shows once the screens have settled:
// the stopping step or a later one first, then an earlier one; -1 for none.
int screenShowing(desktop::HeadlessRunner& runner, const std::vector<desktop::RoadStep>& road, size_t stop) {
    for (int frame = 0; frame < 10 * 60; ++frame, runner.step()) {
        for (size_t i = stop; i < road.size(); ++i)
            if (desktop::findOnScreen(road[i].screen)) return int(i);
        for (size_t i = 1; i < stop; ++i)
            if (desktop::findOnScreen(road[i].screen)) return int(i);
    }
    return -1;
}

bool started = false;

}  // namespace

class MonkeyOnRoad : public ::testing::TestWithParam<std::tuple<const char*, unsigned>> {};

TEST_P(MonkeyOnRoad, TheRoadStillEndsOrTheBackKeyBringsADialog) {
    if (started) GTEST_SKIP() << "one road a process (ctest runs each on its own)";
    started = true;
    const std::string roadName = std::get<0>(GetParam());
    const unsigned seed = std::get<1>(GetParam());
    const std::vector<desktop::RoadStep> road = desktop::road(roadName, "menu");
    ASSERT_GT(road.size(), 2u);

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kg_monkey_road_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    LoadingLayer::handOverTo = LoadingLayer::Home::Menu;
    std::ostringstream progress;
    desktop::GameSession session;
    desktop::HeadlessRunner runner(session, (dir / "shots").string(), kW, kH, progress);
    runner.setShotsTaken(false);
    const desktop::GameSession::Setup setup =
        desktop::GameSession::Setup::headless(kW, kH, KG_ASSET_ROOT, (dir / "data").string());
    std::string error;
    ASSERT_TRUE(runner.prepare(error) && session.start(setup, game::createApplication, error)) << error;

    // The step the burst comes on: the seeds spread over the road, the start-up left out.
    const size_t stop = 1 + (seed - 1) * (road.size() - 1) / kSeeds;
    const desktop::RoadOutcome before =
        desktop::playRoad(runner, std::vector<desktop::RoadStep>(road.begin(), road.begin() + long(stop)));
    ASSERT_EQ(before.kind, desktop::RoadOutcome::Kind::Played) << before.message << "\n" << progress.str();
    std::printf("monkey: # seed %u on the %s road at step %zu (%s)\n", seed, roadName.c_str(), stop + 1,
                road[stop].name.c_str());
    RunnerHands hands(runner);
    Monkey monkey(hands, seed);
    monkey.play(kMoves);

    std::string verdict;
    if (!runner.gameEnded()) {
        runner.advance(1);
        closeDialog(runner);
        // The menu home's settings pop-up has no back key: closed as a child would.
        if (desktop::findOnScreen("SettingLayer"))
            if (engine::Node* close = desktop::findOnScreen("@home/ui02_btn_close1.png")) {
                runner.tap(desktop::centreOf(close));
                runner.advance(1);
            }
        const int from = screenShowing(runner, road, stop);
        desktop::RoadOutcome after;
        after.kind = desktop::RoadOutcome::Kind::Failed;
        if (from > 0) after = desktop::playRoad(runner, {road.begin() + from, road.end()});
        if (after.kind == desktop::RoadOutcome::Kind::Played)
            verdict = "the road went on from step " + std::to_string(from + 1) + " to its end";
        if (after.kind != desktop::RoadOutcome::Kind::Played && !runner.gameEnded()) {
            closeDialog(runner);
            runner.back();
            runner.advance(0.5);
            verdict = "the road could not go on; the back key brings a dialog";
            std::string shown;
            if (engine::Scene* scene = engine::Harness::runningScene())
                for (engine::Node* child : scene->getChildren()) shown += desktop::shortTypeName(child) + " ";
            EXPECT_TRUE(runner.gameEnded() || dialogOpen())
                << "the road could not go on (" << (from > 0 ? after.message : "no screen of the road shows")
                << ") and the back key brings no dialog; showing: " << shown;
        }
        EXPECT_TRUE(engine::Harness::dispatchEnabled()) << "input left switched off";
        EXPECT_LE(engine::Harness::sceneStack().size(), 3u) << "scene stack";
    }
    std::printf("%smonkey: # %s\n", progress.str().c_str(),
                runner.gameEnded() ? "the game quit" : verdict.c_str());
    if (HasFailure())
        ADD_FAILURE() << "seed " << seed << " on the " << roadName << " road, burst at step " << stop + 1
                      << " (" << road[stop].name
                      << "); it plays again alone with desktop_monkey_tests --gtest_filter='*/" << roadName
                      << "_seed" << seed << "'; it played:\n"
                      << monkey.scriptText() << "road progress:\n"
                      << progress.str();
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Roads, MonkeyOnRoad,
                         ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::Range(1u, kSeeds + 1)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, unsigned>>& info) {
                             return std::string(std::get<0>(info.param)) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });
