#pragma once
// A layer filled with one colour: the colour's RGB is the node colour, its
// alpha the node opacity. It draws one solid rectangle of its content size in
// the premultiplied colour with the default blend; nothing at opacity 0.

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
  public:
    /// Window-sized.
    static ColorLayer* create(const Color4& color);
    static ColorLayer* create(const Color4& color, float width, float height);
    ColorLayer() = default;

    using Layer::init;
    virtual bool init(const Color4& color, float width, float height);

    /// The fill: colour and opacity.
    Color4 getFillColor() const { return Color4(color_, opacity_); }
    void setFillColor(const Color4& color);

    /// Draws the fill through the fill drawer (nothing at opacity 0).
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    /// The scene graph cannot link the renderer, so the renderer installs how a
    /// fill is drawn: the rect in node space in the colour at the opacity.
    using FillDrawer = void (*)(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& rect,
                                const Color3& color, uint8_t opacity);
    static void setFillDrawer(FillDrawer drawer);
};

}  // namespace engine
