/*
 * Holds one picture as four bytes per pixel and converts it to and from PNG, JPEG and raw data.
 * Files and memory go through decode, which picks the codec from the data and not from the name;
 * raw pixels skip the codecs, and both routes build the object in newWithPixels. Saving picks the
 * codec from the path's extension, has encoderRows rearrange the pixels where needed, and then
 * tells the save listeners, which are shared by the whole process.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <new>

#include "JpegCodec.h"
#include "PngCodec.h"
#include "RenderFiles.h"
#include "engine/base/Log.h"
#include "engine/render/PixelMath.h"

namespace engine {
namespace {

std::map<int, Image::SaveListener>& saveListeners() {
    static auto* listeners = new std::map<int, Image::SaveListener>;
    return *listeners;
}

// Gives the last extension with its dot, in lower case: "x/Pic.PNG" gives ".png". A dot in a
// folder name does not count, so "a.b/c" gives nothing.
std::string lowerExtension(const std::string& path) {
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

}  // namespace

bool Image::sizeAllowed(int64_t width, int64_t height) {
    // The sides are checked before they are multiplied, so huge values never reach the product and
    // cannot overflow it.
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

bool DecodedPixels::sizeAllowed(int64_t w, int64_t h) const {
    // A maxSide of zero or less sets no limit beyond the image's own.
    return Image::sizeAllowed(w, h) && (maxSide <= 0 || (w <= maxSide && h <= maxSide));
}

// The result is not autoreleased here; decode and fromRaw do that once they know it is not null.
// The buffer must hold exactly width * height * 4 bytes.
Image* Image::newWithPixels(int width, int height, PictureBytes pixels, bool premultiplied, bool hadAlpha) {
    if (!sizeAllowed(width, height) || pixels.size() != size_t(width) * size_t(height) * 4) return nullptr;
    auto* image = new (std::nothrow) Image;
    if (!image) return nullptr;
    image->width_ = width;
    image->height_ = height;
    image->premultiplied_ = premultiplied;
    image->hadAlpha_ = hadAlpha;
    image->pixels_ = std::move(pixels);
    return image;
}

Image* Image::decode(const uint8_t* bytes, size_t len, const std::string& name, int maxSide) {
    DecodedPixels decoded;
    decoded.maxSide = maxSide;
    bool ok = false;
    if (bytes && isPngData(bytes, len)) {
        ok = decodePng(bytes, len, decoded);
    } else if (bytes && isJpegData(bytes, len)) {
        ok = decodeJpeg(bytes, len, decoded);
    } else {
        decoded.error = "not a PNG or JPEG";
    }
    // Decoded pixels are marked as not premultiplied, so the codecs have to deliver straight
    // alpha.
    Image* image =
        ok ? newWithPixels(decoded.width, decoded.height, std::move(decoded.rgba), false, decoded.hadAlpha)
           : nullptr;
    if (!image) {
        warn("Image: decode failed: %s (%s)", name.c_str(), ok ? "out of memory" : decoded.error.c_str());
        return nullptr;
    }
    image->autorelease();
    return image;
}

Image* Image::loadFile(const std::string& name) {
    std::string path = renderfiles::resolveForRead(name);
    std::vector<uint8_t> bytes;
    if (path.empty() || !renderfiles::readAll(path, bytes)) {
        warn("Image: load failed: %s", name.c_str());
        return nullptr;
    }
    // The name serves only the log message here, and 0 means no extra side limit.
    return decode(bytes.data(), bytes.size(), name, 0);
}

Image* Image::loadData(const uint8_t* bytes, size_t len, int maxSide) {
    return decode(bytes, len, "<memory>", maxSide);
}

Image* Image::fromRaw(const uint8_t* data, size_t len, int width, int height, int bitsPerComponent,
                      bool premultiplied) {
    Image* image = nullptr;
    // Only tightly packed 8-bit RGBA passes: a 2x2 picture needs exactly 16 bytes, with no row
    // padding.
    if (data && bitsPerComponent == 8 && sizeAllowed(width, height) &&
        len == size_t(width) * size_t(height) * 4)
        image = newWithPixels(width, height, PictureBytes(data, data + len), premultiplied, true);
    if (!image) {
        warn("Image: fromRaw failed: %dx%d, %d bits, %zu bytes", width, height, bitsPerComponent, len);
        return nullptr;
    }
    image->autorelease();
    return image;
}

Color4 Image::pixel(int x, int y) const {
    // Points outside the picture read as transparent. Inside, the channels come back as stored,
    // premultiplied or not.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4::TRANSPARENT;
    const uint8_t* p = pixels_.data() + (size_t(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// With alpha the rows come out straight; without it the colours are multiplied by alpha, as if the
// picture lay on black. A straight red of 200 at alpha 128 is thus written as about 100.
PictureBytes Image::encoderRows(bool withAlpha) const {
    const size_t count = size_t(width_) * height_;
    PictureBytes rows(count * (withAlpha ? 4 : 3));
    uint8_t* dst = rows.data();
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = pixels_.data() + i * 4;
        const uint8_t a = s[3];
        if (withAlpha) {
            for (int c = 0; c < 3; ++c) *dst++ = premultiplied_ ? unpremultiplyChannel(s[c], a) : s[c];
            *dst++ = a;
        } else {
            for (int c = 0; c < 3; ++c) *dst++ = premultiplied_ ? s[c] : premultiplyChannel(s[c], a);
        }
    }
    return rows;
}

std::vector<uint8_t> Image::encodePng(bool withAlpha) const {
    std::vector<uint8_t> out;
    if (pixels_.empty()) return out;
    // Straight RGBA is already the encoder's row layout with alpha.
    if (withAlpha && !premultiplied_) {
        engine::encodePng(pixels_.data(), width_, height_, 4, out);
        return out;
    }
    PictureBytes rows = encoderRows(withAlpha);
    engine::encodePng(rows.data(), width_, height_, withAlpha ? 4 : 3, out);
    return out;
}

std::vector<uint8_t> Image::encodeJpeg() const {
    std::vector<uint8_t> out;
    if (pixels_.empty()) return out;
    PictureBytes rows = encoderRows(false);
    engine::encodeJpeg(rows.data(), width_, height_, out);
    return out;
}

bool Image::save(const std::string& path, bool withAlpha) const {
    std::string ext = lowerExtension(path);
    std::string full = renderfiles::resolveForWrite(path);
    std::vector<uint8_t> bytes;
    if (ext == ".png")
        bytes = encodePng(withAlpha);
    else if (ext == ".jpg" || ext == ".jpeg")
        bytes = encodeJpeg();
    // An unknown extension or a failed encode leaves bytes empty, so this one test covers them too
    // and no file is written.
    if (full.empty() || bytes.empty() || !renderfiles::writeAtomically(full, bytes)) {
        warn("Image: save failed: %s", path.c_str());
        return false;
    }
    // Because of the copy, a listener removed by an earlier one during this loop is still called
    // this time.
    const auto listeners = saveListeners();  // a listener may remove itself
    for (const auto& [id, listener] : listeners) listener(full);
    return true;
}

int Image::addSaveListener(SaveListener listener) {
    static int next = 0;
    // Ids start at 1 and count up, so a removed id is not handed out again.
    saveListeners()[++next] = std::move(listener);
    return next;
}

void Image::removeSaveListener(int id) {
    saveListeners().erase(id);
}

}  // namespace engine
