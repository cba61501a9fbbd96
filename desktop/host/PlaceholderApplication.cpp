#include "PlaceholderApplication.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace desktop {

bool PlaceholderApplication::onLaunch() {
    engine::Director& director = engine::Director::instance();
    const engine::Size size = director.getWindowSize();
    engine::Scene* scene = engine::Scene::create();
    engine::ColorLayer* layer = engine::ColorLayer::create(engine::Color4(40, 44, 52, 255), size.width, size.height);
    if (!scene || !layer) return false;
    layer->setName(kLayerName);
    scene->addChild(layer);
    if (engine::ui::Text* text = engine::ui::Text::create("no game yet", "", 48)) {
        text->setName("no game yet text");
        text->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        layer->addChild(text);
    }
    director.runScene(scene);
    return true;
}

}  // namespace desktop
