#include "MonkeyRoad.h"

#include <cstdio>
#include <utility>

#include "HeadlessRunner.h"
#include "Monkey.h"
#include "NodeFinder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace desktop {
namespace {

/// The headless host's hands: each line played as the host plays it.
class RunnerHands : public MonkeyHands {
  public:
    explicit RunnerHands(HeadlessRunner& r) : r_(r) {}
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
    HeadlessRunner& r_;
};

// The game's two dialog classes (a start-over or leave question, the exit question).
bool dialogOpen() {
    return !visibleNodes([](engine::Node* n) {
                const std::string type = shortTypeName(n);
                return type == "Dialog" || type == "MyDialog";
            }).empty();
}

void closeDialog(HeadlessRunner& runner) {
    if (!dialogOpen()) return;
    runner.back();
    runner.advance(1);
}

// The loading screen (after a trip to the background, say) takes every tap
// and the back key until it ends: it is waited out, within ten seconds.
void waitOutLoadingScreen(HeadlessRunner& runner) {
    for (int frame = 0; frame < 10 * 60 && findOnScreen("AdsLoadingLayer"); ++frame) runner.step();
}

// Screens the back key does not leave, each left by its close button.
struct Closable {
    const char* screen;
    const char* name;
};
constexpr Closable kClosables[] = {
    {"SettingLayer", "the settings pop-up"},
    {"FavoriteLayer", "the favourites album"},
};

// Leaves what the monkey left open, as a child would: a dialog by the back
// key, the menu home's settings pop-up and its favourites album by their
// close buttons. What was closed, in order.
std::vector<std::string> leaveWhatIsOpen(HeadlessRunner& runner) {
    std::vector<std::string> closed;
    // A few rounds: more than one may be open (a dialog over the album).
    for (int round = 0; round < 4; ++round) {
        waitOutLoadingScreen(runner);
        if (dialogOpen()) {
            closeDialog(runner);
            closed.push_back("a dialog");
            continue;
        }
        const Closable* open = nullptr;
        for (const Closable& c : kClosables)
            if (!open && findOnScreen(c.screen)) open = &c;
        engine::Node* close = open ? findOnScreen("@home/ui02_btn_close1.png") : nullptr;
        if (!close) break;
        runner.tap(centreOf(close));
        runner.advance(1);
        closed.push_back(open->name);
    }
    return closed;
}

}  // namespace

MonkeyRoadOutcome playMonkeyRoad(HeadlessRunner& runner, const std::string& roadName,
                                 const std::vector<RoadStep>& road, unsigned seed, size_t step) {
    MonkeyRoadOutcome outcome;
    auto finish = [&outcome](MonkeyRoadOutcome::Kind kind, std::string verdict) {
        outcome.kind = kind;
        outcome.verdict = std::move(verdict);
        return outcome;
    };
    using Kind = MonkeyRoadOutcome::Kind;
    if (step < kFirstMonkeyStep || step > road.size())
        return finish(Kind::NotReached,
                      "step " + std::to_string(step) + " is not on the " + roadName + " road");
    const size_t stop = step - 1;
    const RoadOutcome before = playRoad(runner, {road.begin(), road.begin() + long(stop)});
    // Ended meanwhile: the window closed.
    if (runner.gameEnded()) return finish(Kind::Quit, "the game ended before step " + std::to_string(step));
    if (before.kind != RoadOutcome::Kind::Played)
        return finish(Kind::NotReached,
                      "the road did not reach step " + std::to_string(step) + ": " + before.message);
    std::printf("monkey: # seed %u on the %s road at step %zu (%s)\n", seed, roadName.c_str(), step,
                road[stop].name.c_str());
    RunnerHands hands(runner);
    Monkey monkey(hands, seed);
    monkey.play(kMonkeyMoves);
    outcome.moves = monkey.script();
    if (runner.gameEnded()) return finish(Kind::Quit, "the game quit");

    runner.advance(1);
    outcome.closed = leaveWhatIsOpen(runner);
    const int from = screenShowing(runner, road, stop);
    RoadOutcome after;
    after.kind = RoadOutcome::Kind::Failed;
    if (from > 0) after = playRoad(runner, {road.begin() + from, road.end()});
    if (after.kind == RoadOutcome::Kind::Played) {
        std::string closed;
        for (const std::string& what : outcome.closed)
            closed += (closed.empty() ? " (closed first: " : ", ") + what;
        return finish(Kind::WentOn, "the road went on from step " + std::to_string(from + 1) + " to its end" +
                                        (closed.empty() ? "" : closed + ")"));
    }
    if (runner.gameEnded()) return finish(Kind::Quit, "the game quit");
    closeDialog(runner);
    runner.back();
    runner.advance(0.5);
    if (runner.gameEnded()) return finish(Kind::Quit, "the road could not go on; the back key quit the game");
    if (dialogOpen())
        return finish(Kind::BackBringsDialog, "the road could not go on; the back key brings a dialog");
    std::string shown;
    if (engine::Scene* scene = engine::Director::instance().getRunningScene())
        for (engine::Node* child : scene->getChildren()) shown += shortTypeName(child) + " ";
    return finish(Kind::Stuck, "the road could not go on (" +
                                   (from > 0 ? after.message : "no screen of the road shows") +
                                   ") and the back key brings no dialog; showing: " + shown);
}

int playMonkeyOption(HeadlessRunner& runner, const HostOptions& options) {
    const MonkeyRoadOutcome outcome = playMonkeyRoad(runner, options.road, road(options.road, options.home),
                                                     options.monkeySeed, options.monkeyStep);
    runner.out() << "monkey: # " << outcome.verdict << "\n";
    const bool failed =
        outcome.kind == MonkeyRoadOutcome::Kind::NotReached || outcome.kind == MonkeyRoadOutcome::Kind::Stuck;
    return failed ? 1 : 0;
}

}  // namespace desktop
