// Colour layers, the main frame and its capture, and render textures.

#include <gtest/gtest.h>

#include <filesystem>

#include "../../src/render/SampleCache.h"
#include "RenderFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;
using rendertest::rowPattern;

namespace {

const Color4 kRed{255, 0, 0, 255};

// The tests draw nodes into render textures or through the frame renderer, then read back an image
// and check its pixels. Image row 0 is the top while world y runs up, so a layer at the origin
// shows in the last rows. Log lines are cleared before each test, and pooled objects are drained
// after it.
class TargetNodesTest : public ::testing::Test {
  protected:
    void SetUp() override { LogSink::instance().clear(); }
    void TearDown() override { AutoreleasePool::instance().drain(); }

    // Draws the node into a fresh, transparent render texture and hands back the picture. The
    // caller owns the image and has to release it. The size must be one that create accepts, as
    // its result is used without a check.
    static Image* renderAlone(Node* node, int w, int h) {
        RenderTexture* rt = RenderTexture::create(w, h);
        rt->render(node);
        return rt->readImage();
    }
};

}  // namespace

TEST_F(TargetNodesTest, BlackColourLayerAt125OverWhiteGivesTheExactByte) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    ASSERT_NE(rt, nullptr);
    rt->clear(1, 1, 1, 1);
    // The layer is 2 wide on a 4 wide texture, so columns 0 and 1 are darkened and column 2 shows
    // that the white beside it is untouched.
    ColorLayer* veil = ColorLayer::create(Color4(0, 0, 0, 125), 2, 4);
    rt->render(veil);
    Image* image = rt->readImage();
    // (255·(255 − 125) + 127) / 255 = 130, alpha stays 255.
    EXPECT_EQ(image->pixel(0, 0), Color4(130, 130, 130, 255));
    EXPECT_EQ(image->pixel(1, 3), Color4(130, 130, 130, 255));
    EXPECT_EQ(image->pixel(2, 0), Color4::WHITE);
    image->release();
}

TEST_F(TargetNodesTest, ColourLayerAtOpacityZeroDrawsNothingAndResizes) {
    ColorLayer* layer = ColorLayer::create(kRed, 2, 2);
    layer->setOpacity(0);
    Image* none = renderAlone(layer, 4, 4);
    // Alpha is tested rather than colour, as even a black pixel with some alpha would count as
    // drawn.
    EXPECT_EQ(rendertest::countPixels(*none, [](const Color4& c) { return c.a != 0; }), 0);
    none->release();
    layer->setOpacity(255);
    layer->setContentSize(Size(3, 1));
    Image* some = renderAlone(layer, 4, 4);
    // A 3×1 layer at the origin fills the bottom row, which is image row 3, and stops one short of
    // the right edge. Row 2 above it shows that the old height of 2 is gone.
    EXPECT_EQ(rowPattern(*some, 3), "###.");
    EXPECT_EQ(rowPattern(*some, 2), "....");
    EXPECT_EQ(some->pixel(0, 3), kRed);
    some->release();
}

TEST_F(TargetNodesTest, CaptureLetterboxesTheDesignAreaOverBlack) {
    // The frame is twice as wide as the design area but equally high, so the smaller ratio, 20 /
    // 20 = 1, sets the scale. That leaves 40 − 20 = 20 columns, 10 on either side.
    Harness h(HarnessOptions{.frameSize = {40, 20}, .designSize = {20, 20}});
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4::WHITE));  // window-sized: the design area
    ColorLayer* corner = ColorLayer::create(kRed, 2, 1);
    scene->addChild(corner);
    Image* image = FrameRenderer::capture(scene, 40, 20);
    ASSERT_NE(image, nullptr);
    // Scale 1, the design area centred: columns 10 … 29.
    EXPECT_EQ(image->pixel(9, 5), Color4::BLACK);
    EXPECT_EQ(image->pixel(10, 5), Color4::WHITE);
    EXPECT_EQ(image->pixel(29, 5), Color4::WHITE);
    EXPECT_EQ(image->pixel(30, 5), Color4::BLACK);
    // Design (0, 0) is the lower left of the design area.
    EXPECT_EQ(image->pixel(10, 19), kRed);
    EXPECT_EQ(image->pixel(11, 19), kRed);
    EXPECT_EQ(image->pixel(12, 19), Color4::WHITE);
    // One row above the corner layer is white again, which pins its height to one pixel.
    EXPECT_EQ(image->pixel(10, 18), Color4::WHITE);
    image->release();
    // A frame without width gives null, not an empty image.
    EXPECT_EQ(FrameRenderer::capture(scene, 0, 20), nullptr);
}

TEST_F(TargetNodesTest, RenderFrameKeepsTheRunningSceneForCaptureOnlyWhenAsked) {
    Harness h(HarnessOptions{.frameSize = {8, 8}});
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(kRed, 8, 4));
    // renderFrame takes no scene argument, it draws the running one, so the scene is started and a
    // frame stepped first.
    Director::instance().runScene(scene);
    h.step();
    FrameRenderer& frames = FrameRenderer::instance();
    ASSERT_TRUE(frames.renderFrame());
    // The captured image belongs to the caller, like one from readImage, and is released after its
    // pixels are checked.
    Image* first = frames.captureFrame();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pixel(0, 7), kRed);
    // The layer is 4 high in a frame of 8, so it fills rows 4 to 7; row 3 is the last one left
    // black.
    EXPECT_EQ(first->pixel(0, 3), Color4::BLACK);
    first->release();

    // Every frame: the director's hook composites after the update.
    frames.setRenderEveryFrame(true);
    // The layer grows to the full frame and no renderFrame call follows. Red in row 0 can then
    // come only from the drawing done during the step.
    scene->getChildren().at(0)->setContentSize(Size(8, 8));
    h.step();
    Image* second = frames.captureFrame();
    EXPECT_EQ(second->pixel(0, 0), kRed);
    second->release();
    // The frame renderer is shared by the whole process, so the switch is turned off again for the
    // tests that follow.
    frames.setRenderEveryFrame(false);
}

TEST_F(TargetNodesTest, RenderTextureSizesAreChecked) {
    EXPECT_EQ(RenderTexture::create(0, 4), nullptr);
    // A side of 8193 is refused as well as a zero side. The log names the size as width by height.
    EXPECT_EQ(RenderTexture::create(4, 8193), nullptr);
    EXPECT_TRUE(LogSink::instance().contains("RenderTexture: create failed: 4x8193"));
    // Asking for a depth and stencil buffer as well changes neither the size nor the transparent
    // start of the colour picture.
    RenderTexture* rt =
        RenderTexture::create(3, 2, PixelFormat::RGBA8888, RenderTexture::DepthStencil::D24S8);
    ASSERT_NE(rt, nullptr);
    Image* image = rt->readImage();
    EXPECT_EQ(image->width(), 3);
    EXPECT_EQ(image->height(), 2);
    // Read-back images carry straight alpha, although the target blends with premultiplied colour.
    EXPECT_FALSE(image->isPremultiplied());
    // The one reference is the caller's, so a single release frees the image.
    EXPECT_EQ(image->getReferenceCount(), 1u);
    EXPECT_EQ(image->pixel(2, 1), Color4::TRANSPARENT);
    image->release();
}

TEST_F(TargetNodesTest, ReadBackIsUprightAndCanStartAtTheBottomRow) {
    RenderTexture* rt = RenderTexture::create(3, 4);
    // Opens the texture as the current target and fills it with blue. Nodes visited by hand
    // between this call and end land in it.
    rt->beginWithClear(0, 0, 1, 1);
    ColorLayer* low = ColorLayer::create(kRed, 3, 1);  // world y 0 … 1: the bottom row
    low->visit(Renderer::instance(), AffineTransform::IDENTITY);
    rt->end();
    Image* top = rt->readImage();
    EXPECT_EQ(top->pixel(0, 3), kRed);
    EXPECT_EQ(top->pixel(0, 0), Color4(0, 0, 255, 255));
    top->release();
    // With false the rows come in the opposite order: the red bottom row, row 3 of the upright
    // image, is now row 0.
    Image* bottom = rt->readImage(false);
    EXPECT_EQ(bottom->pixel(0, 0), kRed);
    EXPECT_EQ(bottom->pixel(0, 3), Color4(0, 0, 255, 255));
    bottom->release();
}

TEST_F(TargetNodesTest, ANodeRendersAtItsOwnPlaceWhateverItsParent) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(3);
    ColorLayer* child = ColorLayer::create(kRed, 1, 1);
    child->setPosition(1, 0);
    parent->addChild(child);
    // The child keeps its own move of (1, 0) and fills column 1 of the bottom row. With its
    // parent's move and scale it would start at 100 + 3 · 1 = 103 and miss the 3×2 texture.
    Image* image = renderAlone(child, 3, 2);
    EXPECT_EQ(rowPattern(*image, 1), ".#.");
    EXPECT_EQ(rowPattern(*image, 0), "...");
    image->release();
}

TEST_F(TargetNodesTest, BeginKeepsContentAndClearClearsIt) {
    RenderTexture* rt = RenderTexture::create(2, 1);
    rt->render(ColorLayer::create(kRed, 1, 1));
    ColorLayer* right = ColorLayer::create(kRed, 1, 1);
    right->setPosition(1, 0);
    // The second render does not clear first, so the pixel in column 0 from the first one is still
    // there to complete the row.
    rt->render(right);
    Image* both = rt->readImage();
    EXPECT_EQ(rowPattern(*both, 0), "##");
    both->release();
    // Clearing to alpha 0 empties both pixels, which the row pattern shows as dots.
    rt->clear(0, 0, 0, 0);
    Image* none = rt->readImage();
    EXPECT_EQ(rowPattern(*none, 0), "..");
    none->release();
}

TEST_F(TargetNodesTest, TheSpriteShowsTheLiveContentUpright) {
    RenderTexture* rt = RenderTexture::create(2, 2);
    rt->render(ColorLayer::create(kRed, 2, 1));  // bottom half red
    Sprite* sprite = rt->sprite();
    ASSERT_NE(sprite, nullptr);
    // The sprite is a child of the render texture node, so rendering that node, as done further
    // down, draws the sprite too.
    EXPECT_EQ(sprite->getParent(), rt);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // With its default centre anchor the sprite would cover −1 to 1 and show just a quarter of
    // itself in the other texture. Anchored at zero it covers 0 to 2 exactly.
    sprite->setAnchorPoint(Vec2::ZERO);
    RenderTexture* other = RenderTexture::create(2, 2);
    other->render(sprite);
    Image* image = other->readImage();
    EXPECT_EQ(rowPattern(*image, 0), "..");
    EXPECT_EQ(image->pixel(0, 1), kRed);
    image->release();

    // Live: new content shows without a new sprite; the node itself draws it centred.
    rt->clear(0, 1, 0, 1);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Centred on (1, 1), the 2×2 sprite covers 0 to 2 in both directions. Its opaque green
    // replaces what the first render left in the other texture.
    rt->setPosition(1, 1);
    other->render(rt);
    Image* live = other->readImage();
    EXPECT_EQ(live->pixel(0, 0), Color4(0, 255, 0, 255));
    EXPECT_EQ(live->pixel(1, 1), Color4(0, 255, 0, 255));
    live->release();
}

TEST_F(TargetNodesTest, DrawingItsOwnSpriteIntoItselfIsRefused) {
    RenderTexture* rt = RenderTexture::create(2, 2);
    rt->clear(1, 0, 0, 1);
    // Visiting the node draws its sprite, whose texture is the very target being written. The draw
    // is refused and logged, and the red content stays.
    rt->render(rt);
    EXPECT_TRUE(LogSink::instance().contains("RenderTexture: draw failed"));
    Image* image = rt->readImage();
    EXPECT_EQ(image->pixel(0, 0), kRed);
    image->release();
}

TEST_F(TargetNodesTest, ABeginLeftOpenIsClosedAtTheEndOfTheFrame) {
    Harness h;
    RenderTexture* rt = RenderTexture::create(2, 2);
    // The test takes its own reference so that the texture outlives the frame step; it is still
    // used and released afterwards.
    rt->retain();
    rt->begin();
    EXPECT_EQ(Renderer::instance().currentTarget(), &rt->target());
    // Finishing the frame closes the open begin: no target is current afterwards, and the omission
    // is logged as a failed end.
    h.step();
    EXPECT_EQ(Renderer::instance().currentTarget(), nullptr);
    EXPECT_TRUE(Harness::logContains("RenderTexture: end failed"));
    rt->end();  // harmless now
    rt->release();
}

TEST_F(TargetNodesTest, SaveFileWritesTheWritableFolderAndRefreshesTheCache) {
    const std::filesystem::path dir = rendertest::freshTempDir();
    // Relative names given to saveFile are resolved under this folder, which keeps the test's
    // output inside the temporary directory.
    FileUtils::getInstance().setWritablePath(dir.string());

    RenderTexture* rt = RenderTexture::create(2, 2);
    rt->clear(1, 0, 0, 1);
    bool told = false;
    std::string toldPath;
    // The callback has run by the time saveFile returns: the checks right after the call read the
    // locals it fills by reference.
    EXPECT_TRUE(
        rt->saveFile("temp.png", RenderTexture::FileFormat::PNG, true, [&](bool ok, const std::string& p) {
            told = ok;
            toldPath = p;
        }));
    EXPECT_TRUE(told);
    EXPECT_EQ(toldPath, FileUtils::getInstance().writablePath() + "temp.png");
    // Loading the file puts it in the cache under its full path. The second save has to drop that
    // entry, or the next get would return the red picture again.
    Texture* first = TextureCache::getInstance().get(toldPath);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->texel(0, 0), kRed);

    rt->clear(0, 0, 1, 1);
    EXPECT_TRUE(rt->saveFile("temp.png", RenderTexture::FileFormat::PNG));
    Texture* second = TextureCache::getInstance().get(toldPath);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->texel(1, 1), Color4(0, 0, 255, 255));

    // JPEG does not keep exact colours, so the test checks that the file exists and not what its
    // pixels are.
    EXPECT_TRUE(rt->saveFile("album.jpg", RenderTexture::FileFormat::JPEG));
    EXPECT_TRUE(std::filesystem::exists(dir / "album.jpg"));

    // The names fail for different reasons: one climbs out of the folder, one is absolute, one has
    // an extension that is not supported, and one has an extension that contradicts the PNG format
    // asked for.
    for (const char* bad : {"../out.png", "/tmp/out.png", "out.bmp", "out.jpg"}) {
        // The outcome starts as true, so it can only turn false if the callback really reports the
        // failure.
        bool called = false, outcome = true;
        EXPECT_FALSE(rt->saveFile(bad, RenderTexture::FileFormat::PNG, true,
                                  [&](bool ok, const std::string&) {
                                      called = true;
                                      outcome = ok;
                                  }))
            << bad;
        EXPECT_TRUE(called);
        EXPECT_FALSE(outcome);
    }
    TextureCache::getInstance().removeAll();
    FileUtils::getInstance().resetForTests();
    std::filesystem::remove_all(dir);
}

TEST_F(TargetNodesTest, SoftAlphaSurvivesTextureTargetReadBackAndPng) {
    // Straight colours at many alphas, drawn 1:1, read back, written as PNG
    // and decoded again: within 1 per channel wherever alpha is at least 128.
    constexpr int kW = 16, kH = 8;
    std::vector<Color4> px;
    // Alpha runs from 128 to 255 without wrapping. The other channels wrap modulo 256, so they
    // vary widely: at i = 7 red is 259, stored as 3.
    for (int i = 0; i < kW * kH; ++i)
        px.push_back(Color4(uint8_t(i * 37), uint8_t(255 - i * 11), uint8_t(i * 5 + 3), uint8_t(128 + i)));
    Sprite* sprite = Sprite::createWithTexture(rendertest::textureOf(px, kW, kH));
    sprite->setAnchorPoint(Vec2::ZERO);
    Image* read = renderAlone(sprite, kW, kH);
    const std::vector<uint8_t> png = read->encodePng(true);
    Image* decoded = Image::loadData(png.data(), png.size());
    ASSERT_NE(decoded, nullptr);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color4 want = px[size_t(y * kW + x)], got = decoded->pixel(x, y);
            EXPECT_EQ(got.a, want.a);
            // Premultiplying and dividing again may cost one step. Red 37 at alpha 129 is stored
            // as 37 · 129 / 255 ≈ 19 and comes back as 19 · 255 / 129 ≈ 38. At lower alphas the
            // steps grow wider, which is why the test starts at 128.
            EXPECT_NEAR(got.r, want.r, 1) << x << "," << y;
            EXPECT_NEAR(got.g, want.g, 1) << x << "," << y;
            EXPECT_NEAR(got.b, want.b, 1) << x << "," << y;
        }
    read->release();
}

TEST_F(TargetNodesTest, TheFrameIsClearedUnlessItsFirstDrawHidesEveryPixel) {
    // The frame reused from the last one (green here) is cleared to black
    // unless its first drawing sets every pixel opaquely: then the fill is
    // skipped and nothing of the old frame may show either way.
    Harness h(HarnessOptions{.frameSize = {20, 20}, .designSize = {20, 20}});
    // One picture to draw first. The first case covers the frame opaquely; each later one changes
    // a single property so that some or all pixels still depend on what lies below.
    struct Case {
        const char* what;
        Vec2 position;
        uint8_t opacity;
        BlendFunc blend;
        bool holed;
    };
    const Case cases[] = {
        {"the whole frame, opaque", {0, 0}, 255, BlendFunc::PREMULTIPLIED, false},
        {"a column short", {1, 0}, 255, BlendFunc::PREMULTIPLIED, false},
        {"a row short", {0, -1}, 255, BlendFunc::PREMULTIPLIED, false},
        {"a transparent texel", {0, 0}, 255, BlendFunc::PREMULTIPLIED, true},
        {"not quite opaque", {0, 0}, 254, BlendFunc::PREMULTIPLIED, false},
        {"added to what is there", {0, 0}, 255, BlendFunc::ADDITIVE, false},
    };
    for (const Case& c : cases) {
        std::vector<Color4> texels(400, Color4{200, 100, 50, 255});
        // Texel 47 is row 2, column 7 of the 20 wide picture: a hole in the inside that a check of
        // edges or corners would miss.
        if (c.holed) texels[47] = Color4::TRANSPARENT;
        Scene* scene = Scene::create();
        Sprite* picture = Sprite::createWithTexture(rendertest::textureOf(texels, 20, 20));
        picture->setAnchorPoint(Vec2::ZERO);
        picture->setPosition(c.position);
        picture->setOpacity(c.opacity);
        picture->setBlendFunc(c.blend);
        scene->addChild(picture);
        // A second drawing over the lower left corner shows that what follows the first one is
        // drawn the same with or without the fill.
        scene->addChild(ColorLayer::create(Color4(0, 0, 255, 255), 3, 3));

        RenderTarget expected, frame;
        ASSERT_TRUE(expected.create(20, 20));
        ASSERT_TRUE(frame.create(20, 20));
        expected.clear(Color4::BLACK);
        Renderer& renderer = Renderer::instance();
        // The reference is drawn by hand onto a target already cleared to black, with the same
        // frame mapping, so it does not depend on the shortcut being tested.
        renderer.beginTarget(expected, FrameRenderer::frameMapping(20));
        scene->visit(renderer, AffineTransform::IDENTITY);
        renderer.endTarget();
        // Green occurs in neither the picture nor the layer, so a fill that was wrongly skipped
        // shows up as a difference.
        frame.clear(Color4(0, 255, 0, 255));
        FrameRenderer::captureInto(scene, frame);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(frame.pixel(x, y), expected.pixel(x, y)) << c.what << " at " << x << "," << y;
    }
}

TEST_F(TargetNodesTest, AScaledPictureIsKeptWhileTheFrameShowsIt) {
    // A scaled picture drawn in two frames running keeps its sampled texels;
    // the first frame without it lets them go, so a long game keeps only
    // what its screen shows.
    Harness h(HarnessOptions{.frameSize = {120, 100}, .designSize = {120, 100}});
    raster::SampleCache& cache = raster::SampleCache::instance();
    // The cache is shared by the whole process; emptied here, the counts below concern this
    // picture alone.
    cache.clear();
    Scene* scene = Scene::create();
    std::vector<Color4> texels(48 * 40);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = Color4{uint8_t(i), uint8_t(i / 7), 90, 255};
    Sprite* picture = Sprite::createWithTexture(rendertest::textureOf(texels, 48, 40));
    // Scaled by 2, the 48×40 picture is 96×80 and spans x 12 to 108 and y 10 to 90, so all of it
    // lies inside the frame.
    picture->setPosition(60, 50);
    picture->setScale(2);
    scene->addChild(picture);
    RenderTarget frame;
    ASSERT_TRUE(frame.create(120, 100));
    for (int n = 1; n <= 2; ++n) FrameRenderer::captureInto(scene, frame);
    EXPECT_EQ(cache.kept(), 1u);
    // The sprite stays in the scene and keeps its texture; it is just not drawn. The kept texels
    // therefore depend on what a frame shows, not on which objects exist.
    picture->setVisible(false);
    FrameRenderer::captureInto(scene, frame);
    EXPECT_EQ(cache.kept(), 0u);
    // The byte total has to fall back with the entry count, or the cache would go on accounting
    // for memory it has let go.
    EXPECT_EQ(cache.bytes(), 0u);
}
