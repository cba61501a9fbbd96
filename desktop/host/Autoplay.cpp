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
RoadMove dragNode(const char* node, const char* target, double seconds) {
    return {RoadMove::Kind::DragNode, node, target, seconds, 0};
}
// For pictures whose drop point is not their centre (an anchor near one end).
RoadMove dragBy(const char* node, double dx, double dy, double seconds) {
    return {RoadMove::Kind::DragBy, node, "", seconds, 0, dx, dy};
}
RoadMove tilt(double x, double seconds) {
    return {RoadMove::Kind::Tilt, "", "", seconds, x};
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
        case RoadMove::Kind::DragBy:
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
    if (move.kind == RoadMove::Kind::DragBy) {
        const engine::Vec2 from = centreOf(node);
        runner.drag(from, from + engine::Vec2(float(move.dx), float(move.dy)), move.seconds);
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

// The batter: everything into the bowl (the top-most egg first, as they
// overlap), the milk poured by a tilt, then 150 stir moves inside the bowl.
// The whisk rests just right of its rectangle: a first nudge of 10 points
// brings it in, as smaller steps from there would be refused.
std::vector<RoadMove> batterMoves() {
    std::vector<RoadMove> moves = {wait(1.2), dragNode("baking_powder", "bowl", 0.3), wait(0.5)};
    for (const char* egg : {"egg3", "egg2", "egg1"}) {
        moves.push_back(dragNode(egg, "bowl", 0.3));
        moves.push_back(wait(0.8));
    }
    for (const RoadMove& m : {dragNode("milk", "bowl", 0.3), tilt(-0.8, 0.2), wait(2.8),
                              dragBy("whisk", -10, 0, 0.02), dragNode("whisk", "bowl", 2.5), wait(0.2)})
        moves.push_back(m);
    return moves;
}

// Flour and sugar (poured by a tilt), then 420 stir moves.
std::vector<RoadMove> flourMoves() {
    return {wait(0.7),
            dragNode("flour", "bowl", 0.3),
            wait(0.6),
            dragNode("sugar", "bowl", 0.3),
            tilt(-0.8, 0.2),
            wait(2.3),
            dragBy("whisk", -10, 0, 0.02),
            dragNode("whisk", "bowl", 7.0),
            wait(0.2)};
}

// Three pancakes: butter into the pan (the stove the first time), scoop and
// pour with the ladle, flip with the turner, lift and carry to the plate.
std::vector<RoadMove> fryingMoves() {
    std::vector<RoadMove> moves = {wait(0.8)};
    const char* butters[3] = {"butter1", "butter2", "butter3"};
    for (int i = 0; i < 3; ++i) {
        moves.push_back(dragNode(butters[i], "pan", 0.3));
        if (i == 0) moves.push_back(tapNode("stove_button"));
        for (const RoadMove& m :
             {wait(3.1), dragBy("ladle", -400, 150, 0.5), wait(2.1), dragBy("ladle", -380, 160, 0.5),
              wait(4.1), dragBy("ladle", -380, 160, 0.5), wait(0.4), dragBy("ladle", 10, 0, 0.1)})
            moves.push_back(m);
        if (i < 2) moves.push_back(wait(2.1));
    }
    return moves;
}

}  // namespace

const std::vector<RoadStep>& mainRoad() {
    // Fill in a screen's moves and mark it built as it lands in the game.
    static const std::vector<RoadStep> road = {
        {"start-up", true, "LoadingLayer", 3, {wait(0.1)}},
        {"home", true, "HomeScene", 5, {tapNode("btn_play")}},
        {"pancake batter", true, "PancakeStep1", 10, batterMoves()},
        {"pancake flour and sugar", true, "PancakeStep2", 10, flourMoves()},
        {"pancake frying", true, "PancakeStep3", 10, fryingMoves()},
        {"pancake decoration",
         true,
         "PancakeDecoration",
         10,
         {wait(0.6), tapNode("tab0"), wait(1.0), tapNode("btn_next")}},
        {"pancake eat",
         true,
         "PancakeEat",
         10,
         {wait(1.0), tapNode("PancakeEat"), wait(0.8), tapNode("PancakeEat"), wait(0.5)}},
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
