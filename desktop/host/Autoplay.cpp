#include "Autoplay.h"

#include <cstdio>

#include "HeadlessRunner.h"
#include "NodeFinder.h"
#include "PlaceholderApplication.h"
#include "engine/scene/Node.h"

namespace desktop {
namespace {

// How long a move waits for its node (buttons animate in).
constexpr double kNodePatience = 3;

RoadMove tapNode(const char* node) {
    return {RoadMove::Kind::TapNode, node, "", 0, 0};
}
RoadMove wait(double seconds) {
    return {RoadMove::Kind::Wait, "", "", seconds, 0};
}

// Steps frame by frame until the node is on screen; null after `seconds`.
engine::Node* waitFor(HeadlessRunner& runner, const std::string& key, double seconds) {
    const int frames = int(seconds * 60 + 0.5);
    for (int i = 0;; ++i) {
        if (engine::Node* node = findOnScreen(key)) return node;
        if (i >= frames || runner.gameEnded()) return nullptr;
        runner.step();
    }
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", s);
    return text;
}

// The move done, or why it could not be.
bool makeMove(HeadlessRunner& runner, const RoadMove& move, std::string& why) {
    switch (move.kind) {
        case RoadMove::Kind::Wait:
            runner.advance(move.seconds);
            return true;
        case RoadMove::Kind::Back:
            runner.back();
            return true;
        case RoadMove::Kind::Tilt:
            runner.tilt(move.tiltX, move.seconds);
            return true;
        case RoadMove::Kind::TapNode:
        case RoadMove::Kind::DragNode:
            break;
    }
    engine::Node* node = waitFor(runner, move.node, kNodePatience);
    if (!node) {
        why = "no node " + quoted(move.node) + " after " + seconds(kNodePatience);
        return false;
    }
    if (move.kind == RoadMove::Kind::TapNode) {
        runner.tap(centreOf(node));
        return true;
    }
    engine::Node* target = waitFor(runner, move.target, kNodePatience);
    if (!target) {
        why = "no node " + quoted(move.target) + " to drag " + quoted(move.node) + " to";
        return false;
    }
    runner.drag(centreOf(node), centreOf(target), move.seconds);
    return true;
}

}  // namespace

const std::vector<RoadStep>& mainRoad() {
    // Fill in a screen's moves and mark it built as it lands in the game.
    static const std::vector<RoadStep> road = {
        {"start-up", true, "LoadingLayer", 3, {wait(0.1)}},
        {"home", true, "HomeScene", 5, {tapNode("btn_play")}},
        {"pancake batter", false, "PancakeStep1", 10, {}},
        {"pancake flour and sugar", false, "PancakeStep2", 10, {}},
        {"pancake frying", false, "PancakeStep3", 10, {}},
        {"pancake decoration", false, "PancakeDecoration", 10, {}},
        {"pancake eat", false, "PancakeEat", 10, {}},
    };
    return road;
}

RoadOutcome playRoad(HeadlessRunner& runner, const std::vector<RoadStep>& road) {
    RoadOutcome outcome;
    const size_t total = road.size();
    for (size_t i = 0; i < total; ++i) {
        const RoadStep& step = road[i];
        // The line is printed once the step is over, so that lines the game
        // prints meanwhile do not split it.
        const std::string line =
            "road " + std::to_string(i + 1) + "/" + std::to_string(total) + ": " + step.name + ": ";
        auto stop = [&](RoadOutcome::Kind kind, std::string message) {
            runner.out() << line << (kind == RoadOutcome::Kind::Failed ? "failed: " : "not built yet: ")
                         << message << "\n";
            outcome.kind = kind;
            outcome.message = step.name + ": " + message;
            return outcome;
        };
        if (!waitFor(runner, step.screen, step.patience)) {
            const std::string why =
                "the screen never came (no " + quoted(step.screen) + " after " + seconds(step.patience) + ")";
            return stop(step.built ? RoadOutcome::Kind::Failed : RoadOutcome::Kind::NotBuiltYet, why);
        }
        char number[24];
        std::snprintf(number, sizeof number, "%02zu-", i + 1);
        std::string name = number + step.name;
        for (char& c : name)
            if (c == ' ') c = '-';
        std::string error;
        if (!runner.shot(name, error)) return stop(RoadOutcome::Kind::Failed, error);
        if (step.moves.empty())
            return stop(RoadOutcome::Kind::NotBuiltYet, "its moves are not filled in yet");
        for (const RoadMove& move : step.moves)
            if (!makeMove(runner, move, error)) return stop(RoadOutcome::Kind::Failed, error);
        runner.out() << line << "ok\n";
        ++outcome.played;
    }
    outcome.message = "the main road was played to the end";
    return outcome;
}

RoadOutcome autoplay(HeadlessRunner& runner) {
    runner.step();
    if (findOnScreen(PlaceholderApplication::kLayerName)) {
        std::string error;
        RoadOutcome outcome;
        if (!runner.shot("no-game-yet", error)) {
            outcome.kind = RoadOutcome::Kind::Failed;
            outcome.message = error;
            return outcome;
        }
        runner.out() << "road: no game yet: the game library has no application object\n";
        outcome.kind = RoadOutcome::Kind::NotBuiltYet;
        outcome.message = "no game yet";
        return outcome;
    }
    return playRoad(runner, mainRoad());
}

}  // namespace desktop
