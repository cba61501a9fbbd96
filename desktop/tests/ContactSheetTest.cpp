// The contact sheet of a long run: every shot on one sheet an image may hold.

#include "ContactSheet.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Image.h"

namespace {

engine::Image* filled(int w, int h, uint8_t shade) {
    engine::PictureBytes px(size_t(w) * h * 4, shade);
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return engine::Image::newWithPixels(w, h, std::move(px), false, false);
}

TEST(ContactSheet, ALongRunWidensTheRowsAndKeepsEveryShot) {
    struct Case {
        int shots;
        int width, height;  // of the sheet
    };
    // Thumbnails of 320x240 (a 1024x768 frame), four to a row while they fit.
    const Case cases[] = {
        {1, 336, 256},
        {5, 4 * 328 + 8, 2 * 248 + 8},
        {132, 4 * 328 + 8, 33 * 248 + 8},  // 33 rows: as many as 8192 pixels hold
        {140, 5 * 328 + 8, 28 * 248 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shots);
        std::vector<engine::Image*> shots;
        for (int i = 0; i < c.shots; ++i) shots.push_back(filled(320, 240, uint8_t(1 + i % 250)));
        const std::vector<const engine::Image*> images(shots.begin(), shots.end());
        engine::Image* sheet = desktop::makeContactSheet(images, 4);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->width(), c.width);
        EXPECT_EQ(sheet->height(), c.height);
        EXPECT_LE(sheet->height(), engine::Image::kMaxSide);
        // The last shot sits in its cell.
        const int cols = (c.width - 8) / 328;
        const int last = c.shots - 1;
        const auto px = sheet->pixel(8 + (last % cols) * 328 + 160, 8 + (last / cols) * 248 + 120);
        EXPECT_EQ(px.r, uint8_t(1 + last % 250));
        sheet->release();
        for (engine::Image* shot : shots) shot->release();
    }
}

}  // namespace
