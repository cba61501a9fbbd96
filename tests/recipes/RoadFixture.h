#pragma once
// Fixture of the road tests: a recipe played from the menu home the way a
// player plays it, by touches, tilts and the back key on the manual clock.
// Nodes are found on screen by name or by the picture they show, among the
// visible ones; the fruit model is read anew from its catalogue.

#include <string>
#include <vector>

#include "EggFixture.h"
#include "app/HomeUI.h"
#include "dish/LastDecoration.h"
#include "dish/LastEat.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "juice/Fruit.h"
#include "services/AdsLoadingLayer.h"

class RoadTest : public EggTest {
  protected:
    void SetUp() override {
        EggTest::SetUp();
        Fruit::getInstance()->readCatalogue(Fruit::kCatalogue);
        LastDecoration::isShowPlate = false;
    }
    void TearDown() override {
        EggTest::TearDown();
        Fruit::getInstance()->readCatalogue(Fruit::kCatalogue);
        LastDecoration::isShowPlate = false;
    }

    /// Whether the node and all its ancestors are visible.
    static bool seen(const engine::Node* node) {
        for (const engine::Node* n = node; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    }
    /// The visible node of that name, or the `index`-th visible sprite showing
    /// the picture when the key starts with '@'; null when there is none.
    static engine::Node* node(const std::string& key, size_t index = 0) {
        const engine::Texture* picture =
            key[0] == '@' ? engine::TextureCache::getInstance().find(key.substr(1)) : nullptr;
        std::vector<engine::Node*> found = engine::Harness::findAll([&](engine::Node* n) {
            if (!seen(n)) return false;
            if (key[0] != '@') return n->getName() == key;
            auto* sprite = dynamic_cast<engine::Sprite*>(n);
            return picture && sprite && sprite->getTexture() == picture;
        });
        return index < found.size() ? found[index] : nullptr;
    }
    static engine::Vec2 centre(const std::string& key, size_t index = 0) {
        engine::Node* n = node(key, index);
        EXPECT_NE(n, nullptr) << key << " #" << index;
        return n ? engine::Harness::centreOf(n) : engine::Vec2();
    }

    void tap(const std::string& key, size_t index = 0) { h.tap(centre(key, index)); }
    /// The node's centre dragged onto the target's centre, one move a frame.
    void drag(const std::string& key, const std::string& target, int moves = 18, size_t index = 0) {
        h.drag(centre(key, index), centre(target), moves);
    }
    void dragBy(const std::string& key, const engine::Vec2& by, int moves = 30) {
        const engine::Vec2 from = centre(key);
        h.drag(from, from + by, moves);
    }
    /// Dragged so that the node's point at the fraction of its box ends on the
    /// target's centre, measured after a first small move (a dragged picture may change).
    void aim(const std::string& key, const std::string& target, const engine::Vec2& fraction) {
        engine::Node* n = node(key);
        ASSERT_NE(n, nullptr) << key;
        const engine::Vec2 from = engine::Harness::centreOf(n) + engine::Vec2(4, 4);
        h.touchDown(0, from - engine::Vec2(4, 4));
        h.step();
        h.touchMove(0, from);
        h.step();
        const engine::Size size = n->getContentSize();
        const engine::Vec2 aimed =
            n->convertToWorldSpace(engine::Vec2(size.width * fraction.x, size.height * fraction.y));
        const engine::Vec2 to = from + (centre(target) - aimed);
        for (int i = 1; i <= 12; ++i) {
            h.touchMove(0, from + (to - from) * (float(i) / 12));
            h.step();
        }
        h.touchUp(0, to);
        h.step();
    }
    /// Dragged so that the node's position (its anchor) ends on the target's centre.
    void placeOn(const std::string& key, const std::string& target) {
        engine::Node* n = node(key);
        ASSERT_NE(n, nullptr) << key;
        dragPositionTo(n, centre(target));
    }
    /// A finger held on the node for that long.
    void hold(const std::string& key, double seconds) {
        const engine::Vec2 at = centre(key);
        h.touchDown(1, at);
        h.advance(seconds);
        h.touchUp(1, at);
        h.step();
    }

    /// The menu home, as start-up hands over to it.
    void startAtMenuHome() {
        engine::Director::instance().runScene(HomeUI::createScene());
        h.step();
        h.advance(0.3);
    }
    /// Start on the menu home, through the loading screen to the recipe choice, the dish picked and started.
    void chooseDish(const std::string& picture) {
        startAtMenuHome();
        tap("btn_start");
        waitOutLoadingScreen();
        ASSERT_NE(onScreen<ChooseStep>(), nullptr);
        h.advance(0.4);
        tap(picture);
        h.advance(0.6);
        tap("btn_next");
    }
    void waitOutLoadingScreen() {
        ASSERT_TRUE(
            h.stepUntil([] { return !engine::Harness::findAllOfType<AdsLoadingLayer>().empty(); }, 5));
        ASSERT_TRUE(
            h.stepUntil([] { return engine::Harness::findAllOfType<AdsLoadingLayer>().empty(); }, 6 * 60));
        h.step(2);
    }
    /// Steps until the screen is up and returns it; null after that many
    /// seconds, so the test asserts on it before it goes on.
    template <class Screen>
    [[nodiscard]] Screen* arrives(double seconds) {
        if (!h.stepUntil([] { return onScreen<Screen>() != nullptr; }, int(seconds * 60))) return nullptr;
        h.step();
        return onScreen<Screen>();
    }
    /// The final eat screen: the juice drunk through the straw of that
    /// picture, then next, back to the recipe choice alone on the stack.
    void drinkAndFinish(const std::string& straw) {
        LastEat* eat = onScreen<LastEat>();
        ASSERT_NE(eat, nullptr);
        const float full = eat->getJuiceLevel();
        hold(straw, 3.0);
        EXPECT_LT(eat->getJuiceLevel(), full);
        tap("btn_next");
        ASSERT_NE(arrives<ChooseStep>(1), nullptr);
        EXPECT_EQ(engine::Harness::sceneStack().size(), 1u);
    }
    /// The tab's strip opened and its item of that picture picked.
    void pick(const std::string& tab, const std::string& icon) {
        tap(tab);
        h.advance(1.0);
        tap(icon);
        h.advance(0.8);
    }
};
