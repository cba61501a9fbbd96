// Textures from images and the texture cache's keys, sharing and staleness.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "RenderFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Packs straight, not premultiplied, RGBA bytes row by row, so px has to hold w · h colours. The
// tests use the image without releasing it.
Image* imageOf(const std::vector<Color4>& px, int w, int h) {
    std::vector<uint8_t> bytes;
    for (const Color4& c : px) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
    return Image::fromRaw(bytes.data(), bytes.size(), w, h);
}

// Each test gets a temporary tree with an asset root, a search folder called home inside it, and a
// separate writable folder. Pictures are written there and fetched through the shared cache, by
// short name or by full path. The cache starts and ends empty, so entry counts belong to one test.
class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = rendertest::freshTempDir();
        std::filesystem::create_directories(root_ / "assets" / "home");
        std::filesystem::create_directories(root_ / "writable");
        FileUtils& files = FileUtils::getInstance();
        files.setAssetRoot((root_ / "assets").string());
        // With this search path the short name a.png resolves to assets/home/a.png.
        files.setSearchPaths({"home"});
        files.setWritablePath((root_ / "writable").string());
        cache().removeAll();
        LogSink::instance().clear();
    }
    void TearDown() override {
        // The cache lets go of its textures first, so the drain can free those that nobody else
        // holds; the folder goes last.
        cache().removeAll();
        AutoreleasePool::instance().drain();
        FileUtils::getInstance().resetForTests();
        std::filesystem::remove_all(root_);
    }
    static TextureCache& cache() { return TextureCache::getInstance(); }
    // Saves a one-pixel PNG by its full path. A failed ASSERT leaves just this helper and marks
    // the test as failed; the test body itself runs on.
    void writePicture(const std::string& rel, const Color4& c) {
        ASSERT_TRUE(imageOf({c}, 1, 1)->save((root_ / rel).string(), true));
    }
    std::filesystem::path root_;
};

const Color4 kRed{255, 0, 0, 255};
const Color4 kGreen{0, 255, 0, 255};

}  // namespace

TEST(TextureTest, FromImagePremultipliesOrQuantises) {
    Image* img = imageOf({{255, 128, 0, 128}, {10, 20, 30, 255}}, 2, 1);
    Texture* rgba = Texture::fromImage(img);
    ASSERT_NE(rgba, nullptr);
    // The colour is multiplied by alpha 128: 255 · 128 / 255 = 128, and 128 · 128 / 255 ≈ 64.
    EXPECT_EQ(rgba->texel(0, 0), Color4(128, 64, 0, 128));
    EXPECT_EQ(rgba->texel(9, 9), Color4(10, 20, 30, 255));  // clamped
    // Two texels at four bytes each; the RGB565 texture below needs two bytes a texel and so 4 in
    // all.
    EXPECT_EQ(rgba->memoryBytes(), 8u);
    EXPECT_TRUE(rgba->hasPremultipliedAlpha());
    EXPECT_EQ(rgba->getContentSize(), Size(2, 1));
    EXPECT_EQ(img->pixel(0, 0), Color4(255, 128, 0, 128));  // the image is untouched

    Texture* rgb565 = Texture::fromImage(img, PixelFormat::RGB565);
    ASSERT_NE(rgb565, nullptr);
    EXPECT_EQ(rgb565->format(), PixelFormat::RGB565);
    EXPECT_EQ(rgb565->memoryBytes(), 4u);
    // The 16-bit form is made from the premultiplied colour and then widened again. It has no room
    // for alpha, so texels read back as opaque.
    EXPECT_EQ(rgb565->texel(0, 0), expandRGB565(packRGB565(128, 64, 0)));
    EXPECT_EQ(rgb565->texel(0, 0).a, 255);

    // The third texture comes from the same image and still gets its own id. The set would shrink
    // below three on a duplicate, and 0 is not handed out.
    std::set<unsigned> ids{rgba->id(), rgb565->id(), Texture::fromImage(img)->id()};
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids.count(0), 0u);

    LogSink::instance().clear();
    EXPECT_EQ(Texture::fromImage(nullptr), nullptr);
    EXPECT_EQ(LogSink::instance().count("Texture: fromImage failed"), 1);
    AutoreleasePool::instance().drain();
}

TEST(TextureTest, TargetTextureIsLive) {
    RenderTarget target;
    ASSERT_TRUE(target.create(2, 2));
    Texture* live = Texture::ofTarget(target);
    EXPECT_EQ(live->texel(1, 1), Color4::TRANSPARENT);
    target.clear(kRed);
    // The texture was made before the clear and still shows red: it reads the target itself and
    // holds no copy.
    EXPECT_EQ(live->texel(1, 1), kRed);
    EXPECT_EQ(live->target(), &target);
    // Drained while the target still exists, since the texture refers to it.
    AutoreleasePool::instance().drain();
}

TEST_F(TextureCacheTest, NamesOfOneFileShareOneEntry) {
    writePicture("assets/home/a.png", kRed);
    Texture* byName = cache().get("a.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(cache().get("a.png"), byName);
    // The full path reaches the same entry as the short name, so the file is decoded once and
    // counted once.
    EXPECT_EQ(cache().get((root_ / "assets/home/a.png").string()), byName);
    EXPECT_EQ(cache().count(), 1u);
    EXPECT_EQ(cache().find("a.png"), byName);
    EXPECT_EQ(byName->texel(0, 0), kRed);
}

TEST_F(TextureCacheTest, MissesAreNotRemembered) {
    EXPECT_EQ(cache().get("late.png"), nullptr);
    EXPECT_EQ(LogSink::instance().count("TextureCache: get failed: late.png"), 1);
    EXPECT_EQ(cache().count(), 0u);
    EXPECT_EQ(cache().find("late.png"), nullptr);
    // The file appears after the first miss. Had the cache stored the failure, the next get would
    // still return null.
    writePicture("assets/home/late.png", kGreen);
    ASSERT_NE(cache().get("late.png"), nullptr);

    // An undecodable file: null, one line, nothing stored.
    std::filesystem::copy_file(root_ / "assets/home/late.png", root_ / "assets/home/bad.png");
    // 20 bytes keep the 8-byte PNG signature but just part of the header chunk, so the file opens
    // and then fails to decode.
    std::filesystem::resize_file(root_ / "assets/home/bad.png", 20);
    LogSink::instance().clear();
    EXPECT_EQ(cache().get("bad.png"), nullptr);
    EXPECT_EQ(LogSink::instance().lines().size(), 1u);
    EXPECT_EQ(cache().count(), 1u);
}

TEST_F(TextureCacheTest, RemovalKeepsHoldersDrawing) {
    writePicture("assets/home/a.png", kRed);
    Texture* t = cache().get("a.png");
    t->retain();  // a sprite holding it
    cache().removeForKey("a.png");
    EXPECT_EQ(cache().find("a.png"), nullptr);
    EXPECT_EQ(t->texel(0, 0), kRed);
    // The retained reference matters for this comparison: while the old texture lives, the newly
    // loaded one cannot get the same address.
    Texture* again = cache().get("a.png");
    EXPECT_NE(again, t);
    cache().remove(again);
    // The texture is no longer in the cache, and removing it once more has to be harmless.
    cache().remove(again);  // unknown: ignored
    cache().removeForKey("never.png");
    EXPECT_EQ(cache().count(), 0u);
    t->release();
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsHeldTextures) {
    writePicture("assets/home/a.png", kRed);
    writePicture("assets/home/b.png", kGreen);
    Texture* a = cache().get("a.png");
    cache().get("b.png");
    a->retain();
    // The pool's references have to go first. Until then b.png would still look held and
    // removeUnused would keep it.
    AutoreleasePool::instance().drain();
    cache().removeUnused();
    EXPECT_EQ(cache().count(), 1u);
    EXPECT_EQ(cache().find("a.png"), a);
    a->release();
}

TEST_F(TextureCacheTest, EngineWritesAreNeverServedStale) {
    writePicture("writable/temp.png", kRed);
    // Built from writablePath() as the engine reports it, so the key matches the path under which
    // the save below is known.
    const std::string full = FileUtils::getInstance().writablePath() + "temp.png";
    ASSERT_EQ(cache().get(full)->texel(0, 0), kRed);
    // The relative name is saved into the writable folder over the same file, and the save drops
    // the cached red texture, so the next get decodes the green one.
    ASSERT_TRUE(imageOf({kGreen}, 1, 1)->save("temp.png", true));
    EXPECT_EQ(cache().find(full), nullptr);
    EXPECT_EQ(cache().get(full)->texel(0, 0), kGreen);
}

TEST_F(TextureCacheTest, AddStoresUnderAKey) {
    Texture* t = cache().add(imageOf({kGreen}, 1, 1), "bg-key");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache().find("bg-key"), t);
    // A null image gives null and stores nothing under its key, so the count stays at 1.
    EXPECT_EQ(cache().add(nullptr, "other"), nullptr);
    EXPECT_EQ(cache().count(), 1u);
}
