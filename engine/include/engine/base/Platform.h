#pragma once
// The process exit hook and the random and time facade. Every function here
// may be called from any thread.
//
// Clocks run in one of two modes. Real (the default): the system's clocks.
// Headless (tests): monotonic time is the simulated time the frame loop adds
// up; the wall clock and time() are a settable base plus simulated time; the
// local calendar time is settable, and otherwise the wall clock read in UTC.

#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

namespace engine::platform {

// ---- exit ------------------------------------------------------------------------
/// Ends the process through the installed handler (std::exit by default). A
/// handler may record the status and return; the caller then returns normally.
void exitProcess(int status);
using ExitHandler = std::function<void(int status)>;
/// Null restores std::exit.
void setExitHandler(ExitHandler handler);
/// The status passed to exitProcess under the recording handler that
/// resetForTests installs; -1 while no exit was requested.
int recordedExitStatus();

// ---- random ----------------------------------------------------------------------
/// The POSIX 48-bit generator (the same sequence as on the device), or the
/// next scripted value while a script is set.
long lrand48();
void srand48(long seed);
/// The next lrand48() calls return these values in order, then the generator resumes.
void scriptLrand48(std::vector<long> values);
/// Uniform in [0, 1], from its own std::mt19937 (never consumes lrand48 draws).
double uniform01();
void seedUniform01(uint32_t seed);
/// 32 random bits; seeded and repeatable in headless mode.
uint32_t arc4random();

// ---- time ------------------------------------------------------------------------
/// Seconds since the epoch (the usual seed of srand48), also stored in *out when given.
std::time_t time(std::time_t* out = nullptr);
struct WallTime {
    int64_t seconds = 0;
    int64_t microseconds = 0;
};
/// Wall clock with microseconds (gettimeofday).
WallTime wallClock();
/// The local calendar time now.
std::tm localTime();
/// Seconds from an arbitrary start, never going back.
double monotonicSeconds();

// ---- headless clocks ---------------------------------------------------------------
void setHeadlessClocks(bool on);
bool isHeadlessClocks();
/// Called by the frame loop with each frame's dt.
void advanceSimulatedTime(double seconds);
double simulatedTime();
/// Headless: the wall clock reads unixSeconds now and runs on with simulated time.
void setWallClockBase(int64_t unixSeconds);
/// Headless local time: the given time, running on with simulated time.
void setLocalTime(const std::tm& local);

/// Tests only: headless clocks at simulated time 0 and the default base, no
/// fixed local time, the C generator in its initial state, uniform01 and
/// arc4random at their fixed seeds, no script, and the recording exit handler.
void resetForTests();

}  // namespace engine::platform
