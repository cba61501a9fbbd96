/*
 * Shrinks pictures by averaging pixels and lays pictures out in a grid on one dark sheet, both on
 * four bytes a pixel. The two functions do not call each other: the sheet copies its pictures at
 * full size, so any shrinking has to come first.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace desktop {
namespace {

constexpr int kGap = 8;
constexpr uint8_t kGround[4] = {30, 30, 34, 255};

}  // namespace

engine::Image* makeThumbnail(const engine::Image& image, int maxWidth) {
    const int w = image.width(), h = image.height();
    // Never enlarges: a picture narrower than maxWidth keeps its own width.
    const int tw = std::clamp(maxWidth, 1, std::max(1, w));
    const int th = std::max(1, static_cast<int>(int64_t(h) * tw / std::max(1, w)));
    engine::PictureBytes out(size_t(tw) * th * 4);
    const uint8_t* src = image.data();
    for (int y = 0; y < th; ++y) {
        const int y0 = int(int64_t(y) * h / th), y1 = std::max(y0 + 1, int(int64_t(y + 1) * h / th));
        for (int x = 0; x < tw; ++x) {
            // The source spans meet without gap or overlap: 5 pixels into 2 gives 0-1 and 2-4. The
            // max keeps a span at least one pixel wide, so the division by n below is never by
            // zero.
            const int x0 = int(int64_t(x) * w / tw), x1 = std::max(x0 + 1, int(int64_t(x + 1) * w / tw));
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += src[(size_t(sy) * w + sx) * 4 + c];
            const uint64_t n = uint64_t(y1 - y0) * (x1 - x0);
            for (int c = 0; c < 4; ++c) out[(size_t(y) * tw + x) * 4 + c] = uint8_t(sum[c] / n);
        }
    }
    return engine::Image::newWithPixels(tw, th, std::move(out), false, image.hadAlpha());
}

engine::Image* makeContactSheet(const std::vector<const engine::Image*>& images, int columns) {
    // Null here, and below for a sheet too large, so callers must check the result.
    if (images.empty() || columns < 1) return nullptr;
    int cellW = 1, cellH = 1;
    for (const engine::Image* image : images) {
        cellW = std::max(cellW, image->width());
        cellH = std::max(cellH, image->height());
    }
    // A long run widens the rows rather than grow the sheet past the tallest
    // picture a PNG here may be.
    const int fittingRows = std::max(1, (engine::Image::kMaxSide - kGap) / (cellH + kGap));
    const int needed = int((images.size() + fittingRows - 1) / fittingRows);
    // With 10 pictures, 4 columns asked and 2 fitting rows, needed is 5, giving 5 columns and 2
    // rows.
    const int cols = std::min<int>(std::max(columns, needed), int(images.size()));
    const int rows = int((images.size() + cols - 1) / cols);
    const int64_t sheetW = int64_t(cols) * (cellW + kGap) + kGap;
    const int64_t sheetH = int64_t(rows) * (cellH + kGap) + kGap;
    if (!engine::Image::sizeAllowed(sheetW, sheetH)) return nullptr;
    engine::PictureBytes out(size_t(sheetW) * sheetH * 4);
    // Painted first, so gaps, unfilled cells and the space beside smaller pictures keep the ground
    // colour.
    for (size_t i = 0; i < out.size(); i += 4) std::copy(kGround, kGround + 4, out.begin() + i);
    for (size_t i = 0; i < images.size(); ++i) {
        const engine::Image& image = *images[i];
        // Row by row from the top left: with 4 columns and cells 100 wide, picture 5 starts at x =
        // 8 + 1 * 108 = 116.
        const int left = kGap + int(i % cols) * (cellW + kGap);
        const int top = kGap + int(i / cols) * (cellH + kGap);
        for (int y = 0; y < image.height(); ++y)
            std::copy_n(image.data() + size_t(y) * image.width() * 4, size_t(image.width()) * 4,
                        out.begin() + ((size_t(top) + y) * sheetW + left) * 4);
    }
    return engine::Image::newWithPixels(int(sheetW), int(sheetH), std::move(out), false, false);
}

}  // namespace desktop
