// Dish after dish along a road in one process, the game started as the host
// starts it (manual clock, no shots): once the first dishes have filled the
// game's caches, each further dish leaves as many live objects of each type,
// cached textures, event listeners and running actions as the one before.
// One road a process (a second start would meet the first game's engine).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "HeadlessRunner.h"
#include "InProcessGame.h"
#include "app/GameEntry.h"
#include "app/LoadingLayer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int kW = 1136, kH = 768;
// Dishes before counting: the first one starts the game, the second one
// finds every screen's pictures and lists made once.
constexpr int kWarmDishes = 2;
constexpr int kCountedDishes = 2;

struct Road {
    const char* name;
    const char* home;
};
const Road kRoads[] = {{"pancake", "main"}, {"egg", "menu"}, {"juice", "menu"}};
// The road's name in the test's listing.
[[maybe_unused]] void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name << " from the " << road.home << " home";
}

struct Counts {
    std::map<std::string, int> live;
    size_t textures = 0;
    size_t listeners = 0;
    size_t actions = 0;
};

Counts countsNow() {
    return {engine::Harness::liveCounts(), engine::TextureCache::getInstance().count(),
            engine::EventDispatcher::instance().listenerCount(), engine::Harness::runningActions()};
}

}  // namespace

class DishAfterDish : public ::testing::TestWithParam<Road> {};

TEST_P(DishAfterDish, LeavesAsManyObjectsTexturesListenersAndActionsAsTheDishBefore) {
    if (engine::Director::instance().getRunningScene())
        GTEST_SKIP() << "one road a process (ctest runs each)";
    const Road road = GetParam();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kg_dish_after_dish_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    LoadingLayer::handOverTo =
        std::string(road.home) == "menu" ? LoadingLayer::Home::Menu : LoadingLayer::Home::Main;
    desktop::InProcessGame inProcess(dir.string(), kW, kH);
    desktop::HeadlessRunner& runner = inProcess.runner();
    std::string error;
    ASSERT_TRUE(inProcess.start(KG_ASSET_ROOT, game::createApplication, error)) << error;

    const std::vector<desktop::RoadStep> whole = desktop::road(road.name, road.home);
    Counts before;
    for (int dish = 1; dish <= kWarmDishes + kCountedDishes; ++dish) {
        const desktop::RoadOutcome outcome =
            desktop::playRoad(runner, dish == 1 ? whole : desktop::nextDishRoad(runner, whole));
        ASSERT_EQ(outcome.kind, desktop::RoadOutcome::Kind::Played)
            << "dish " << dish << ": " << outcome.message << "\n"
            << inProcess.progress();
        const Counts now = countsNow();
        if (dish > kWarmDishes) {
            for (const auto& [type, count] : now.live) {
                auto was = before.live.find(type);
                EXPECT_EQ(count, was == before.live.end() ? 0 : was->second)
                    << type << " after dish " << dish;
            }
            EXPECT_EQ(now.live.size(), before.live.size()) << "types alive after dish " << dish;
            EXPECT_EQ(now.textures, before.textures) << "cached textures after dish " << dish;
            EXPECT_EQ(now.listeners, before.listeners) << "event listeners after dish " << dish;
            EXPECT_EQ(now.actions, before.actions) << "running actions after dish " << dish;
        }
        before = now;
        inProcess.clearProgress();
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Roads, DishAfterDish, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return std::string(info.param.name);
                         });
