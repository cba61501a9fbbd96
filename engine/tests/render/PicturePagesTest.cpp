// Pictures' memory: freed picture blocks serve the next of their size, the
// oldest go back past the budget, and the engine's pictures live there.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/render/Image.h"
#include "engine/render/PicturePages.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderTarget.h"

using namespace engine;

namespace {

constexpr size_t kMiB = size_t(1) << 20;

}  // namespace

TEST(PicturePages, AFreedBlockServesTheNextOfItsSizeAndTheOldestGoBackPastTheBudget) {
    // Sizes just short of whole MiB: the 16 bytes a block starts in do not
    // change its page count.
    constexpr size_t kSmall = kMiB - 4040, kLarge = 2 * kMiB - 4040;
    PicturePages pages(kMiB * 7 / 2);
    void* first = pages.take(kSmall);
    std::memset(first, 7, kSmall);
    pages.give(first, kSmall);
    EXPECT_EQ(pages.keptBytes(), kMiB);

    // A few bytes less: the same pages, nothing mapped.
    void* again = pages.take(kSmall - 40);
    EXPECT_EQ(again, first);
    EXPECT_EQ(pages.mapped(), 1u);
    EXPECT_EQ(pages.keptBytes(), 0u);
    // Another size is not served from a kept block.
    void* other = pages.take(kLarge);
    EXPECT_NE(other, first);
    EXPECT_EQ(pages.mapped(), 2u);

    // Four MiB freed, three and a half kept at most: the one freed first goes back.
    void* third = pages.take(kSmall);
    pages.give(again, kSmall - 40);
    pages.give(other, kLarge);
    pages.give(third, kSmall);
    EXPECT_EQ(pages.keptBytes(), 3 * kMiB);
    void* back = pages.take(kSmall);
    EXPECT_EQ(back, third);
    EXPECT_EQ(pages.take(kLarge), other);
    EXPECT_EQ(pages.mapped(), 3u);
    void* fresh = pages.take(kSmall);  // `again` went back to the system
    EXPECT_EQ(pages.mapped(), 4u);

    // A block past the budget on its own is not kept.
    void* huge = pages.take(4 * kMiB);
    pages.give(huge, 4 * kMiB);
    EXPECT_EQ(pages.keptBytes(), 0u);
    for (void* block : {back, fresh}) pages.give(block, kSmall);
    pages.give(other, kLarge);  // four MiB kept: `back` goes
    EXPECT_EQ(pages.keptBytes(), 3 * kMiB);
    EXPECT_EQ(pages.take(kSmall), fresh);
    EXPECT_EQ(pages.taken(), 9u);
    pages.give(fresh, kSmall);
}

TEST(PicturePages, FramesStartSixteenBytesIntoAPageAndSmallerPicturesAtDifferentCacheLines) {
    PicturePages pages;
    const auto inPage = [](void* p) { return reinterpret_cast<uintptr_t>(p) % 4096; };
    void* frame = pages.take(3 * kMiB);
    EXPECT_EQ(inPage(frame), 16u);
    void* sprite = pages.take(100 << 10);
    void* next = pages.take(100 << 10);
    EXPECT_EQ(inPage(sprite) % 16, 0u);
    EXPECT_EQ(inPage(next) % 16, 0u);
    EXPECT_NE(inPage(sprite) / 64, inPage(next) / 64);
    pages.give(frame, 3 * kMiB);
    pages.give(sprite, 100 << 10);
    pages.give(next, 100 << 10);
}

TEST(PicturePages, TargetsReadBacksAndTexturesTakeThePagesAPreviousOneFreed) {
    PicturePages& pages = PicturePages::instance();
    constexpr int kW = 1136, kH = 768;
    // A frame-sized target (colour and stencil), its read-back and a texture of it.
    const auto oneRound = [] {
        RenderTarget target;
        ASSERT_TRUE(target.create(kW, kH));
        target.clear(Color4(10, 20, 30, 255));
        Image* image = target.readImage();
        ASSERT_NE(image, nullptr);
        const PixelBuffer texels = PixelBuffer::fromImage(*image);
        EXPECT_EQ(texels.texel(kW - 1, kH - 1), Color4(10, 20, 30, 255));
        image->release();
    };
    const uint64_t takenBefore = pages.taken();
    oneRound();
    EXPECT_EQ(pages.taken(), takenBefore + 4);
    const uint64_t mappedAfterOne = pages.mapped();
    oneRound();
    EXPECT_EQ(pages.taken(), takenBefore + 8);
    EXPECT_EQ(pages.mapped(), mappedAfterOne);

    // A small picture stays with the allocator.
    const uint64_t takenNow = pages.taken();
    RenderTarget small;
    ASSERT_TRUE(small.create(16, 16));
    Image* tiny = small.readImage();
    tiny->release();
    EXPECT_EQ(pages.taken(), takenNow);
}
