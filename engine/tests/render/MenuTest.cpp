// Menus and their items: tap, drag across items, cancel, refusals, the
// front-most item, hand-fed touches, and picture items from files.

#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItemPicture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Drives menus with simulated touches and counts how often each item's callback runs. The helper
// makes 20 × 20 items at chosen points, so the tests can aim inside, between or just beside them.
// Most touches go through the harness and the event dispatcher, but one test removes the listener
// and calls the menu's touch methods itself. The picture test works on items alone, with files it
// writes to a temporary folder.
class MenuTest : public rendertest::StageTest {
  protected:
    /// A 20×20 item centred at the point whose activations are counted.
    MenuItemSprite* item(const Vec2& at, int* activations) {
        // The textures are one pixel in size; setting the content size gives the item an area that
        // can be hit.
        Sprite* normal = Sprite::createWithTexture(rendertest::textureOf({Color4::WHITE}, 1, 1));
        normal->setContentSize(Size(20, 20));
        Sprite* pressed = Sprite::createWithTexture(rendertest::textureOf({Color4::BLACK}, 1, 1));
        pressed->setContentSize(Size(20, 20));
        MenuItemSprite* it = MenuItemSprite::create(normal, pressed);
        it->setPosition(at);
        // The callback keeps the raw pointer, so the counter must live as long as the item can
        // still be activated.
        it->setCallback([activations](Ref*) { ++*activations; });
        return it;
    }
};

}  // namespace

TEST_F(MenuTest, ATapActivatesTheItemUnderItShowingTheSelectedPictureWhileHeld) {
    int a = 0;
    MenuItemSprite* it = item({100, 100}, &a);
    Menu* menu = Menu::create({it});
    scene_->addChild(menu);
    EXPECT_EQ(menu->getPosition(), Vec2::ZERO);
    EXPECT_TRUE(menu->isCascadeOpacityEnabled());
    EXPECT_TRUE(it->isCascadeColorEnabled());
    EXPECT_EQ(it->getContentSize(), Size(20, 20));

    // An item centred on 100 reaches from 90 to 110 and its edge belongs to it, which is why 111
    // misses further down.
    EXPECT_TRUE(h_.touchDown(0, {110, 110}));  // the corner counts
    EXPECT_TRUE(it->isSelected());
    EXPECT_TRUE(it->getSelectedImage()->isVisible());
    EXPECT_FALSE(it->getNormalImage()->isVisible());
    EXPECT_EQ(menu->getState(), Menu::State::TRACKING_TOUCH);
    h_.touchUp(0, {110, 110});
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(it->isSelected());
    EXPECT_TRUE(it->getNormalImage()->isVisible());
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);

    h_.tap({111, 100});  // just outside
    EXPECT_EQ(a, 1);
}

TEST_F(MenuTest, MovesChangeTheSelectionAndEndedDoesNotRetestThePosition) {
    int a = 0, b = 0;
    MenuItemSprite* first = item({100, 100}, &a);
    MenuItemSprite* second = item({200, 100}, &b);
    scene_->addChild(Menu::create({first, second}));

    h_.touchDown(0, {100, 100});
    // The items cover 90 to 110 and 190 to 210, so 150 hits neither. The menu keeps tracking but
    // has nothing to activate on release.
    h_.touchMove(0, {150, 100});  // between the items: none selected
    EXPECT_FALSE(first->isSelected());
    h_.touchUp(0, {150, 100});
    EXPECT_EQ(a + b, 0);

    h_.touchDown(0, {100, 100});
    h_.touchMove(0, {200, 100});
    EXPECT_TRUE(second->isSelected());
    h_.touchUp(0, {500, 500});  // released elsewhere: the selected item still fires
    EXPECT_EQ(b, 1);

    h_.touchDown(0, {100, 100});
    h_.touchCancel(0);
    EXPECT_FALSE(first->isSelected());
    // The first item was pressed three times but left or cancelled each time, so its counter never
    // moved.
    EXPECT_EQ(a, 0);
}

TEST_F(MenuTest, RefusedWhenDisabledHiddenOrOnADisabledItem) {
    int a = 0, b = 0;
    MenuItemSprite* back = item({100, 100}, &a);
    MenuItemSprite* front = item({105, 100}, &b);  // overlaps, arrived later: in front
    Menu* menu = Menu::create({back, front});
    Node* holder = Node::create();
    holder->addChild(menu);
    scene_->addChild(holder);

    // The items cover 90 to 110 and 95 to 115; x = 102 lies in both, so the order alone decides.
    h_.tap({102, 100});
    EXPECT_EQ(b, 1);
    back->setLocalZOrder(0);  // renewed arrival: now in front
    h_.tap({102, 100});
    EXPECT_EQ(a, 1);

    back->setEnabled(false);
    h_.tap({102, 100});  // the disabled item is passed over
    EXPECT_EQ(b, 2);

    menu->setEnabled(false);
    h_.tap({106, 100});
    menu->setEnabled(true);
    // The menu itself stays visible and enabled here; a hidden ancestor is enough to refuse the
    // touch.
    holder->setVisible(false);
    h_.tap({106, 100});
    EXPECT_EQ(b, 2);
    holder->setVisible(true);
    front->setVisible(false);
    // 106 lies in both items, but one is disabled and the other hidden, so nothing is left to
    // activate.
    h_.tap({106, 100});
    EXPECT_EQ(b, 2);
}

TEST_F(MenuTest, HandFedTouchesWorkAfterTheListenerWasRemovedAndItStaysRemoved) {
    int a = 0;
    Menu* menu = Menu::create({item({100, 100}, &a)});
    Node* holder = Node::create();
    holder->addChild(menu);
    scene_->addChild(holder);
    EventDispatcher::instance().removeEventListenersForTarget(menu);
    // Passing false takes the menu out without cleanup, so it can be added again at once.
    holder->removeChild(menu, false);
    holder->addChild(menu);  // enters again: no listener comes back
    h_.tap({100, 100});
    EXPECT_EQ(a, 0);

    // This touch bypasses the dispatcher, so the menu has to find the item from the touch position
    // alone.
    Touch* touch = Touch::create(7, {100, 100});
    EXPECT_TRUE(menu->onTouchBegan(touch, nullptr));
    EXPECT_FALSE(menu->onTouchBegan(touch, nullptr));  // already tracking
    // Ending the touch fires the item once, although began was called twice, because the second
    // call was refused.
    menu->onTouchEnded(touch, nullptr);
    EXPECT_EQ(a, 1);
}

TEST_F(MenuTest, PictureItemsLoadThroughTheCache) {
    const std::filesystem::path dir = rendertest::freshTempDir();
    const std::vector<uint8_t> px(6 * 4 * 4, 255);
    Image* picture = Image::fromRaw(px.data(), px.size(), 6, 4);
    const std::string normal = (dir / "normal.png").string(), pressed = (dir / "pressed.png").string();
    ASSERT_TRUE(picture->save(normal, true));
    ASSERT_TRUE(picture->save(pressed, true));

    // The normal picture is required: without it there is no item. The missing disabled picture
    // further down is tolerated.
    EXPECT_EQ(MenuItemPicture::create((dir / "missing.png").string()), nullptr);
    MenuItemPicture* only = MenuItemPicture::create(normal);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->getContentSize(), Size(6, 4));
    EXPECT_EQ(only->getAnchorPoint(), Vec2(0.5f, 0.5f));
    only->selected();  // no selected picture: the normal one stays
    EXPECT_TRUE(only->getNormalImage()->isVisible());

    MenuItemPicture* both = MenuItemPicture::create(normal, pressed, (dir / "missing.png").string());
    ASSERT_NE(both, nullptr);
    both->selected();
    EXPECT_TRUE(both->getSelectedImage()->isVisible());
    both->setEnabled(false);  // no disabled picture: the normal one
    EXPECT_TRUE(both->getNormalImage()->isVisible());
    EXPECT_FALSE(both->getSelectedImage()->isVisible());
    int a = 0;
    // Adds 1 only if the sender is the item itself, so the count checks the callback's argument as
    // well.
    both->setCallback([&](Ref* sender) { a += sender == both; });
    // Activating directly must respect the disabled state too, not just touches.
    both->activate();
    EXPECT_EQ(a, 0);
    both->setEnabled(true);
    both->activate();
    EXPECT_EQ(a, 1);

    // The cache is shared, so its textures would otherwise outlive this test and the files they
    // came from.
    TextureCache::getInstance().removeAll();
    std::filesystem::remove_all(dir);
}
