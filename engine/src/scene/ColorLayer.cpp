#include "engine/scene/ColorLayer.h"

#include "engine/scene/Director.h"

namespace engine {

ColorLayer* ColorLayer::create(const Color4& color) {
    Size window = Director::instance().getWindowSize();
    return create(color, window.width, window.height);
}

ColorLayer* ColorLayer::create(const Color4& color, float width, float height) {
    return createObject<ColorLayer>([&](ColorLayer* l) { return l->init(color, width, height); });
}

bool ColorLayer::init(const Color4& color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setFillColor(color);
    return true;
}

void ColorLayer::setFillColor(const Color4& color) {
    setColor(color.rgb());
    setOpacity(color.a);
}

}  // namespace engine
