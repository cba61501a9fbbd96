/*
 * Keeps the chosen drink's index and builds its node from pictures on request. Both public calls
 * go through makeNode, so each gives a fresh node, and only the index is shared between them.
 */
#include "recipes/DrinkMode.h"

#include "app/PictureKit.h"
#include "app/WBVisibleFit.h"
#include "engine/render/Sprite.h"
#include "widgets/ShadeSprite.h"

ShadeSprite* DrinkMode::createDinkNode(int index) {
    // Stored before the node is built, so the index stays even when no node results; a negative
    // one clears the choice.
    m_drinkIndex = index;
    return makeNode(index);
}

ShadeSprite* DrinkMode::getDrinkNode() const {
    return makeNode(m_drinkIndex);
}

int DrinkMode::cupOf(int drink) {
    if (drink <= 4) return 1;
    if (drink <= 9) return 2;
    if (drink <= 14) return 3;
    if (drink <= 19) return 4;
    if (drink <= 24) return 5;
    return 6;
}

ShadeSprite* DrinkMode::makeNode(int index) {
    if (index < 0) return nullptr;
    const std::string picture = PictureKit::numbered("pancake/category/drinks/drinks%d.png", index);
    ShadeSprite* drink =
        ShadeSprite::create(picture, picture, engine::Vec2(0, 0), engine::Vec2(0, 0), SHADE_DRAIN);
    if (!drink) return nullptr;
    visibleFit::WBVisibleFit::setPosition(drink, kX, kY);
    drink->setLocalZOrder(kZOrder);
    const engine::Size size = drink->getContentSize();
    const int cup = cupOf(index);
    const struct {
        const char* pattern;
        int z;
    } parts[] = {{"pancake/2/drinks%d_under.png", -1}, {"pancake/2/drinks%d_cover.png", 10}};
    // Drink 12 gets cup 3: drinks3_under at z -1 and drinks3_cover at z 10. A cup part that cannot
    // be created is left out and the drink is still returned.
    for (const auto& part : parts) {
        if (engine::Sprite* sprite = engine::Sprite::create(PictureKit::numbered(part.pattern, cup))) {
            sprite->setPosition(size.width / 2, size.height / 2);
            drink->addChild(sprite, part.z);
        }
    }
    return drink;
}
