// Long play: the game started as the desktop host starts it (headless, manual
// clock, 1136×768) and a recipe's road played for many dishes in a row in one
// process, without shots: 200 pancakes, 50 eggs or 50 juices (one recipe a
// process, chosen with --benchmark_filter=Pancakes|Eggs|Juices); the
// pancakes also with the host as it is launched, the game's application made
// through the JVM with the stand-in Java side, whose calls, memory and threads
// then share the process (PancakesAsLaunched). Every tenth
// frame is drawn as the window host draws each frame. Every 20 dishes a row:
// RSS, heap in use, live engine objects, cached textures, engine log lines and
// Android log records kept (both rings stop at 1000), recorded audio calls, the
// CPU time of the last dish and the mean CPU time of one of its draws. Goals:
// RSS at the end within 2 % of RSS after the first dish, CPU per dish and per
// draw flat (the last twenty's median within 5 % of the median of dishes
// 2-21). KG_LONG_PLAY_DISHES=N plays N dishes instead (a quick look);
// KG_LONG_PLAY_DRAW_EVERY=N draws every Nth frame (1: all of them, as the
// window does; a pancake then takes seconds).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Autoplay.h"
#include "HeadlessRunner.h"
#include "InProcessGame.h"
#include "JavaStartup.h"
#include "app/GameEntry.h"
#include "app/LoadingLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kW = 1136, kH = 768;
constexpr int kRowEvery = 20;
constexpr int kDrawEvery = 10;

double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
double cpuSeconds() {
    return clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
}
double threadCpuSeconds() {
    return clockSeconds(CLOCK_THREAD_CPUTIME_ID);
}

int positiveEnv(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && std::atoi(value) > 0 ? std::atoi(value) : otherwise;
}

double rssMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapKiB() {
    return double(mallinfo2().uordblks) / 1024.0;
}

size_t audioRecords() {
    auto* recording =
        dynamic_cast<engine::RecordingAudioBackend*>(&engine::AudioEngine::getInstance().backend());
    return recording ? recording->calls().size() : 0;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One game a process: a second start would meet the first one's engine.
bool gameStarted = false;

// The game's start-up: in-process, or as the host launches it (the Java side).
enum class StartUp { InProcess, AsLaunched };

void longPlay(benchmark::State& state, const std::string& recipe, const std::string& home, StartUp how) {
    const int dishes = positiveEnv("KG_LONG_PLAY_DISHES", int(state.range(0)));
    const int drawEvery = positiveEnv("KG_LONG_PLAY_DRAW_EVERY", kDrawEvery);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kg_long_play_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    for (auto _ : state) {
        if (gameStarted) {
            state.SkipWithError("one recipe a process: choose it with --benchmark_filter");
            break;
        }
        gameStarted = true;
        LoadingLayer::handOverTo = home == "menu" ? LoadingLayer::Home::Menu : LoadingLayer::Home::Main;
        desktop::InProcessGame inProcess(dir.string(), kW, kH);
        desktop::HeadlessRunner& runner = inProcess.runner();
        std::string error;
        const std::string albumRoot = (dir / "data" / "album").string();
        const auto startUp = [&](std::string& why) {
            return how == StartUp::AsLaunched ? desktop::startJavaSide(albumRoot, why)
                                              : game::createApplication(why);
        };
        if (!inProcess.start(KG_ASSET_ROOT, startUp, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        // Frames drawn into one frame-sized target, as the window host draws
        // each of them; the draws' CPU time is kept apart.
        engine::RenderTarget frame;
        frame.create(kW, kH);
        uint64_t frames = 0, drawn = 0;
        double drawSeconds = 0;
        engine::Director::instance().setRenderHook([&](engine::Scene* running) {
            if (frames++ % uint64_t(drawEvery) != 0) return;
            const double t0 = threadCpuSeconds();
            engine::FrameRenderer::captureInto(running, frame);
            drawSeconds += threadCpuSeconds() - t0;
            ++drawn;
        });
        const std::vector<desktop::RoadStep> whole = desktop::road(recipe, home);
        // RSS as it stands, then once the allocator has handed its free
        // pages back (what is still in use, less the allocator's moods).
        std::printf("%6s %9s %9s %9s %8s %8s %8s %8s %8s %9s %8s\n", "dish", "rss_MiB", "rss_trim",
                    "heap_KiB", "objects", "textures", "log", "records", "audio", "cpu_ms", "draw_ms");
        std::vector<double> cpu, draw;
        double rssFirst = 0, rssLast = 0, trimmedFirst = 0, trimmedLast = 0;
        for (int dish = 1; dish <= dishes; ++dish) {
            // The runner's progress of this dish only: kept for all of them, it
            // would be the bench's own memory growing with the dishes.
            inProcess.clearProgress();
            const double t0 = cpuSeconds();
            drawSeconds = 0, drawn = 0;
            const desktop::RoadOutcome outcome =
                desktop::playRoad(runner, dish == 1 ? whole : desktop::nextDishRoad(runner, whole));
            cpu.push_back((cpuSeconds() - t0) * 1000);
            draw.push_back(drawn ? drawSeconds * 1000 / double(drawn) : 0);
            if (outcome.kind != desktop::RoadOutcome::Kind::Played) {
                const std::string why = recipe + " " + std::to_string(dish) + ": " + outcome.message + "\n" +
                                        inProcess.progress();
                state.SkipWithError(why.c_str());
                break;
            }
            if (dish != 1 && dish % kRowEvery != 0 && dish != dishes) continue;
            rssLast = rssMiB();
            ::malloc_trim(0);
            trimmedLast = rssMiB();
            if (dish == 1) rssFirst = rssLast, trimmedFirst = trimmedLast;
            std::printf(
                "%6d %9.1f %9.1f %9.0f %8d %8zu %8zu %8zu %8zu %9.1f %8.3f\n", dish, rssLast, trimmedLast,
                heapKiB(), engine::Ref::liveCount(), engine::TextureCache::getInstance().count(),
                engine::LogSink::instance().lines().size(), engine::platform::androidLogRecords().size(),
                audioRecords(), cpu.back(), draw.back());
            std::fflush(stdout);
        }
        engine::Director::instance().setRenderHook(nullptr);
        if (cpu.size() < 2) continue;
        const size_t window = std::min<size_t>(kRowEvery, cpu.size() - 1);
        // Medians of dishes 2-21 and of the last twenty.
        auto early = [window](const std::vector<double>& v) {
            return median(std::vector<double>(v.begin() + 1, v.begin() + 1 + long(window)));
        };
        auto late = [window](const std::vector<double>& v) {
            return median(std::vector<double>(v.end() - long(window), v.end()));
        };
        auto growth = [](double from, double to) { return from > 0 ? (to / from - 1) * 100 : 0; };
        state.counters["rss_growth_pct"] = growth(rssFirst, rssLast);
        state.counters["rss_trim_growth_pct"] = growth(trimmedFirst, trimmedLast);
        state.counters["rss_goal_pct"] = 2;
        state.counters["cpu_first_ms"] = cpu.front();
        state.counters["cpu_early_ms"] = early(cpu);
        state.counters["cpu_late_ms"] = late(cpu);
        state.counters["cpu_growth_pct"] = growth(early(cpu), late(cpu));
        state.counters["draw_early_ms"] = early(draw);
        state.counters["draw_late_ms"] = late(draw);
        state.counters["draw_growth_pct"] = growth(early(draw), late(draw));
        state.counters["cpu_goal_pct"] = 5;
    }
    std::filesystem::remove_all(dir);
}
void BM_LongPlayPancakes(benchmark::State& state) {
    longPlay(state, "pancake", "main", StartUp::InProcess);
}
void BM_LongPlayPancakesAsLaunched(benchmark::State& state) {
    longPlay(state, "pancake", "main", StartUp::AsLaunched);
}
void BM_LongPlayEggs(benchmark::State& state) {
    longPlay(state, "egg", "menu", StartUp::InProcess);
}
void BM_LongPlayJuices(benchmark::State& state) {
    longPlay(state, "juice", "menu", StartUp::InProcess);
}
BENCHMARK(BM_LongPlayPancakes)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LongPlayPancakesAsLaunched)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LongPlayEggs)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LongPlayJuices)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
