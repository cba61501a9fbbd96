// Clip nodes: alpha threshold, inversion, empty and missing stencils, sibling
// and nested levels, stencils that change between visits. Everything draws
// into render textures made without a depth-stencil buffer.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/ClipNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"

using namespace engine;
using rendertest::rowPattern;

namespace {

// Each test renders a strip one pixel high and compares it with a string, one character per pixel
// from the left: '#' where content shows, '.' where it was cut away.
class ClipNodeTest : public ::testing::Test {
  protected:
    // Nodes from create() are held by the autorelease pool, so draining it here frees what a test
    // built without releases in the tests.
    void TearDown() override { AutoreleasePool::instance().drain(); }

    // A sprite over the 4×1 strip with these straight alphas, lower-left at x.
    static Sprite* alphaStrip(std::vector<uint8_t> alphas, float x = 0) {
        std::vector<Color4> px;
        for (uint8_t a : alphas) px.push_back(Color4(255, 255, 255, a));
        Sprite* s = Sprite::createWithTexture(rendertest::textureOf(px, int(alphas.size()), 1));
        // With the anchor at the corner, x is the strip's left edge, so alphas[i] lands on pixel x
        // + i.
        s->setAnchorPoint(Vec2::ZERO);
        s->setPosition(x, 0);
        return s;
    }
    // The content is opaque and covers the full width, so the resulting pattern depends on the
    // stencil alone.
    static ClipNode* clipOverContent(Node* stencil, int width = 4) {
        ClipNode* clip = ClipNode::create(stencil);
        clip->addChild(ColorLayer::create(Color4(255, 0, 0, 255), float(width), 1));
        return clip;
    }
    static std::string rendered(Node* node, int width = 4) {
        RenderTexture* rt = RenderTexture::create(width, 1);
        rt->render(node);
        Image* image = rt->readImage();
        std::string row = rowPattern(*image, 0);
        // The image belongs to the caller and is released only after the row has been read from
        // it.
        image->release();
        return row;
    }
};

}  // namespace

TEST_F(ClipNodeTest, ThresholdKeepsPixelsWhoseAlphaIsAboveIt) {
    // 0.05 · 255 = 12.75: alpha 13 passes, 12 does not. At 1 every pixel the
    // stencil covers counts, transparent or not.
    struct Case {
        float threshold;
        bool inverted;
        const char* expected;
    };
    // The comparison is strict: at threshold 0, alpha 0 is still cut while 12 passes, giving
    // ".###".
    for (const Case& c : {Case{0.05f, false, "..##"}, Case{0.05f, true, "##.."}, Case{1, false, "####"},
                          Case{1, true, "...."}, Case{0, false, ".###"}}) {
        ClipNode* clip = clipOverContent(alphaStrip({0, 12, 13, 255}));
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        EXPECT_EQ(rendered(clip), c.expected) << c.threshold << " inverted " << c.inverted;
    }
}

TEST_F(ClipNodeTest, MissingInvisibleOrEmptyStencils) {
    for (bool inverted : {false, true}) {
        // A stencil that marks no pixel hides everything, and inverted it hides nothing; a null,
        // an invisible and a childless stencil must all behave this way.
        const char* expected = inverted ? "####" : "....";
        ClipNode* none = clipOverContent(nullptr);
        none->setInverted(inverted);
        EXPECT_EQ(rendered(none), expected);

        ClipNode* hidden = clipOverContent(alphaStrip({255, 255, 255, 255}));
        hidden->getStencil()->setVisible(false);
        hidden->setInverted(inverted);
        EXPECT_EQ(rendered(hidden), expected);

        ClipNode* empty = clipOverContent(Node::create());  // nothing drawable
        empty->setInverted(inverted);
        EXPECT_EQ(rendered(empty), expected);
    }
}

TEST_F(ClipNodeTest, UntexturedStencilsUseTheirColourAlpha) {
    // Colour layers have no texture to take alpha from. Against the limit of 12.75, the layer of
    // alpha 10 over pixels 0 and 1 fails and the one of 200 over pixels 2 and 3 passes.
    Node* stencil = Node::create();
    ColorLayer* faint = ColorLayer::create(Color4(0, 0, 0, 10), 2, 1);
    ColorLayer* solid = ColorLayer::create(Color4(0, 0, 0, 200), 2, 1);
    solid->setPosition(2, 0);
    stencil->addChild(faint);
    stencil->addChild(solid);
    ClipNode* clip = clipOverContent(stencil);
    clip->setAlphaThreshold(0.05f);
    EXPECT_EQ(rendered(clip), "..##");
}

TEST_F(ClipNodeTest, SiblingInvertedClipsEachCutTheirOwnHoles) {
    // Two foods side by side, each with a bite taken where its stencil draws.
    Node* root = Node::create();
    for (float x : {0.0f, 4.0f}) {
        // The holes fall on pixels 1 and 5, one in each food. A mask left over from the first clip
        // must not affect the second.
        ClipNode* clip = ClipNode::create(alphaStrip({255}, x + 1));
        clip->setInverted(true);
        clip->setAlphaThreshold(0.05f);
        ColorLayer* food = ColorLayer::create(Color4(255, 0, 0, 255), 4, 1);
        food->setPosition(x, 0);
        clip->addChild(food);
        root->addChild(clip);
    }
    EXPECT_EQ(rendered(root, 8), "#.###.##");
}

TEST_F(ClipNodeTest, NestedLevelsIntersect) {
    // The outer stencil admits pixels 0 to 2 and the inner one 1 to 3, so only 1 and 2 pass both.
    ClipNode* outer = ClipNode::create(alphaStrip({255, 255, 255, 0}));
    ClipNode* inner = clipOverContent(alphaStrip({0, 255, 255, 255}));
    outer->setAlphaThreshold(0.05f);
    inner->setAlphaThreshold(0.05f);
    outer->addChild(inner);
    EXPECT_EQ(rendered(outer), ".##.");
    // Inverted, the inner level admits only pixel 0. Pixel 3 stays hidden either way, since the
    // outer level excludes it.
    inner->setInverted(true);
    EXPECT_EQ(rendered(outer), "#...");
}

TEST_F(ClipNodeTest, TheStencilIsRasterisedAnewAtEveryVisit) {
    Node* stencil = Node::create();
    ClipNode* clip = clipOverContent(stencil);
    clip->setInverted(true);
    EXPECT_EQ(rendered(clip), "####");
    // Only the stencil's own subtree changes between renders and the clip node is never told, so a
    // mask kept from an earlier visit would show stale holes.
    stencil->addChild(alphaStrip({255}, 1));  // a bite
    EXPECT_EQ(rendered(clip), "#.##");
    stencil->addChild(alphaStrip({255}, 3));
    EXPECT_EQ(rendered(clip), "#.#.");
    // Child 0 is the first bite; moving it from pixel 1 to 0 must also close the old hole, leaving
    // 0 and 3 cut.
    stencil->getChildren().at(0)->setPositionX(0);  // the bite moves
    EXPECT_EQ(rendered(clip), ".##.");
}

TEST_F(ClipNodeTest, TheStencilFollowsTheClipNodesTransform) {
    ClipNode* clip = clipOverContent(alphaStrip({255}));
    // Content now starts at pixel 2. A stencil left at pixel 0 would miss it and the row would
    // come out empty.
    clip->setPosition(2, 0);  // stencil and content both move
    EXPECT_EQ(rendered(clip), "..#.");
}

TEST_F(ClipNodeTest, BeyondEightLevelsTheExtraLevelDoesNotClip) {
    // Emptied first so that the message found at the end can only come from this render.
    LogSink::instance().clear();
    Node* root = Node::create();
    Node* parent = root;
    // Eight levels can clip at once. The first eight stencils cover the whole strip and cut
    // nothing, so any missing pixel would be the ninth level's doing.
    for (int i = 0; i < 9; ++i) {
        ClipNode* clip = ClipNode::create(alphaStrip({255, 255, 255, 255}));
        parent->addChild(clip);
        parent = clip;
    }
    // The ninth level's stencil would have cut everything but the first pixel.
    static_cast<ClipNode*>(parent)->setStencil(alphaStrip({255}));
    parent->addChild(ColorLayer::create(Color4(255, 0, 0, 255), 4, 1));
    // The level that fails to start still draws its children, under the clipping of the levels
    // around it; had it clipped, the row would be "#...".
    EXPECT_EQ(rendered(root), "####");
    EXPECT_TRUE(LogSink::instance().contains("ClipNode: clip failed"));
}

TEST_F(ClipNodeTest, TheStencilEntersAndExitsWithTheClipNode) {
    Node* stencil = Node::create();
    ClipNode* clip = ClipNode::create(stencil);
    Node* stage = Node::create();
    // The stage is already running when the clip is added, so addChild itself must enter the clip
    // and, through it, the stencil, which is not added as a child.
    stage->onEnter();
    stage->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    stage->addChild(clip);
    Node* replacement = Node::create();
    // Swapping the stencil of a running clip exits the old one, enters the new one and gives up
    // the clip's reference to the old.
    clip->setStencil(replacement);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(replacement->isRunning());
    EXPECT_EQ(stencil->getReferenceCount(), 1u);  // only the pool holds it now
    stage->onExit();
    EXPECT_FALSE(replacement->isRunning());
}
