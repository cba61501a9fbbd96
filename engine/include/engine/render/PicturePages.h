#pragma once
// Memory for pictures: decoded pictures, texture texels, render targets'
// planes, frames read back, kept sampled texels. A block of kMinBytes or more
// is pages of its own. Freed, it is kept for the next block of the same page
// count (each screen decodes the same pictures again whenever it is shown, and
// a dish shows the same screens); past kKeepBytes of kept pages the oldest
// freed go back to the system. In the allocator's heap a freed picture stayed
// where it fell, between smaller blocks, so the memory a long game held swung
// by a picture at a time; fresh pages for every picture cost their page faults
// each time. Smaller blocks come from the allocator as usual.
//
// PictureVector<T> is a vector whose storage comes from here when it is big.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace engine {

class PicturePages {
  public:
    /// About 90×90 RGBA pixels and up.
    static constexpr size_t kMinBytes = size_t(32) << 10;
    /// What a dish frees and takes again, one screen's pictures and the
    /// next's: with less kept, each dish pays page faults for what went back
    /// (at 16 MiB a tenth more CPU a dish); with more, the kept pages still
    /// grow after the first dish.
    static constexpr size_t kKeepBytes = size_t(40) << 20;

    static PicturePages& instance();

    explicit PicturePages(size_t keepBytes = kKeepBytes);
    ~PicturePages();
    PicturePages(const PicturePages&) = delete;
    PicturePages& operator=(const PicturePages&) = delete;

    /// At least `bytes`, 16-byte aligned: kept pages that hold them, or new
    /// ones. Throws std::bad_alloc when the system has none. Marked as
    /// an allocation, as operator new is: a loop writing bytes into a new
    /// picture need not read its own object's fields again after each one.
    [[gnu::malloc, gnu::returns_nonnull]] void* take(size_t bytes);
    /// A block from take(bytes) back, kept for a take that it holds; the
    /// oldest kept go back to the system while the kept pass the budget.
    void give(void* start, size_t bytes);

    /// Blocks handed out by take, and those of them that were new pages.
    uint64_t taken() const;
    uint64_t mapped() const;
    size_t keptBytes() const;

  private:
    struct Block {
        void* pages;
        size_t bytes;   // whole pages
        size_t offset;  // where the picture starts in the first page
    };
    void unmapOldest();

    mutable std::mutex mutex_;
    std::vector<Block> kept_;  // oldest freed first
    size_t keptBytes_ = 0;
    const size_t keepBytes_;
    uint64_t taken_ = 0;
    uint64_t mapped_ = 0;
};

/// A standard allocator: kMinBytes or more from PicturePages::instance().
template <class T>
struct PictureAllocator {
    using value_type = T;

    PictureAllocator() = default;
    template <class U>
    PictureAllocator(const PictureAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        if (bytes < PicturePages::kMinBytes) return static_cast<T*>(::operator new(bytes));
        return static_cast<T*>(PicturePages::instance().take(bytes));
    }
    void deallocate(T* p, size_t n) noexcept {
        const size_t bytes = n * sizeof(T);
        // Unsized: sized deallocation is not on by default with every compiler.
        if (bytes < PicturePages::kMinBytes)
            ::operator delete(p);
        else
            PicturePages::instance().give(p, bytes);
    }
    template <class U>
    bool operator==(const PictureAllocator<U>&) const noexcept {
        return true;
    }
};

template <class T>
using PictureVector = std::vector<T, PictureAllocator<T>>;
/// Pixel bytes (RGBA8888 rows and the like).
using PictureBytes = PictureVector<uint8_t>;

}  // namespace engine
