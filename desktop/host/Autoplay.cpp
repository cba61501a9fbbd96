#include "Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "HeadlessRunner.h"
#include "NodeFinder.h"
#include "PlaceholderApplication.h"
#include "engine/render/ScrollView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace desktop {
namespace {

// How long a move waits for its node (buttons animate in).
constexpr double kNodePatience = 3;
// Swipes a tap may take to bring a list item into view, and how long each
// swipe is left to settle (the list glides on after the finger lifts).
constexpr int kMostSwipes = 8;
constexpr double kSwipeSettle = 1.0;

RoadMove tapNode(const std::string& node) {
    return {RoadMove::Kind::TapNode, node, "", 0, 0};
}
RoadMove dragNode(const std::string& node, const std::string& target, double seconds) {
    return {RoadMove::Kind::DragNode, node, target, seconds, 0};
}
// For pictures whose drop point is not their centre (an anchor near one end).
RoadMove dragBy(const std::string& node, double dx, double dy, double seconds) {
    return {RoadMove::Kind::DragBy, node, "", seconds, 0, dx, dy};
}
RoadMove placeOn(const std::string& node, const std::string& target, double seconds = 0.3) {
    return {RoadMove::Kind::PlaceOn, node, target, seconds, 0};
}
RoadMove aim(const std::string& node, const std::string& target, double fx, double fy, double seconds = 0.3) {
    return {RoadMove::Kind::Aim, node, target, seconds, 0, fx, fy};
}
RoadMove hold(const std::string& node, double seconds) {
    return {RoadMove::Kind::Hold, node, "", seconds, 0};
}
RoadMove tilt(double x, double seconds) {
    return {RoadMove::Kind::Tilt, "", "", seconds, x};
}
RoadMove wait(double seconds) {
    return {RoadMove::Kind::Wait, "", "", seconds, 0};
}
RoadMove shot(const char* name) {
    return {RoadMove::Kind::Shot, name, "", 0, 0};
}
RoadMove expect(const std::string& node) {
    return {RoadMove::Kind::Expect, node, "", 0, 0};
}
RoadMove report(const std::string& node) {
    return {RoadMove::Kind::Report, node, "", 0, 0};
}

// Appends the moves.
void append(std::vector<RoadMove>& moves, const std::vector<RoadMove>& more) {
    moves.insert(moves.end(), more.begin(), more.end());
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

// The move in words, for the line of a move that could not be made.
std::string describe(const RoadMove& move) {
    switch (move.kind) {
        case RoadMove::Kind::TapNode:
            return "tap " + quoted(move.node);
        case RoadMove::Kind::DragNode:
            return "drag " + quoted(move.node) + " to " + quoted(move.target);
        case RoadMove::Kind::DragBy:
            return "drag " + quoted(move.node) + " by " + std::to_string(int(move.dx)) + "," +
                   std::to_string(int(move.dy));
        case RoadMove::Kind::PlaceOn:
        case RoadMove::Kind::Aim:
            return "place " + quoted(move.node) + " on " + quoted(move.target);
        case RoadMove::Kind::Hold:
            return "hold " + quoted(move.node) + " for " + seconds(move.seconds);
        case RoadMove::Kind::Shot:
            return "shot " + quoted(move.node);
        case RoadMove::Kind::Expect:
            return "see " + quoted(move.node);
        default:
            return "wait";
    }
}

// The shot's file name: "NN-name" with the road step's number, no spaces.
std::string shotName(size_t step, const std::string& name) {
    char number[24];
    std::snprintf(number, sizeof number, "%02zu-", step);
    std::string file = number + name;
    for (char& c : file)
        if (c == ' ') c = '-';
    return file;
}

// The scroll view the node lies in, or null.
engine::ScrollView* listOf(engine::Node* node) {
    for (engine::Node* n = node->getParent(); n; n = n->getParent())
        if (auto* list = dynamic_cast<engine::ScrollView*>(n)) return list;
    return nullptr;
}

// Whether the node's centre lies within the list's view, half the node's
// width or height in from its edges.
bool inView(engine::ScrollView* list, engine::Node* node) {
    const engine::Size& view = list->getViewSize();
    const engine::Vec2 low = list->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = list->convertToWorldSpace(engine::Vec2(view.width, view.height));
    const engine::Vec2 centre = centreOf(node);
    const engine::Vec2 half = (node->convertToWorldSpace(engine::Vec2(node->getContentSize().width,
                                                                      node->getContentSize().height)) -
                               node->convertToWorldSpace(engine::Vec2(0, 0))) *
                              0.5f;
    const float hx = std::min(std::fabs(half.x), (high.x - low.x) / 2);
    const float hy = std::min(std::fabs(half.y), (high.y - low.y) / 2);
    return centre.x >= low.x + hx && centre.x <= high.x - hx && centre.y >= low.y + hy &&
           centre.y <= high.y - hy;
}

// A list item scrolled out of view is swiped back into it, as a player
// would before tapping it; false when swipes do not bring it in.
bool bringIntoView(HeadlessRunner& runner, engine::Node* node) {
    engine::ScrollView* list = listOf(node);
    if (!list) return true;
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        if (inView(list, node)) return true;
        const engine::Size& view = list->getViewSize();
        // The middle of the view (the list's content size is its container's).
        const engine::Vec2 middle = list->convertToWorldSpace(engine::Vec2(view.width / 2, view.height / 2));
        engine::Vec2 by = middle - centreOf(node);
        if (list->getDirection() == engine::ScrollView::Direction::HORIZONTAL) by.y = 0;
        if (list->getDirection() == engine::ScrollView::Direction::VERTICAL) by.x = 0;
        // At most 0.4 of the view a swipe, so that it starts and ends inside it.
        by.x = std::clamp(by.x, -0.4f * view.width, 0.4f * view.width);
        by.y = std::clamp(by.y, -0.4f * view.height, 0.4f * view.height);
        runner.drag(middle, middle + by, 0.3);
        runner.advance(kSwipeSettle);
    }
    return inView(list, node);
}

// The move done, or why it could not be.
bool makeMove(HeadlessRunner& runner, const RoadMove& move, size_t step, std::string& why) {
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
        case RoadMove::Kind::Shot:
            return runner.shot(shotName(step, move.node), why);
        case RoadMove::Kind::Report:
            runner.out() << "road: " << quoted(move.node)
                         << (findOnScreen(move.node) ? " shows" : " does not show") << "\n";
            return true;
        default:
            break;
    }
    engine::Node* node = waitFor(runner, move.node, kNodePatience);
    if (!node) {
        why = "no node " + quoted(move.node) + " after " + seconds(kNodePatience);
        return false;
    }
    const engine::Vec2 from = centreOf(node);
    switch (move.kind) {
        case RoadMove::Kind::TapNode:
            if (!bringIntoView(runner, node)) {
                why = "swipes did not bring " + quoted(move.node) + " into its list's view";
                return false;
            }
            runner.tap(centreOf(node));
            return true;
        case RoadMove::Kind::DragBy:
            runner.drag(from, from + engine::Vec2(float(move.dx), float(move.dy)), move.seconds);
            return true;
        case RoadMove::Kind::Hold:
            runner.hold(from, move.seconds);
            return true;
        case RoadMove::Kind::Expect:
            return true;
        default:
            break;
    }
    engine::Node* target = waitFor(runner, move.target, kNodePatience);
    if (!target) {
        why = "no node " + quoted(move.target) + " to drag " + quoted(move.node) + " to";
        return false;
    }
    if (move.kind == RoadMove::Kind::Aim) {
        const engine::Vec2 nudge(4, 4);
        runner.press(from);
        runner.moveTo(from + nudge);
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 aimed = node->convertToWorldSpace(
            engine::Vec2(size.width * float(move.dx), size.height * float(move.dy)));
        runner.drag(from + nudge, from + nudge + (centreOf(target) - aimed), move.seconds, false);
        return true;
    }
    if (move.kind == RoadMove::Kind::PlaceOn) {
        const engine::Vec2 anchor = node->getParent()->convertToWorldSpace(node->getPosition());
        runner.drag(from, from + (centreOf(target) - anchor), move.seconds);
        return true;
    }
    runner.drag(from, centreOf(target), move.seconds);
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
    append(moves, {dragNode("milk", "bowl", 0.3), tilt(-0.8, 0.2), wait(2.8), dragBy("whisk", -10, 0, 0.02),
                   dragNode("whisk", "bowl", 2.5), wait(0.2)});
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
        append(moves, {wait(3.1), dragBy("ladle", -400, 150, 0.5), wait(2.1), dragBy("ladle", -380, 160, 0.5),
                       wait(4.1), dragBy("ladle", -380, 160, 0.5), wait(0.4), dragBy("ladle", 10, 0, 0.1)});
        if (i < 2) moves.push_back(wait(2.1));
    }
    moves.push_back(wait(1.5));
    moves.push_back(shot("pancakes-on-the-plate"));
    return moves;
}

// The juice screens' next button.
constexpr const char* kJuiceNext = "@btn_next@2x.png";

// A decoration screen: each tab's strip opened and the item of that picture
// picked (it flies in), a shot of the result, then next.
using Pick = std::pair<const char*, const char*>;
std::vector<RoadMove> decorationMoves(double settle, std::initializer_list<Pick> picks, const char* result) {
    std::vector<RoadMove> moves = {wait(settle)};
    for (const auto& [tab, item] : picks) append(moves, {tapNode(tab), wait(1.0), tapNode(item), wait(0.8)});
    append(moves, {shot(result), tapNode("btn_next")});
    return moves;
}

// The menu home's start, behind the loading screen, to the recipe choice,
// where the dish of that picture is picked and started.
std::vector<RoadStep> menuHomeTo(const char* dishPicture) {
    return {{"menu home", true, "HomeUI", 5, {wait(0.3), tapNode("btn_start")}},
            {"recipe choice",
             true,
             "ChooseStep",
             10,
             {wait(0.4), tapNode(dishPicture), wait(0.6), shot("dish-picked"), tapNode("btn_next")}}};
}

// Syrup, fruits and a drink, then next.
std::vector<RoadMove> pancakeDecorationMoves() {
    return decorationMoves(0.6,
                           {{"tab0", "@pancake/icon_category/icon_syrup/icon_syrup1.png"},
                            {"tab3", "@pancake/icon_category/icon_fruits/icon_fruits2.png"},
                            {"tab5", "@pancake/icon_category/icon_drinks/icon_drinks2.png"}},
                           "decorated-pancake");
}

std::vector<RoadStep> pancakeSteps() {
    return {
        {"pancake batter", true, "PancakeStep1", 10, batterMoves()},
        {"pancake flour and sugar", true, "PancakeStep2", 10, flourMoves()},
        {"pancake frying", true, "PancakeStep3", 10, fryingMoves()},
        {"pancake decoration", true, "PancakeDecoration", 10, pancakeDecorationMoves()},
        {"pancake eat",
         true,
         "PancakeEat",
         10,
         {wait(1.0), tapNode("PancakeEat"), wait(0.8), tapNode("PancakeEat"), wait(0.5),
          shot("bitten-pancake"), hold("drink", 3.8), shot("drink-drunk"), wait(1.0), tapNode("btn_next")}},
        {"a new pancake", true, "PancakeStep1", 10, {wait(0.5)}},
    };
}

// Oil poured by a tilt, the stove on, the egg into the mould and cracked.
std::vector<RoadMove> eggPanMoves() {
    return {wait(1.7),
            placeOn("bottle", "mould"),
            tilt(-0.9, 0.2),
            wait(3.6),
            tapNode("stove_button"),
            wait(0.2),
            placeOn("egg", "mould"),
            wait(0.2),
            shot("egg-in-the-mould"),
            tapNode("egg"),
            wait(1.6)};
}

// The final table: meat food on the extra plate and a dessert, then next.
std::vector<RoadMove> finalTableMoves() {
    std::vector<RoadMove> moves = {wait(0.8), shot("table")};
    append(moves, decorationMoves(0,
                                  {{"tab0", "@main/category/icon_meatfood/icon_meatfood1.png"},
                                   {"tab1", "@main/category/icon_dessert/icon_dessert2.png"}},
                                  "table-decorated"));
    return moves;
}

// The final eat: bites out of the dish on its plate, the juice drunk through the straw, next.
std::vector<RoadMove> finalEatMoves(const std::string& plate, const std::string& straw) {
    return {wait(1.0),        tapNode(plate),      wait(0.4),          tapNode(plate),
            wait(0.4),        tapNode(plate),      wait(0.4),          shot("bitten-dish"),
            hold(straw, 3.0), shot("juice-drunk"), tapNode("btn_next")};
}

std::vector<RoadStep> eggSteps() {
    const std::vector<RoadMove> decoration =
        decorationMoves(0.6,
                        {{"tab0", "@eggs/category/icon_meats/icon_meats0.png"},
                         {"tab1", "@eggs/category/icon_fruits/icon_fruits1.png"},
                         {"tab2", "@eggs/category/icon_candy/icon_candy2.png"},
                         {"tab3", "@eggs/category/icon_face/icon_face0.png"},
                         {"tab4", "@eggs/category/icon_plates/icon_plates2.png"}},
                        "decorated-egg");
    return {
        {"egg mould",
         true,
         "EggStep1",
         10,
         {wait(0.6), tapNode("@eggs/step1/icon/btn_duck.png"), wait(0.5), tapNode("btn_next")}},
        {"egg pan", true, "EggStep2", 10, eggPanMoves()},
        // Left on the pan too long: burnt, and the pan step again.
        {"egg browning burnt",
         true,
         "EggStep3",
         10,
         {wait(9.2), shot("burnt-egg"), placeOn("spatula", "egg"), wait(0.8)}},
        {"egg pan again", true, "EggStep2", 10, eggPanMoves()},
        {"egg browning",
         true,
         "EggStep3",
         10,
         {wait(5.8), placeOn("spatula", "egg"), shot("lifted-egg"), wait(0.6), tapNode("btn_next")}},
        {"egg result", true, "EggStep4", 10, {wait(1.0), shot("fried-egg")}},
        {"egg decoration", true, "EggDecoration", 10, decoration},
        {"final table", true, "LastDecoration", 10, finalTableMoves()},
        {"final eat", true, "LastEat", 10,
         finalEatMoves("@eggs/category/plates/plates2.png", "@category/straw/straw0.png")},
        {"back at the recipe choice", true, "ChooseStep", 10, {wait(0.5), expect("dish_row")}},
    };
}

// The juice screens' next button, once it has slid in.
std::vector<RoadMove> juiceNext() {
    return {wait(1.2), tapNode(kJuiceNext)};
}

// The fruit picking game: each fruit of the column onto its outline on the tree.
std::vector<RoadMove> pickingMoves() {
    std::vector<RoadMove> moves = {wait(2.2)};
    for (const std::string i : {"0", "1", "2"})
        append(moves, {dragNode("fruit" + i, "outline" + i, 0.2), wait(0.3)});
    append(moves, {shot("fruits-on-the-tree"), wait(4.0), shot("fruits-in-the-basket")});
    append(moves, juiceNext());
    return moves;
}

// The two bowl fruits (the lower one first, as it covers the other) into the
// sink; the faucet turned on once the first lies there.
std::vector<RoadMove> washingMoves(const std::string& fruit) {
    std::vector<RoadMove> moves = {wait(1.1), dragNode(fruit + "#1", "sink", 0.2),
                                   wait(0.3), tapNode("@Wash_cut/faucet.png"),
                                   wait(5.0), dragNode(fruit + "#0", "sink", 0.2),
                                   wait(1.0), shot("washing"),
                                   wait(4.0), shot("fruits-washed")};
    append(moves, juiceNext());
    return moves;
}

// Each fruit onto the board and cut through by the knife's blade.
std::vector<RoadMove> cuttingMoves(const std::string& fruit, int cuts) {
    std::vector<RoadMove> moves = {wait(1.1)};
    for (const std::string which : {"#1", "#0"}) {
        append(moves, {dragNode(fruit + which, "board", 0.2), wait(0.3)});
        for (int i = 0; i < cuts; ++i) append(moves, {aim("knife", "board", 0.5, 0.57), wait(0.3)});
        moves.push_back(wait(1.1));
    }
    append(moves, {shot("fruits-cut")});
    append(moves, juiceNext());
    return moves;
}

// The tool box opened, the circuit's screws out with the screwdriver, the
// hammer on the dent.
std::vector<RoadMove> repairMoves() {
    const std::string tools = "@squeeze juice/repair/icon_tool/";
    std::vector<RoadMove> moves = {wait(1.2), tapNode("tool_box"), wait(3.3),
                                   tapNode("@squeeze juice/repair/btn_wire.png"), wait(0.5)};
    for (const char* screw : {"@repair/screw0.png", "@repair/screw1.png"})
        append(moves, {aim(tools + "icon_screwdriver.png", screw, 0.069, 0.88), wait(2.4)});
    append(moves,
           {shot("circuit-mended"), aim(tools + "icon_hammer.png", "@repair/hammer_broken.png", 0.123, 0.448),
            wait(2.6), shot("repaired-juicer"), wait(2.0)});
    append(moves, juiceNext());
    return moves;
}

// The bowl into the juicer, the switch, the blending and the pour.
std::vector<RoadMove> blendingMoves() {
    std::vector<RoadMove> moves = {wait(1.2), dragBy("glass_bowl", 287.5, 388.5, 0.3),
                                   wait(1.6), tapNode("@squeeze juice/btn_off@2x.png"),
                                   wait(3.0), shot("blending"),
                                   wait(5.5), shot("full-glass")};
    append(moves, juiceNext());
    return moves;
}

// An umbrella, a fruit slice, a sticker and a straw on the glass.
std::vector<RoadMove> glassDecorationMoves() {
    return decorationMoves(0.6,
                           {{"tab0", "@juice/icon_category/icon_umbrella/icon_umbrella3.png"},
                            {"tab1", "@juice/icon_category/icon_jfruit/icon_fruit2.png"},
                            {"tab2", "@juice/icon_category/icon_sticker/icon_sticker4.png"},
                            {"tab3", "@juice/icon_category/icon_straw/icon_straw5.png"}},
                           "decorated-glass");
}

std::vector<RoadStep> juiceSteps() {
    const std::string fruit = "fruits/apple/";
    return {
        {"juice choice",
         true,
         "MyChooseStep",
         10,
         {wait(2.5), report("@fruits/cherry/choose.png"), tapNode("@" + fruit + "choose.png"), wait(0.5),
          shot("fruit-picked"), wait(1.2), tapNode(kJuiceNext)}},
        {"fruit picking", true, "FruitGameLayer", 10, pickingMoves()},
        {"washing", true, "WashLayer", 10, washingMoves("@" + fruit + "clear.png")},
        {"cutting", true, "CutStepLayer", 10, cuttingMoves("@" + fruit + "cut0.png", 2)},
        {"juicer repair", true, "RepairStepLayer", 10, repairMoves()},
        {"blending", true, "BlendStepLayer", 10, blendingMoves()},
        {"glass decoration", true, "JuiceDecoration", 10, glassDecorationMoves()},
        {"final table", true, "LastDecoration", 10, finalTableMoves()},
        {"final eat", true, "LastEat", 10,
         finalEatMoves("@pancake/2/plate1.png", "@category/straw/straw5.png")},
        {"back at the recipe choice", true, "ChooseStep", 10, {wait(0.5), expect("dish_row")}},
    };
}

}  // namespace

std::vector<RoadStep> road(const std::string& name, const std::string& home) {
    std::vector<RoadStep> steps = {{"start-up", true, "LoadingLayer", 3, {wait(0.1)}}};
    auto add = [&steps](const std::vector<RoadStep>& more) {
        steps.insert(steps.end(), more.begin(), more.end());
    };
    if (home == "main") {
        if (name != "pancake") return {};
        steps.push_back({"home", true, "HomeScene", 5, {tapNode("btn_play")}});
        add(pancakeSteps());
    } else if (name == "pancake") {
        add(menuHomeTo("@choose/pancake.png"));
        add(pancakeSteps());
    } else if (name == "egg") {
        add(menuHomeTo("@choose/eggs.png"));
        add(eggSteps());
    } else if (name == "juice") {
        add(menuHomeTo("@choose/juice.png"));
        add(juiceSteps());
    }
    return steps;
}

int screenShowing(HeadlessRunner& runner, const std::vector<RoadStep>& road, size_t from) {
    for (int frame = 0; frame < 10 * 60; ++frame, runner.step()) {
        for (size_t i = from; i < road.size(); ++i)
            if (findOnScreen(road[i].screen)) return int(i);
        for (size_t i = 1; i < from; ++i)
            if (findOnScreen(road[i].screen)) return int(i);
    }
    return -1;
}

std::vector<RoadStep> nextDishRoad(HeadlessRunner& runner, const std::vector<RoadStep>& road) {
    const int from = screenShowing(runner, road, 1);
    return from > 0 ? std::vector<RoadStep>(road.begin() + from, road.end()) : road;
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
        std::string error;
        if (!runner.shot(shotName(i + 1, step.name), error)) return stop(RoadOutcome::Kind::Failed, error);
        if (step.moves.empty())
            return stop(RoadOutcome::Kind::NotBuiltYet, "its moves are not filled in yet");
        // As a person does, the road lets a new screen settle before touching it:
        // the game takes no press that begins earlier.
        while (engine::Director::instance().isRunningSceneSettling() && !runner.gameEnded()) runner.step();
        for (const RoadMove& move : step.moves)
            if (!makeMove(runner, move, i + 1, error))
                return stop(RoadOutcome::Kind::Failed, describe(move) + ": " + error);
        runner.out() << line << "ok\n";
        ++outcome.played;
    }
    outcome.message = "the road was played to the end";
    return outcome;
}

RoadOutcome autoplay(HeadlessRunner& runner, const std::string& roadName, const std::string& home) {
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
    const std::vector<RoadStep> steps = road(roadName, home);
    if (steps.empty()) {
        RoadOutcome outcome;
        outcome.kind = RoadOutcome::Kind::Failed;
        outcome.message = "the " + roadName + " road does not start at the " + home + " home";
        return outcome;
    }
    return playRoad(runner, steps);
}

}  // namespace desktop
