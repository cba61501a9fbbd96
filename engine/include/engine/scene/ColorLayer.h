#pragma once
// A layer filled with one colour: the colour's RGB is the node colour, its
// alpha the node opacity. The renderer draws it.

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
};

}  // namespace engine
