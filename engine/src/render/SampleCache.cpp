/*
 * Finds kept texels by key, admits a drawing at its second sighting and evicts from the back of a
 * list ordered by last use. index_ points into kept_ and seen_ into seenOrder_, so each pair must
 * change together. endFrame closes the frame number that find stamps on entries.
 */
#include "SampleCache.h"

#include <new>
#include <utility>

namespace engine::raster {

SampleCache& SampleCache::instance() {
    static auto* cache = new SampleCache;
    return *cache;
}

size_t SampleCache::Hash::operator()(const SampleKey& k) const {
    uint64_t h = 1469598103934665603ull;
    for (int64_t v : {int64_t(k.textureVersion), k.u0, k.v0, k.dudx, k.dvdx, k.dudy, k.dvdy, k.anchorX,
                      k.anchorY, int64_t(k.box.x0), int64_t(k.box.y0), int64_t(k.box.x1), int64_t(k.box.y1)})
        h = (h ^ uint64_t(v)) * 1099511628211ull;
    // Folds high bits into the low ones; keys that still collide are told apart by full
    // comparison.
    return size_t(h ^ (h >> 29));
}

uint32_t* SampleCache::find(const SampleKey& key, bool& fill) {
    fill = false;
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing keeps list iterators valid, so index_ needs no update.
        kept_.splice(kept_.begin(), kept_, it->second);
        kept_.front().frame = frame_;
        return kept_.front().texels.data();
    }
    const size_t bytes = size_t(key.box.width()) * size_t(key.box.height()) * 4;
    if (bytes > budget_) return nullptr;
    auto seen = seen_.find(key);
    if (seen == seen_.end()) {
        seen_.emplace(key, seenOrder_.insert(seenOrder_.end(), key));
        if (seen_.size() > kSeenLimit) {
            seen_.erase(seenOrder_.front());
            seenOrder_.pop_front();
        }
        return nullptr;
    }
    seenOrder_.erase(seen->second);
    // A repeat leaves the waiting list even if the allocation below fails; it must then be seen
    // twice again.
    seen_.erase(seen);
    while (!kept_.empty() && bytes_ + bytes > budget_) dropOldest();
    PictureVector<uint32_t> texels;
    try {
        texels.resize(bytes / 4);
    } catch (const std::bad_alloc&) {
        return nullptr;  // drawn as it comes, not kept
    }
    kept_.push_front({key, std::move(texels), frame_});
    index_.emplace(key, kept_.begin());
    bytes_ += bytes;
    fill = true;
    return kept_.front().texels.data();
}

void SampleCache::dropOldest() {
    bytes_ -= kept_.back().texels.size() * 4;
    index_.erase(kept_.back().key);
    kept_.pop_back();
}

// Entries used this frame sit in front, so the loop can stop at the first one found from the back.
void SampleCache::endFrame() {
    while (!kept_.empty() && kept_.back().frame != frame_) dropOldest();
    ++frame_;
}

void SampleCache::clear() {
    index_.clear();
    kept_.clear();
    seen_.clear();
    seenOrder_.clear();
    bytes_ = 0;
}

}  // namespace engine::raster
