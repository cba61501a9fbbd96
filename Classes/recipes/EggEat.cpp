#include "recipes/EggEat.h"

#include <new>

#include "engine/scene/Director.h"
#include "recipes/StepKit.h"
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
    if (m_eatSprite) {
        const engine::Size window = engine::Director::instance().getWindowSize();
        m_eatSprite->setPosition(window.width / 2 - 105, window.height / 2);
    }
    StepKit::picture(this, plate, 498, 225, 1);
}
