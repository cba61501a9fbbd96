// window_frame_diff A B (--at-most|--more-than) PERCENT
//
// Compares two frames, each an X window dump (.xwd, as xwd writes it) or a
// PNG, and says which share of the pixels differ by more than a little in
// some channel. When the sizes differ, the larger one is taken as the frame
// scaled and letterboxed to its shape (a resized window) and sampled at the
// smaller one's pixels. Exit 0 when the share meets the bound, 1 when not,
// 2 when a file cannot be read.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace {

struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // 3 bytes a pixel, rows from the top
    const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

uint32_t big32(const std::vector<char>& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

int shiftOf(uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return shift;
}

// A TrueColor dump of 24 or 32 bits a pixel: a header of big-endian words,
// the window's name, the colour map, then the rows.
bool readXwd(const std::string& path, Frame& frame) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 100) return false;
    const uint32_t headerSize = big32(b, 0), width = big32(b, 16), height = big32(b, 20),
                   byteOrder = big32(b, 28), bitsPerPixel = big32(b, 44), bytesPerLine = big32(b, 48),
                   red = big32(b, 56), green = big32(b, 60), blue = big32(b, 64), colours = big32(b, 76);
    if ((bitsPerPixel != 32 && bitsPerPixel != 24) || width == 0 || height == 0 || width > 8192 ||
        height > 8192)
        return false;
    const size_t start = size_t(headerSize) + size_t(colours) * 12;
    if (b.size() < start + size_t(bytesPerLine) * height) return false;
    frame.width = int(width);
    frame.height = int(height);
    frame.rgb.resize(size_t(width) * height * 3);
    const int bytes = int(bitsPerPixel / 8);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const size_t p = start + size_t(y) * bytesPerLine + size_t(x) * bytes;
            uint32_t v = 0;
            for (int i = 0; i < bytes; ++i) {
                const uint32_t byte = uint8_t(b[p + i]);
                v |= byteOrder == 0 ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));  // 0: LSB first
            }
            uint8_t* out = &frame.rgb[(size_t(y) * width + x) * 3];
            out[0] = uint8_t((v & red) >> shiftOf(red));
            out[1] = uint8_t((v & green) >> shiftOf(green));
            out[2] = uint8_t((v & blue) >> shiftOf(blue));
        }
    }
    return true;
}

bool readPng(const std::string& path, Frame& frame) {
    engine::Image* image = engine::Image::loadFile(path);
    if (!image) return false;
    frame.width = image->width();
    frame.height = image->height();
    frame.rgb.resize(size_t(frame.width) * frame.height * 3);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const engine::Color4 c = image->pixel(x, y);
            uint8_t* out = &frame.rgb[(size_t(y) * frame.width + x) * 3];
            out[0] = c.r, out[1] = c.g, out[2] = c.b;
        }
    }
    return true;
}

bool read(const std::string& path, Frame& frame) {
    const bool xwd = path.size() > 4 && path.compare(path.size() - 4, 4, ".xwd") == 0;
    return xwd ? readXwd(path, frame) : readPng(path, frame);
}

// Share of the small frame's pixels unlike the big frame's pixel over them.
double differingShare(const Frame& small, const Frame& big) {
    const double scale = std::min(double(big.width) / small.width, double(big.height) / small.height);
    const double left = (big.width - small.width * scale) / 2, top = (big.height - small.height * scale) / 2;
    constexpr int kTolerance = 24;  // scaling and rounding, not a different picture
    size_t differing = 0;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            const int bx = std::clamp(int(left + (x + 0.5) * scale), 0, big.width - 1);
            const int by = std::clamp(int(top + (y + 0.5) * scale), 0, big.height - 1);
            const uint8_t* a = small.at(x, y);
            const uint8_t* b = big.at(bx, by);
            for (int c = 0; c < 3; ++c) {
                if (std::abs(int(a[c]) - int(b[c])) > kTolerance) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return 100.0 * double(differing) / (double(small.width) * small.height);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || (std::string(argv[3]) != "--at-most" && std::string(argv[3]) != "--more-than")) {
        std::fprintf(stderr, "usage: window_frame_diff A B --at-most|--more-than PERCENT\n");
        return 2;
    }
    Frame a, b;
    for (auto [path, frame] : {std::pair{argv[1], &a}, std::pair{argv[2], &b}}) {
        if (!read(path, *frame)) {
            std::fprintf(stderr, "window_frame_diff: cannot read %s\n", path);
            return 2;
        }
    }
    const bool aSmaller = double(a.width) * a.height <= double(b.width) * b.height;
    const double share = aSmaller ? differingShare(a, b) : differingShare(b, a);
    const double bound = std::atof(argv[4]);
    const bool atMost = std::string(argv[3]) == "--at-most";
    const bool ok = atMost ? share <= bound : share > bound;
    std::printf("%s (%dx%d) vs %s (%dx%d): %.2f%% of the pixels differ, %s %s %g%%\n", argv[1], a.width,
                a.height, argv[2], b.width, b.height, share, ok ? "as expected" : "expected", argv[3] + 2,
                bound);
    return ok ? 0 : 1;
}
