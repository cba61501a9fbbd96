#pragma once
// Draws the placeholder pictures of the manifest: plain shapes in the entry's
// colour with the entry's label written on them where it fits.

#include <cstdint>
#include <string>

#include "assets/AssetManifest.h"
#include "engine/base/Color.h"
#include "engine/render/PicturePages.h"

namespace engine {
class Font;
}  // namespace engine

namespace assets {

class PictureMaker {
  public:
    /// Labels are drawn with the font; without one the pictures carry no text.
    explicit PictureMaker(engine::Font* font) : font_(font) {}

    /// The picture's straight RGBA pixels, rows top first (width x height x 4
    /// bytes). Makes no engine objects, so workers may draw at the same time,
    /// each with a font of its own.
    engine::PictureBytes draw(const ManifestEntry& entry) const;

  private:
    struct Canvas {
        int width = 0, height = 0;
        engine::PictureBytes rgba;
        void span(int y, int x0, int x1, engine::Color4 c);
        void rect(int x, int y, int w, int h, engine::Color4 c);
        /// Straight-alpha "over" of colour c at coverage a.
        void blend(int x, int y, engine::Color3 c, int a);
    };

    void ellipse(Canvas& canvas, int x, int y, int w, int h, engine::Color4 c) const;
    void roundedRect(Canvas& canvas, int x, int y, int w, int h, int radius, engine::Color4 c) const;
    /// Labels smaller than this are not drawn.
    static constexpr int kSmallestLabel = 9;
    /// The advance width of the text's widest word at that size, rounded to a whole pixel.
    int widestWord(const std::string& text, int size) const;
    /// The largest size up to `size` at which every word fits in the width; 0 when none does.
    int wholeWordSize(const std::string& text, int size, int w) const;
    /// The label centred in the box, as large as fits (nothing when too small).
    void label(Canvas& canvas, const std::string& text, int x, int y, int w, int h,
               engine::Color3 fill) const;

    engine::Font* font_;
};

}  // namespace assets
