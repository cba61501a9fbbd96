#pragma once
// Texels a picture was sampled to, kept for the next time it is drawn the same
// way. A scaled or turned picture costs the four-tap filter at every pixel;
// one that stands still (a background, a plate, a placed decoration) is drawn
// with the same texture contents, mapping and pixel box frame after frame, and
// then takes its sampled texels from here, the same bytes. A drawing is kept
// the second time it is seen (what moves is not kept at all) and let go at the
// end of a main frame that did not draw it, so what is kept is what the screen
// shows now; the least recently used go first once the kept texels pass the
// budget.

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/render/PicturePages.h"
#include "engine/render/PixelRect.h"

namespace engine::raster {

/// Everything the sampled texel of a pixel depends on.
struct SampleKey {
    uint64_t textureVersion = 0;
    int64_t u0 = 0, v0 = 0, dudx = 0, dvdx = 0, dudy = 0, dvdy = 0;  // at the anchor pixel
    int64_t anchorX = 0, anchorY = 0;
    PixelRect box;  // the target pixels sampled
    bool operator==(const SampleKey&) const = default;
};

class SampleCache {
  public:
    static constexpr size_t kBudgetBytes = size_t(96) << 20;
    /// Drawings seen once and not yet kept, at most.
    static constexpr size_t kSeenLimit = 1024;

    static SampleCache& instance();

    /// The texels of the key's box (rows box.width() apart): kept ones, or
    /// room for them that the caller fills now (`fill` true); null the first
    /// time the key is seen or when the box alone passes the budget.
    uint32_t* find(const SampleKey& key, bool& fill);

    /// Kept texels at most (kBudgetBytes unless set).
    void setBudget(size_t bytes) { budget_ = bytes; }
    size_t bytes() const { return bytes_; }
    size_t kept() const { return kept_.size(); }
    /// The end of a main frame: what it did not draw is let go.
    void endFrame();
    void clear();

  private:
    struct Hash {
        size_t operator()(const SampleKey& k) const;
    };
    struct Entry {
        SampleKey key;
        PictureVector<uint32_t> texels;
        uint64_t frame;  // the main frame that last drew it
    };
    using Kept = std::list<Entry>;  // most recently drawn first

    void dropOldest();

    std::unordered_map<SampleKey, Kept::iterator, Hash> index_;
    Kept kept_;
    std::list<SampleKey> seenOrder_;  // oldest first
    std::unordered_map<SampleKey, std::list<SampleKey>::iterator, Hash> seen_;
    size_t bytes_ = 0;
    size_t budget_ = kBudgetBytes;
    uint64_t frame_ = 0;
};

}  // namespace engine::raster
