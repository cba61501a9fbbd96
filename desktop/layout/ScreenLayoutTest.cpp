// Every screen of the three roads at the landscape sizes of the devices the
// game is made for: what a player needs at that moment (the controls, the
// things dragged and where they go) lies wholly on screen, and none of it
// lies under another, read from the scene tree. The roads are the host's
// autoplay, played in this process as the headless host plays them, with
// looks at their screens in between their moves. On a tall screen held
// upright the game need only stay playable: each road is played to its end.
//
// One road and frame a process (a second start would meet the first game's engine).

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
#include "NodeFinder.h"
#include "app/GameEntry.h"
#include "app/LoadingLayer.h"
#include "engine/base/Platform.h"
#include "engine/base/Rect.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

// A moment of a road step: just before its move `move`, `wait` seconds after
// the move before it (or after the look before it at the same move). The wait
// is taken from that move when it is a wait, so the road keeps its timing; a
// look past the wait's end lets the road go on at once after it.
//
// `needed`: each entry names one or more nodes (findOnScreen keys, separated
// by '|') that must show, wholly on screen; nodes of one entry may overlap
// each other (eggs in a heap), nodes of different entries may not.
// `clearOf`: nodes that must show and that no needed node may overlap, though
// they may reach beyond the screen (the items of a list that scrolls).
// `inside`: pairs of nodes, the first wholly inside the second.
// `draws`: lrand48 values the moves up to the look take first (the farthest
// place of a decoration that lands at random).
struct Look {
    static constexpr size_t kLastMove = SIZE_MAX;  ///< the step's last move (a juice step's next)
    const char* step;
    size_t move;
    double wait;
    std::vector<std::string> needed;
    std::vector<std::string> clearOf = {};
    std::vector<std::pair<std::string, std::string>> inside = {};
    std::vector<long> draws = {};
};

// The juice screens' next button.
constexpr const char* kJuiceNext = "@btn_next@2x.png";

// The tabs of a decoration screen with that many categories, each an entry of its own.
std::vector<std::string> tabs(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back("tab" + std::to_string(i));
    return out;
}

std::vector<std::string> with(std::vector<std::string> list, const std::vector<std::string>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

void append(std::vector<Look>& looks, const std::vector<Look>& more) {
    looks.insert(looks.end(), more.begin(), more.end());
}

// A decoration screen with that many tabs: as it comes (the dish), with a
// tab's strip in, and when a decoration has landed.
std::vector<Look> decorationLooks(const char* step, int count, const std::string& dish, size_t landed,
                                  const std::string& decoration) {
    const std::vector<std::string> controls = with({"btn_next", "btn_reset"}, tabs(count));
    return {{step, 1, 0, with(controls, {dish})},
            {step, 3, 0, with(controls, {"icon_bg"})},
            {step, landed, 0, with(controls, {decoration})}};
}

// The final table (after its first shot) with its dishes, the meat food on
// the extra plate and a dessert; then its eat screen, the dish on its plate
// bitten and the juice drunk through the straw.
std::vector<Look> finalTableLooks(const std::string& dishes, const std::string& plate,
                                  const std::string& straw) {
    std::vector<Look> looks =
        decorationLooks("final table", 6, dishes, 7, "@main/plate.png|@main/category/meatfood/meatfood1.png");
    looks[0].move = 3;
    looks[1].move = 5;
    // A dessert lands within 200 x 100 points: at the zone's top right corner.
    looks.push_back({"final table",
                     11,
                     0,
                     with({"btn_next", "btn_reset", "@main/category/dessert/dessert2.png"}, tabs(6)),
                     {},
                     {},
                     {199, 99}});
    looks.push_back({"final eat", 1, 0, {"btn_next", "btn_back", "btn_more", "btn_camera", plate, straw}});
    return looks;
}

std::vector<Look> pancakeLooks() {
    std::vector<Look> looks = {
        {"home", 0, 0.6, {"btn_play", "btn_more", "@home/home_btn_privacy.png"}},
        {"pancake batter", 1, 0, {"bowl", "milk", "baking_powder", "egg1|egg2|egg3"}},
        {"pancake batter", 12, 0, {"whisk"}},
        {"pancake flour and sugar", 1, 0, {"bowl", "flour", "sugar"}},
        {"pancake flour and sugar", 7, 0, {"whisk"}},
        {"pancake frying", 1, 0, {"pan", "stove_button", "butter1|butter2|butter3"}},
        {"pancake frying", 4, 0, {"pan", "stove_button", "bowl|ladle"}},
    };
    // A fruit just placed shows its edit frame, with the close button and the
    // zoom-and-turn handle; it lands within 200 x 100 points: at the zone's
    // bottom right corner, the handle nearest the screen's lower edge.
    append(looks, decorationLooks("pancake decoration", 8, "@pancake/2/plate1.png|@pancake/2/pancake2.png", 9,
                                  "@pancake/category/fruits/fruits2.png|@scaleroteui/controlTip_bg.png|"
                                  "@scaleroteui/dec_btn_close.png|@scaleroteui/dec_btn_zoom.png"));
    looks.back().draws = {199, 0};
    looks.push_back({"pancake eat",
                     1,
                     0,
                     {"btn_next", "btn_back", "btn_more", "btn_camera", "drink", "@pancake/2/plate1.png"}});
    return looks;
}

std::vector<Look> eggLooks() {
    std::vector<Look> looks = {
        {"menu home", 0, 0.6, {"btn_start", "btn_setting", "btn_favorite"}},
        {"recipe choice", 4, 0, {"btn_next", "@choose/eggs.png", "@choose/juice.png", "@choose/pancake.png"}},
        {"egg mould", 3, 0, {"btn_next", "@eggs/step1/duck.png", "@eggs/step1/icon/btn_duck.png"}},
        {"egg pan", 1, 0, {"bottle", "mould", "stove_button", "egg"}},
        // The face climbs the bar from when the bar has slid in (1.0 s) for
        // 12 s; the spatula has come at 5.5 s.
        {"egg browning burnt", 0, 1.1, {"face", "egg"}, {}, {{"face", "progress_bar"}}},
        {"egg browning burnt", 0, 4.5, {"face", "egg", "spatula"}, {}, {{"face", "progress_bar"}}},
        {"egg browning burnt", 0, 7.6, {"face", "egg", "spatula"}, {}, {{"face", "progress_bar"}}},
        {"egg result", 1, 0, {"@eggs/step4/good job.png", "@eggs/decor/plate.png|@eggs/decor/duck7.png"}},
    };
    append(looks, decorationLooks("egg decoration", 5, "plate|egg", 5, "@eggs/category/meats/meats0.png"));
    append(looks, finalTableLooks(
                      "@decorate_eat/glass_cup.png|@pancake/2/pancake2.png|@eggs/category/plates/plates2.png",
                      "@eggs/category/plates/plates2.png", "@category/straw/straw0.png"));
    return looks;
}

std::vector<Look> juiceLooks() {
    const std::string fruit = "@fruits/apple/";
    const std::string juicer = "@repair/tube_new.png|@repair/tap_fixed.png";
    std::vector<Look> looks = {
        // The fruit row scrolls: its fruits may reach beyond the screen, never under next.
        {"juice choice",
         Look::kLastMove,
         0,
         {kJuiceNext},
         {fruit + "choose.png", "@fruits/banana/choose.png", "@fruits/cherry/choose_locked.png",
          "@fruits/grape/choose_locked.png", "@fruits/kiwi/choose_locked.png",
          "@fruits/orange/choose_locked.png", "@fruits/pear/choose_locked.png",
          "@fruits/strawberry/choose_locked.png"}},
        {"fruit picking", 1, 0, {"fruit0", "fruit1", "fruit2", "outline0", "outline1", "outline2"}},
        {"fruit picking", Look::kLastMove, 0, {kJuiceNext}},
        {"washing",
         1,
         0,
         {"sink|@Wash_cut/faucet.png",
          "@Wash_cut/bowl_blue.png|" + fruit + "clear.png#0|" + fruit + "clear.png#1"}},
        {"washing", Look::kLastMove, 0, {kJuiceNext, "sink|@Wash_cut/faucet.png"}},
        {"cutting",
         1,
         0,
         {"board|knife", "@Wash_cut/bowl_blue.png|" + fruit + "cut0.png#0|" + fruit + "cut0.png#1"}},
        {"cutting", Look::kLastMove, 0, {kJuiceNext, "board|knife"}},
        {"juicer repair",
         1,
         0,
         {"tool_box", juicer + "|@repair/hammer_broken.png|@squeeze juice/repair/btn_wire.png"}},
        {"juicer repair",
         3,
         0,
         {"@squeeze juice/repair/icon_tool/icon_screwdriver.png",
          "@squeeze juice/repair/icon_tool/icon_hammer.png",
          juicer + "|@repair/hammer_broken.png|@squeeze juice/repair/btn_wire.png"}},
        {"juicer repair", Look::kLastMove, 0, {kJuiceNext, juicer}},
        {"blending", 1, 0, {"glass_bowl", juicer + "|@squeeze juice/btn_off@2x.png"}},
        {"blending", 5, 0, {juicer + "|@squeeze juice/btn_on@2x.png|@squeeze juice/glass_cup1.png"}},
        {"blending", Look::kLastMove, 0, {kJuiceNext, juicer}},
    };
    append(looks, decorationLooks("glass decoration", 4, "drink", 5, "@category/umbrella/umbrella3.png"));
    append(looks, finalTableLooks("@decorate_eat/glass_cup.png|@pancake/2/pancake2.png|@eggs/decor/bear7.png",
                                  "@pancake/2/plate1.png", "@category/straw/straw5.png"));
    return looks;
}

std::vector<Look> looksOf(const std::string& road) {
    if (road == "pancake") return pancakeLooks();
    if (road == "egg") return eggLooks();
    if (road == "juice") return juiceLooks();
    return {};
}

// The keys of an entry, separated by '|'.
std::vector<std::string> keysOf(const std::string& entry) {
    std::vector<std::string> out;
    std::istringstream in(entry);
    for (std::string key; std::getline(in, key, '|');) out.push_back(key);
    return out;
}

// The node's content box in scene coordinates (the axis-aligned box of its corners).
engine::Rect sceneBox(const engine::Node* node) {
    const engine::Size& s = node->getContentSize();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Vec2& corner : {engine::Vec2(0, 0), engine::Vec2(s.width, 0),
                                       engine::Vec2(0, s.height), engine::Vec2(s.width, s.height)}) {
        const engine::Vec2 p = node->convertToWorldSpace(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

std::string text(const engine::Rect& r) {
    char out[96];
    std::snprintf(out, sizeof out, "(%.1f, %.1f to %.1f, %.1f)", r.getMinX(), r.getMinY(), r.getMaxX(),
                  r.getMaxY());
    return out;
}

// Less than half a point is rounding, not a fault.
constexpr float kSlack = 0.5f;

bool within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMinY() >= outer.getMinY() - kSlack &&
           inner.getMaxX() <= outer.getMaxX() + kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()) > kSlack &&
           std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()) > kSlack;
}

struct Found {
    std::string key;
    engine::Rect box;
};

// What the look finds wrong, one line each.
std::vector<std::string> faultsOf(const Look& look) {
    std::vector<std::string> faults;
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const engine::Rect screen(engine::Director::instance().getVisibleOrigin(), visible);
    auto find = [&faults](const std::string& key, Found& found) {
        const engine::Node* node = desktop::findOnScreen(key);
        if (!node) {
            faults.push_back("\"" + key + "\" does not show");
            return false;
        }
        found = {key, sceneBox(node)};
        return true;
    };
    std::vector<std::vector<Found>> entries;
    for (const std::string& entry : look.needed) {
        entries.emplace_back();
        for (const std::string& key : keysOf(entry)) {
            Found found;
            if (!find(key, found)) continue;
            if (!within(found.box, screen))
                faults.push_back("\"" + key + "\" " + text(found.box) + " is not wholly on the screen " +
                                 text(screen));
            entries.back().push_back(found);
        }
    }
    std::vector<Found> others;
    for (const std::string& key : look.clearOf) {
        Found found;
        if (find(key, found)) others.push_back(found);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        for (const Found& a : entries[i]) {
            for (size_t j = i + 1; j < entries.size(); ++j)
                for (const Found& b : entries[j])
                    if (overlap(a.box, b.box))
                        faults.push_back("\"" + a.key + "\" " + text(a.box) + " and \"" + b.key + "\" " +
                                         text(b.box) + " overlap");
            for (const Found& b : others)
                if (overlap(a.box, b.box))
                    faults.push_back("\"" + a.key + "\" " + text(a.box) + " lies on \"" + b.key + "\" " +
                                     text(b.box));
        }
    }
    for (const auto& [innerKey, outerKey] : look.inside) {
        Found inner, outer;
        if (find(innerKey, inner) && find(outerKey, outer) && !within(inner.box, outer.box))
            faults.push_back("\"" + innerKey + "\" " + text(inner.box) + " is not inside \"" + outerKey +
                             "\" " + text(outer.box));
    }
    return faults;
}

desktop::RoadMove waitMove(double seconds) {
    desktop::RoadMove move;
    move.kind = desktop::RoadMove::Kind::Wait;
    move.seconds = seconds;
    return move;
}

struct Frame {
    int width, height;
};

std::string frameName(const Frame& f) {
    return std::to_string(f.width) + "x" + std::to_string(f.height);
}

void PrintTo(const Frame& f, std::ostream* out) {
    *out << frameName(f);
}

bool started = false;

}  // namespace

class ScreensAtSize : public ::testing::TestWithParam<std::tuple<const char*, Frame>> {};

TEST_P(ScreensAtSize, WhatAPlayerNeedsLiesOnScreenAndUnderNothing) {
    if (started) GTEST_SKIP() << "one road a process (ctest runs each on its own)";
    started = true;
    const std::string roadName = std::get<0>(GetParam());
    const Frame frame = std::get<1>(GetParam());
    const bool landscape = frame.width > frame.height;
    const std::string home = roadName == std::string("pancake") ? "main" : "menu";
    const std::vector<desktop::RoadStep> road = desktop::road(roadName, home);
    ASSERT_FALSE(road.empty());

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kg_screen_layout_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    LoadingLayer::handOverTo = home == "menu" ? LoadingLayer::Home::Menu : LoadingLayer::Home::Main;
    desktop::InProcessGame inProcess(dir.string(), frame.width, frame.height);
    desktop::HeadlessRunner& runner = inProcess.runner();
    std::string error;
    ASSERT_TRUE(inProcess.start(KG_ASSET_ROOT, game::createApplication, error)) << error;

    // Each step is played in parts with the looks in between; every part
    // starts on the step's screen, which is still up.
    const std::vector<Look> looks = landscape ? looksOf(roadName) : std::vector<Look>{};
    size_t seen = 0;
    auto play = [&](const desktop::RoadStep& step, std::vector<desktop::RoadMove> moves) {
        desktop::RoadStep part = step;
        part.moves = moves.empty() ? std::vector<desktop::RoadMove>{waitMove(0)} : std::move(moves);
        const desktop::RoadOutcome outcome = desktop::playRoad(runner, {part});
        EXPECT_EQ(outcome.kind, desktop::RoadOutcome::Kind::Played) << outcome.message << "\n"
                                                                    << inProcess.progress();
        return outcome.kind == desktop::RoadOutcome::Kind::Played;
    };
    for (const desktop::RoadStep& step : road) {
        std::vector<desktop::RoadMove> moves = step.moves, part;
        for (size_t i = 0; i <= moves.size(); ++i) {
            for (const Look& look : looks) {
                const size_t at = look.move == Look::kLastMove ? moves.size() - 1 : look.move;
                if (look.step != step.name || at != i) continue;
                part.push_back(waitMove(look.wait));
                if (i < moves.size() && moves[i].kind == desktop::RoadMove::Kind::Wait)
                    moves[i].seconds = std::max(0.0, moves[i].seconds - look.wait);
                if (!look.draws.empty()) engine::platform::scriptLrand48(look.draws);
                if (!play(step, part)) return;
                part.clear();
                ++seen;
                char moment[64];
                std::snprintf(moment, sizeof moment, ", move %zu + %g s: ", at, look.wait);
                for (const std::string& fault : faultsOf(look)) ADD_FAILURE() << step.name << moment << fault;
            }
            if (i < moves.size()) part.push_back(moves[i]);
        }
        if (!play(step, part)) return;
    }
    EXPECT_EQ(seen, looks.size()) << "looks at steps the road does not have";
    std::printf("%s", inProcess.progress().c_str());
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Roads, ScreensAtSize,
                         ::testing::Combine(::testing::Values("pancake", "egg", "juice"),
                                            ::testing::Values(Frame{1024, 768}, Frame{1136, 640},
                                                              Frame{2436, 1125}, Frame{800, 1280})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    frameName(std::get<1>(info.param));
                         });
