// The keys a road finds its nodes by: a name, a class name, the picture a
// sprite shows, and the N-th of several, among the visible nodes only.

#include <gtest/gtest.h>

#include <vector>

#include "NodeFinder.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace {

// Checks which node desktop::findOnScreen picks for a key in a small running scene. SetUp builds
// one tree from a single shared texture, and nameOf turns each lookup into a name that can be
// compared. The cases run first with one layer hidden, then again with it shown, so the same key
// must give a different answer.
class NodeFinderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Sixteen pixels of four bytes each, 64 bytes in all, to match the 4 by 4 size passed
        // below.
        const std::vector<uint8_t> pixels(4 * 4 * 4, 200);
        engine::Image* image = engine::Image::fromRaw(pixels.data(), pixels.size(), 4, 4);
        ASSERT_NE(image, nullptr);
        picture = engine::TextureCache::getInstance().add(image, "fruit.png");

        engine::Scene* scene = engine::Scene::create();
        hidden = engine::Layer::create();
        hidden->setVisible(false);
        // Added before the two visible sprites, so its child comes first in tree order once the
        // layer is shown.
        scene->addChild(hidden);
        hidden->addChild(sprite("in-hidden"));
        for (const char* name : {"first", "second"}) scene->addChild(sprite(name));
        engine::Director::instance().runScene(scene);
        h.step();
    }
    // The texture cache is a singleton that outlives the fixture, so it is emptied here.
    void TearDown() override { engine::TextureCache::getInstance().removeAll(); }
    engine::Sprite* sprite(const char* name) {
        engine::Sprite* s = engine::Sprite::createWithTexture(picture);
        s->setName(name);
        return s;
    }
    static std::string nameOf(const std::string& key) {
        engine::Node* node = desktop::findOnScreen(key);
        return node ? node->getName() : "(none)";
    }

    engine::Harness h;
    engine::Texture* picture = nullptr;
    engine::Layer* hidden = nullptr;
};

TEST_F(NodeFinderTest, KeysFindVisibleNodesByNameClassPictureAndPlace) {
    const struct {
        const char* key;
        const char* found;
    } cases[] = {
        {"second", "second"},     {"Sprite", "first"},        {"Sprite#1", "second"},
        {"@fruit.png", "first"},  {"@fruit.png#1", "second"}, {"@fruit.png#2", "(none)"},
        {"@other.png", "(none)"}, {"in-hidden", "(none)"},    {"second#0", "second"},
        {"second#x", "(none)"},
    };
    // Places count from 0: "@fruit.png#2" asks for a third match and finds none, because the
    // sprite in the hidden layer is not counted.
    for (const auto& c : cases) EXPECT_EQ(nameOf(c.key), c.found) << c.key;
    hidden->setVisible(true);
    EXPECT_EQ(nameOf("@fruit.png"), "in-hidden") << "shown again, first in the tree";
}

}  // namespace
