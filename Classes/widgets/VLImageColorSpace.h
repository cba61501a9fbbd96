#pragma once
// Recolouring of a decoded picture by hue, saturation and brightness, in
// integer arithmetic over a private copy of its RGBA8888 pixels.

namespace engine {
class Image;
}

class VLImageColorSpace {
  public:
    /// h: hue shift in degrees (-360 ... 360); s, b: saturation and brightness
    /// change in percent. All three 0: the source itself. Otherwise a new
    /// autoreleased straight RGBA image of the same size, or null (logged) when
    /// the source has no RGBA8888 pixel data. The source is not changed; black
    /// pixels and every alpha byte stay as they are.
    static engine::Image* imageWithHSB(engine::Image* image, int h, int s, int b);
};
