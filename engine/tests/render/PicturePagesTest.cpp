// Pictures' memory: freed picture blocks serve the next of their size, the
// oldest go back past the budget, and the engine's pictures live there.

#include <gtest/gtest.h>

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
    PicturePages pages(3 * kMiB);
    void* first = pages.take(kMiB);
    std::memset(first, 7, kMiB);
    pages.give(first, kMiB);
    EXPECT_EQ(pages.keptBytes(), kMiB);

    // The same page count, a few bytes less: the same pages, nothing mapped.
    void* again = pages.take(kMiB - 100);
    EXPECT_EQ(again, first);
    EXPECT_EQ(pages.mapped(), 1u);
    EXPECT_EQ(pages.keptBytes(), 0u);
    // Another size is not served from a kept block.
    void* other = pages.take(2 * kMiB);
    EXPECT_NE(other, first);
    EXPECT_EQ(pages.mapped(), 2u);

    // Three MiB kept at most: the one freed first goes back.
    void* third = pages.take(kMiB);
    pages.give(again, kMiB - 100);
    pages.give(other, 2 * kMiB);
    pages.give(third, kMiB);
    EXPECT_EQ(pages.keptBytes(), 3 * kMiB);
    void* back = pages.take(kMiB);
    EXPECT_EQ(back, third);  // the latest freed of the size
    EXPECT_EQ(pages.take(2 * kMiB), other);
    EXPECT_EQ(pages.mapped(), 3u);
    void* fresh = pages.take(kMiB);  // `again` went back to the system
    EXPECT_EQ(pages.mapped(), 4u);

    // A block past the budget on its own is not kept.
    void* huge = pages.take(4 * kMiB);
    pages.give(huge, 4 * kMiB);
    EXPECT_EQ(pages.keptBytes(), 0u);
    for (void* block : {back, fresh}) pages.give(block, kMiB);
    pages.give(other, 2 * kMiB);  // four MiB kept: `back` goes
    EXPECT_EQ(pages.keptBytes(), 3 * kMiB);
    EXPECT_EQ(pages.take(kMiB), fresh);
    EXPECT_EQ(pages.taken(), 9u);
    pages.give(fresh, kMiB);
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
