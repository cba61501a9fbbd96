/*
 * Builds an eat screen on top of EatLayer, shifting the food left of centre and adding the plate
 * picture.
 */
#include "recipes/EggEat.h"

#include <new>

#include "app/PictureKit.h"
#include "engine/scene/Director.h"
#include "widgets/EatSprite.h"

EggEat* EggEat::create(const std::string& background, const std::string& cover, const std::string& plate) {
    EggEat* eat = new (std::nothrow) EggEat(background, cover, plate);
    if (!eat) return nullptr;
    if (!eat->init()) {
        delete eat;
        return nullptr;
    }
    eat->autorelease();
    return eat;
}

EggEat::EggEat(const std::string& background, const std::string& cover, const std::string& plate)
    : EatLayer(background, cover) {
    // The base constructor may leave no sprite, hence the test; a 960-wide window puts it at x 480
    // - 105 = 375.
    if (m_eatSprite) {
        const engine::Size window = engine::Director::instance().getWindowSize();
        m_eatSprite->setPosition(window.width / 2 - 105, window.height / 2);
    }
    PictureKit::picture(this, plate, 498, 225, 1);
}
