#include "engine/render/PicturePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KG_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define KG_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define KG_POISON(p, n) ((void)(p), (void)(n))
#define KG_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

// Asked on first use: pictures may be made while other files' statics are set up.
size_t pageBytes() {
    static const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    return page;
}

size_t wholePages(size_t bytes) {
    return (bytes + pageBytes() - 1) / pageBytes() * pageBytes();
}

// Where a new block's picture starts in its first page. Frames and other
// large pictures: 16 bytes in, as the allocator's own page-sized blocks do; a
// copy between two of them, or into such a block (a window's frame buffer),
// then loads and stores at the same place in a page, where at 0 against 16
// every load would look to the processor like one reading the store just
// before it, and wait. Smaller pictures (sprites, many drawn one after
// another): at cache lines that differ from one block to the next, so that
// their rows do not all crowd the same cache sets.
size_t startIn(size_t bytes, uint64_t nth) {
    constexpr size_t kFrameStart = 16, kLarge = size_t(1) << 20;
    return bytes >= kLarge ? kFrameStart : kFrameStart + size_t(nth * 17 % 63) * 64;
}

void* mapPages(size_t bytes) {
    void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages == MAP_FAILED ? nullptr : pages;
}

}  // namespace

PicturePages& PicturePages::instance() {
    static auto* pages = new PicturePages;
    return *pages;
}

PicturePages::PicturePages(size_t keepBytes) : keepBytes_(keepBytes) {
    // Room for every block the budget keeps, and the one that passes it: a
    // block given back never waits on memory for its place in the list.
    kept_.reserve(keepBytes / kMinBytes + 1);
}

PicturePages::~PicturePages() {
    while (!kept_.empty()) unmapOldest();
}

void* PicturePages::take(size_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The latest freed that holds it: its pages are the likeliest still in the caches.
    auto same = std::find_if(kept_.rbegin(), kept_.rend(),
                             [bytes](const Block& b) { return wholePages(b.offset + bytes) == b.bytes; });
    Block block{};
    if (same != kept_.rend()) {
        block = *same;
        keptBytes_ -= block.bytes;
        kept_.erase(std::next(same).base());
    } else {
        block.offset = startIn(bytes, mapped_);
        block.bytes = wholePages(block.offset + bytes);
        block.pages = mapPages(block.bytes);
        if (!block.pages && !kept_.empty()) {  // short of memory: the kept pages go back first
            while (!kept_.empty()) unmapOldest();
            block.pages = mapPages(block.bytes);
        }
        if (!block.pages) throw std::bad_alloc();
        ++mapped_;
    }
    ++taken_;
    char* start = static_cast<char*>(block.pages) + block.offset;
    KG_POISON(block.pages, block.bytes);
    KG_UNPOISON(start, bytes);
    return start;
}

void PicturePages::give(void* start, size_t bytes) {
    if (!start) return;
    const uintptr_t address = reinterpret_cast<uintptr_t>(start);
    const uintptr_t first = address - address % pageBytes();
    const Block block{reinterpret_cast<void*>(first), wholePages(address - first + bytes), address - first};
    KG_POISON(block.pages, block.bytes);
    std::lock_guard<std::mutex> lock(mutex_);
    kept_.push_back(block);
    keptBytes_ += block.bytes;
    while (keptBytes_ > keepBytes_) unmapOldest();
}

void PicturePages::unmapOldest() {
    const Block oldest = kept_.front();
    kept_.erase(kept_.begin());
    keptBytes_ -= oldest.bytes;
    // Unpoisoned: the system may hand these addresses out again to anyone.
    KG_UNPOISON(oldest.pages, oldest.bytes);
    ::munmap(oldest.pages, oldest.bytes);
}

uint64_t PicturePages::taken() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return taken_;
}

uint64_t PicturePages::mapped() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mapped_;
}

size_t PicturePages::keptBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return keptBytes_;
}

}  // namespace engine
