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
size_t wholePages(size_t bytes) {
    static const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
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
    const size_t whole = wholePages(kStart + bytes);
    std::lock_guard<std::mutex> lock(mutex_);
    // The latest freed of the size: its pages are the likeliest still in the caches.
    auto same =
        std::find_if(kept_.rbegin(), kept_.rend(), [whole](const Block& b) { return b.bytes == whole; });
    void* pages = nullptr;
    if (same != kept_.rend()) {
        pages = same->pages;
        keptBytes_ -= whole;
        kept_.erase(std::next(same).base());
    } else {
        pages = mapPages(whole);
        if (!pages && !kept_.empty()) {  // short of memory: the kept pages go back first
            while (!kept_.empty()) unmapOldest();
            pages = mapPages(whole);
        }
        if (!pages) throw std::bad_alloc();
        ++mapped_;
    }
    ++taken_;
    char* start = static_cast<char*>(pages) + kStart;
    KG_POISON(pages, whole);
    KG_UNPOISON(start, bytes);
    return start;
}

void PicturePages::give(void* start, size_t bytes) {
    if (!start) return;
    void* pages = static_cast<char*>(start) - kStart;
    const size_t whole = wholePages(kStart + bytes);
    KG_POISON(pages, whole);
    std::lock_guard<std::mutex> lock(mutex_);
    kept_.push_back({pages, whole});
    keptBytes_ += whole;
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
