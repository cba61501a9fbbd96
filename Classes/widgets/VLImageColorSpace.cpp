/*
 * Recolours a picture pixel by pixel with integers only: percentages become steps of 1/255, then
 * each pixel that is not black is lightened or darkened, turned in hue and changed in saturation,
 * and written back to the copy from which the new image is made. The sign of the saturation change
 * decides whether brightness is applied before or after the other two.
 */
#include "widgets/VLImageColorSpace.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace {

int clampByte(int v) {
    return std::clamp(v, 0, 255);
}

/// Towards white (l > 0) or black (l < 0) by l / 255 of the way.
void lighten(int rgb[3], int l) {
    for (int i = 0; i < 3; ++i) {
        int& c = rgb[i];
        // With l = 127 a channel of 100 becomes 100 + 127 * 155 / 255 = 177; with l = -127 it
        // becomes 51.
        if (l > 0)
            c = c + l * (255 - c) / 255;
        else if (l < 0)
            c = c + l * c / 255;
        c = clampByte(c);
    }
}

/// Hue rotation by h degrees and saturation change by s (in 1/255 steps) in
/// an HSL model; greys stay unchanged.
void shiftHueSaturation(int rgb[3], int h, int s) {
    int sorted[3] = {rgb[0], rgb[1], rgb[2]};
    std::sort(sorted, sorted + 3);
    const int min = sorted[0], max = sorted[2];
    const int delta = max - min;
    if (delta == 0) return;
    const int sum = max + min;
    const int L = sum >> 1;
    // Neither divisor can be 0 here, because delta is above 0. For (200, 100, 50) the sum is 250,
    // L is 125 and S is 150 * 255 / 250 = 153.
    const int S = L <= 127 ? delta * 255 / sum : delta * 255 / (510 - sum);

    int out[3] = {rgb[0], rgb[1], rgb[2]};
    if (h != 0) {
        const int r = rgb[0], g = rgb[1], b = rgb[2];
        int H;
        if (r == max)
            H = (g - b) * 60 / delta;
        else if (g == max)
            H = (b - r) * 60 / delta + 120;
        else
            H = (r - g) * 60 / delta + 240;
        H += h;
        // The base hue lies in -60 ... 300 and the shift in -360 ... 360, so
        // one wrap is not always enough: wrap until the hue is in 0 ... 360.
        while (H < 0) H += 360;
        while (H > 360) H -= 360;
        // Continuing (200, 100, 50), whose hue is 20, with h = 120: H is 140, the sector 2 and f
        // 85; mid comes to 102, then 100 after the lightness step, and the row {min, max, mid}
        // gives (50, 200, 100).
        const int sector = H / 60;
        int f = H - sector * 60;
        if (sector % 2 == 1) f = 60 - f;
        f = (f * 255 + 30) / 60;
        int mid = f - (255 - S) * (f - 128) / 255;
        const int t = L - 128;
        if (t > 0)
            mid = mid + ((255 - mid) * t + 64) / 128;
        else if (t < 0)
            mid = mid + mid * t / 128;
        mid = clampByte(mid);
        // The seventh row repeats the first because the wrap above lets a hue of exactly 360
        // through, which is sector 6.
        const int byRgb[7][3] = {{max, mid, min}, {mid, max, min}, {min, max, mid}, {min, mid, max},
                                 {mid, min, max}, {max, min, mid}, {max, mid, min}};
        std::copy(byRgb[sector], byRgb[sector] + 3, out);
    }
    if (s != 0) {
        int k;
        // S is at least 1 for a pixel that is not grey, so the first branch implies s below 254
        // and neither division meets 0. A negative s pulls the channels towards L, and -255 makes
        // them all equal to it.
        if (s > 0)
            k = s + S <= 254 ? 65025 / (255 - s) - 255 : 65025 / S - 255;
        else
            k = s;
        for (int& v : out) v = clampByte(v + k * (v - L) / 255);
    }
    std::copy(out, out + 3, rgb);
}

}  // namespace

engine::Image* VLImageColorSpace::imageWithHSB(engine::Image* image, int h, int s, int b) {
    if (h == 0 && s == 0 && b == 0) return image;
    const int sat = s * 255 / 100;
    const int light = b * 255 / 100;
    if (!image || image->dataLen() == 0) {
        engine::log("Create PixelData error!");
        return nullptr;
    }
    const size_t pixels = size_t(image->width()) * size_t(image->height());
    // The loop below steps by four bytes, so both the format and the exact length must match.
    if (image->format() != engine::PixelFormat::RGBA8888 || image->dataLen() != pixels * 4) {
        engine::log("imageWithHSB: pixel data is not RGBA8888 (%zu bytes for %dx%d)", image->dataLen(),
                    image->width(), image->height());
        return nullptr;
    }
    engine::log("lLen %ld", long(image->dataLen()));
    std::vector<uint8_t> buffer(image->data(), image->data() + image->dataLen());
    for (size_t i = 0; i + 4 <= buffer.size(); i += 4) {
        uint8_t* px = &buffer[i];
        // Without this skip a positive brightness would turn black into grey.
        if (px[0] == 0 && px[1] == 0 && px[2] == 0) continue;
        int rgb[3] = {px[0], px[1], px[2]};
        // Only one of the two lighten calls can run for a pixel: this one before a saturation
        // increase, the later one when saturation falls or stays.
        if (sat > 0 && light != 0) lighten(rgb, light);
        shiftHueSaturation(rgb, h, sat);
        if (light != 0 && sat <= 0) lighten(rgb, light);
        for (int c = 0; c < 3; ++c) px[c] = uint8_t(rgb[c]);
    }
    return engine::Image::fromRaw(buffer.data(), buffer.size(), image->width(), image->height());
}
