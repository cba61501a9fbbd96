/*
 * Provides exit, clocks and random numbers that run either for real or headless. Headless, time is
 * a counter moved by advanceSimulatedTime, from which the wall, local and monotonic clocks are
 * derived, and arc4random draws from a seeded generator, so runs can repeat. The shared state sits
 * behind a non-recursive mutex: code that holds it must not call another function here that locks.
 */
#include "engine/base/Platform.h"

#include <sys/time.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>

namespace engine::platform {
namespace {

// 2026-01-01 00:00:00 UTC: the headless wall clock's default start.
constexpr int64_t kDefaultWallBase = 1767225600;
// srand48 with this seed restores the C generator's initial state.
constexpr long kInitialLrand48Seed = 0x1234ABCD;
constexpr uint32_t kUniformSeed = 5489u;
constexpr uint32_t kArc4Seed = 0x9E3779B9u;

struct State {
    std::mutex mutex;
    ExitHandler exitHandler;
    // Stays -1 until the handler installed by resetForTests runs.
    int recordedExit = -1;
    std::deque<long> script;
    std::mt19937 uniform{kUniformSeed};
    std::mt19937 arc4{kArc4Seed};
    bool headless = false;
    double simulated = 0;
    int64_t wallBase = kDefaultWallBase;
    bool localSet = false;
    std::tm local{};
    double localSetAt = 0;
};

// Immortal, so exit handlers and clocks work during static destruction.
State& state() {
    static auto* s = new State;
    return *s;
}

// Needs the mutex held by the caller. Rounds to whole microseconds before splitting: 1.5 simulated
// seconds are 1500000, giving base + 1 and 500000.
WallTime headlessWall(const State& s) {
    auto micros = static_cast<int64_t>(s.simulated * 1e6 + 0.5);
    return {s.wallBase + micros / 1000000, micros % 1000000};
}

}  // namespace

void exitProcess(int status) {
    ExitHandler handler;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        // Copied out so that the handler runs unlocked; the one resetForTests installs takes this
        // mutex itself and would otherwise deadlock. If a handler returns, so does exitProcess.
        handler = state().exitHandler;
    }
    if (handler)
        handler(status);
    else
        std::exit(status);
}

void setExitHandler(ExitHandler handler) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().exitHandler = std::move(handler);
}

int recordedExitStatus() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().recordedExit;
}

long lrand48() {
    std::lock_guard<std::mutex> lock(state().mutex);
    State& s = state();
    // Scripted values come first and leave the C generator where it was; once they are used up,
    // its own sequence goes on.
    if (!s.script.empty()) {
        long v = s.script.front();
        s.script.pop_front();
        return v;
    }
    return ::lrand48();
}

void srand48(long seed) {
    std::lock_guard<std::mutex> lock(state().mutex);
    ::srand48(seed);
}

void scriptLrand48(std::vector<long> values) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().script.assign(values.begin(), values.end());
}

double uniform01() {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Closed interval: 0 and 1 both reachable.
    return static_cast<double>(state().uniform()) / static_cast<double>(std::mt19937::max());
}

void seedUniform01(uint32_t seed) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().uniform.seed(seed);
}

uint32_t arc4random() {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Follows setHeadlessClocks, so switching the clocks switches this source as well.
    if (state().headless) return static_cast<uint32_t>(state().arc4());
    static std::random_device device;
    return device();
}

std::time_t time(std::time_t* out) {
    auto now = static_cast<std::time_t>(wallClock().seconds);
    if (out) *out = now;
    return now;
}

WallTime wallClock() {
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        if (state().headless) return headlessWall(state());
    }
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {tv.tv_sec, tv.tv_usec};
}

std::tm localTime() {
    std::tm out{};
    std::lock_guard<std::mutex> lock(state().mutex);
    State& s = state();
    if (!s.headless) {
        std::time_t now = std::time(nullptr);
        localtime_r(&now, &out);
        return out;
    }
    if (s.localSet) {
        // Let timegm normalise the set time moved on by the simulated seconds.
        out = s.local;
        // A time set to 23:59:30 at simulated second 10 reads 00:00:05 on the next day at second
        // 45. Going through timegm and gmtime_r keeps time zone and daylight rules from shifting
        // it.
        std::time_t t = timegm(&out) + static_cast<std::time_t>(s.simulated - s.localSetAt);
        gmtime_r(&t, &out);
        return out;
    }
    // With no local time set, the headless local time is UTC.
    std::time_t t = static_cast<std::time_t>(headlessWall(s).seconds);
    gmtime_r(&t, &out);
    return out;
}

double monotonicSeconds() {
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        if (state().headless) return state().simulated;
    }
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void setHeadlessClocks(bool on) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().headless = on;
}

bool isHeadlessClocks() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().headless;
}

// The counter moves in either mode, but the clocks show it only while headless.
void advanceSimulatedTime(double seconds) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().simulated += seconds;
}

double simulatedTime() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().simulated;
}

void setWallClockBase(int64_t unixSeconds) {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Takes off the seconds already simulated so that the wall clock reads the given time now: at
    // simulated second 100, 5000 is stored as 4900. A time given to setLocalTime is not affected.
    state().wallBase = unixSeconds - static_cast<int64_t>(state().simulated);
}

void setLocalTime(const std::tm& local) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().local = local;
    state().localSet = true;
    state().localSetAt = state().simulated;
}

// Puts the shared state back to a fixed start and leaves headless mode on. The stored local time
// can stay, as it is read only when its flag is set.
void resetForTests() {
    std::lock_guard<std::mutex> lock(state().mutex);
    State& s = state();
    s.headless = true;
    s.simulated = 0;
    s.wallBase = kDefaultWallBase;
    s.localSet = false;
    s.script.clear();
    ::srand48(kInitialLrand48Seed);
    s.uniform.seed(kUniformSeed);
    s.arc4.seed(kArc4Seed);
    s.recordedExit = -1;
    // Records the status instead of ending the process. It runs later, after this function's lock
    // is gone, and so takes its own.
    s.exitHandler = [](int status) {
        std::lock_guard<std::mutex> inner(state().mutex);
        state().recordedExit = status;
    };
}

}  // namespace engine::platform
