#pragma once
// Random numbers and ranges. Every draw comes from the platform's lrand48
// (the device's generator); screens that need a fresh layout seed it first.
// Out-of-range arguments give a neutral result, never a division by zero.

#include <cstdint>
#include <set>
#include <vector>

#include "engine/base/Platform.h"

/// lrand48(): non-negative, below 2^31.
inline int randomRaw() {
    return static_cast<int>(engine::platform::lrand48());
}

inline void seedRandom(unsigned seed) {
    engine::platform::srand48(seed);
}

/// Raises value to low when below, then lowers it to high when above.
inline void clampValue(float& value, float low, float high) {
    if (value < low) value = low;
    if (value > high) value = high;
}

/// a + (b - a) * t with t clamped to [0, 1].
inline float lerpClamped(float a, float b, float t) {
    clampValue(t, 0, 1);
    return a + (b - a) * t;
}

/// A value in [low, high]: low + randomRaw() % (high - low + 1); low when high < low.
inline int randomInt(int low, int high) {
    if (high < low) return low;
    const int64_t span = static_cast<int64_t>(high) - low + 1;
    return static_cast<int>(low + randomRaw() % span);
}

inline bool inRange(int value, int low, int high) {
    return low <= value && value <= high;
}

/// Ranges up to this size are listed whole and thinned out at random.
constexpr int64_t kWholeRangeLimit = 1 << 16;

/// `count` distinct values of [low, high] in ascending order (the whole range
/// when count is at least its size; nothing when high < low).
inline void pickRandomInRange(int count, int low, int high, std::vector<int>& out) {
    out.clear();
    const int64_t span = high < low ? 0 : int64_t(high) - low + 1;
    if (count <= 0 || span == 0) return;
    if (span > kWholeRangeLimit && count < span) {
        // A wide range is never listed: `count` draws, each a new value
        // (Floyd's sampling), as evenly spread as erasing would leave them.
        std::set<int64_t> kept;
        for (int64_t top = span - count; top < span; ++top) {
            const int64_t raw = (int64_t(randomRaw()) << 31) | randomRaw();  // 62 random bits
            const int64_t pick = raw % (top + 1);
            kept.insert(kept.count(pick) ? top : pick);
        }
        for (int64_t v : kept) out.push_back(static_cast<int>(low + v));
        return;
    }
    for (int64_t v = low; v <= high; ++v) out.push_back(static_cast<int>(v));
    for (int64_t drop = static_cast<int64_t>(out.size()) - count; drop > 0 && !out.empty(); --drop) {
        out.erase(out.begin() + randomInt(0, static_cast<int>(out.size()) - 1));
    }
}

/// `parts` non-negative values adding up to `total`, early parts drawn first
/// from what is left; just {total} for 0 or 1 parts or a negative total.
inline void splitRandomly(int total, unsigned parts, std::vector<int>& out) {
    out.clear();
    int remaining = total;
    if (total >= 0) {
        for (unsigned i = 1; i < parts; ++i) {
            const int x = randomInt(0, remaining);
            out.push_back(x);
            remaining -= x;
        }
    }
    out.push_back(remaining);
}
