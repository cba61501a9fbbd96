#pragma once
// A decoded picture in memory: width × height straight (non-premultiplied)
// RGBA8888 pixels, rows top first, contiguous. Decodes PNG and JPEG (recognised
// by content) and saves PNG or JPEG. Failures return null/false and log one
// line "Image: <operation> failed: <name>".

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/render/PicturePages.h"
#include "engine/render/PixelFormat.h"

namespace engine {

class Image : public Ref {
  public:
    /// Largest side and pixel count accepted, checked before any allocation.
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = int64_t(1) << 26;
    static bool sizeAllowed(int64_t width, int64_t height);

    /// Decodes the named file (resolved through the file utilities; absolute
    /// paths as given). Autoreleased; null on failure.
    static Image* loadFile(const std::string& name);
    /// Decodes PNG or JPEG bytes. A positive maxSide refuses a wider or taller
    /// picture from its header, before any pixel is decoded. Autoreleased; null
    /// on failure.
    static Image* loadData(const uint8_t* bytes, size_t len, int maxSide = 0);
    /// Copies raw RGBA8888 pixels; fails unless bitsPerComponent is 8, both
    /// sides are at least 1 and len == w·h·4. Autoreleased; null on failure.
    static Image* fromRaw(const uint8_t* data, size_t len, int width, int height, int bitsPerComponent = 8,
                          bool premultiplied = false);
    /// Takes the pixels (w·h·4 bytes). Not autoreleased: the caller owns the one
    /// reference. Null when the size is refused or does not match.
    static Image* newWithPixels(int width, int height, PictureBytes pixels, bool premultiplied,
                                bool hadAlpha);

    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    size_t dataLen() const { return pixels_.size(); }
    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return PixelFormat::RGBA8888; }
    bool isPremultiplied() const { return premultiplied_; }
    /// The source had an alpha channel or a transparency key.
    bool hadAlpha() const { return hadAlpha_; }
    /// The pixel at (x, y), top-left origin; transparent black outside.
    Color4 pixel(int x, int y) const;

    /// Writes the image; the format follows the extension (".png", ".jpg",
    /// ".jpeg", any case). PNG keeps alpha when withAlpha (straight colour),
    /// otherwise PNG and JPEG store the colour composited over black. Relative
    /// paths go to the writable folder; parent folders must exist; the write is
    /// atomic. True only when the complete file is in place.
    bool save(const std::string& path, bool withAlpha = false) const;

    /// Encodes without writing (same rules as save); empty on failure.
    std::vector<uint8_t> encodePng(bool withAlpha) const;
    std::vector<uint8_t> encodeJpeg() const;

    /// Listeners told the full path after every successful save (the texture
    /// cache drops its entry for that file). Returns an id for removal.
    using SaveListener = std::function<void(const std::string& fullPath)>;
    static int addSaveListener(SaveListener listener);
    static void removeSaveListener(int id);

    Image() = default;

  private:
    static Image* decode(const uint8_t* bytes, size_t len, const std::string& name, int maxSide);
    /// Rows of 3 (RGB, over black) or 4 (straight RGBA) bytes a pixel.
    PictureBytes encoderRows(bool withAlpha) const;

    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = false;
    bool hadAlpha_ = false;
    PictureBytes pixels_;
};

}  // namespace engine
