/*
 * Builds a one-scene application: a dark full-window layer with a centred line of text, run by the
 * Director. The text is optional, since caption() gives null when the font, the bitmap or the
 * texture fails, and the layer then shows alone. Only a missing scene or layer makes onLaunch()
 * report failure.
 */
#include "PlaceholderApplication.h"

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {
namespace {

// The words as a picture: the Debian font the game's font stands in for.
engine::Node* caption(const std::string& text, int size) {
    // The first font that loads is used; with neither, there is no caption.
    engine::Font* font = engine::Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!font) font = engine::Font::load("myfelt.otf");
    if (!font) return nullptr;
    engine::TextStyle style;
    style.size = size;
    engine::TextBitmap bitmap = engine::TextLayout::render(*font, text, style);
    if (bitmap.coverage.empty()) return nullptr;
    engine::Texture* texture = engine::Texture::fromPixels(std::move(bitmap.coverage));
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

}  // namespace

bool PlaceholderApplication::onLaunch() {
    engine::Director& director = engine::Director::instance();
    const engine::Size size = director.getWindowSize();
    engine::Scene* scene = engine::Scene::create();
    engine::ColorLayer* layer =
        engine::ColorLayer::create(engine::Color4(40, 44, 52, 255), size.width, size.height);
    if (!scene || !layer) return false;
    layer->setName(kLayerName);
    scene->addChild(layer);
    // The text size follows the window height: 720 gives 60, and int() cuts the fraction, so 640
    // gives 53.
    if (engine::Node* text = caption("no game yet", int(size.height / 12))) {
        text->setName("no game yet text");
        text->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        layer->addChild(text);
    }
    director.runScene(scene);
    return true;
}

}  // namespace desktop
