// Particle systems from property-list files: loading and its failures,
// bursts that finish, auto-removal, hidden systems, determinism, the C
// library's generator left alone, textures and blend factors from the file.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Writes property lists and pictures to a temporary folder, builds particle systems from them and
// checks their state, their particles or the pixels they draw. Each map starts as the same burst
// and gets a few keys changed, then goes through the fixture's write helper to
// ParticleSystem::create. The two encoders here produce the embedded picture form, gzip first and
// base64 on top. Systems are advanced by direct updates or, once in a scene, by the harness clock.
// The asset settings and the texture cache are shared, so the fixture resets them after each test.
std::string base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (unsigned char c : bytes) {
        // Digits already written stay in the upper bits and finally shift out of the word; the
        // mask with 63 hides them until then.
        bits = bits << 8 | c;
        count += 8;
        while (count >= 6) out += digits[(bits >> (count -= 6)) & 63];
    }
    // The 2 or 4 bits left over are moved to the top of a last digit. The single byte 77 gives T,
    // then its remaining bits 01 become 16, Q, and the padding makes it TQ==.
    if (count) out += digits[(bits << (6 - count)) & 63];
    while (out.size() % 4) out += '=';
    return out;
}

std::string gzip(const std::vector<uint8_t>& data) {
    z_stream zs{};
    // Adding 16 to the 15 window bits makes zlib write a gzip header and trailer instead of its
    // own.
    deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream. Room for the worst case lets a single deflate
    // call with Z_FINISH complete.
    std::string out(deflateBound(&zs, data.size()) + 64, '\0');
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    // Cuts the spare room off, since the string was sized for the bound and not for the result.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

class ParticleSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = rendertest::freshTempDir();
        const std::vector<uint8_t> white(2 * 2 * 4, 255);
        // The picture that the burst names. It lies in the same folder as the property lists,
        // where the loader is expected to look.
        ASSERT_TRUE(
            Image::fromRaw(white.data(), white.size(), 2, 2)->save((dir_ / "spark.png").string(), true));
        // Cleared after the picture is saved, so the tests see just their own messages.
        LogSink::instance().clear();
    }
    // Shared settings and cached textures go first, and the folder last.
    void TearDown() override {
        FileUtils::getInstance().resetForTests();
        TextureCache::getInstance().removeAll();
        AutoreleasePool::instance().drain();
        fs::remove_all(dir_);
    }
    /// A burst: up to 10 particles in 0.1 s, each living 0.5 s.
    static ValueMap burst() {
        // The rate would give 1000 * 0.1 = 100 particles, so the maximum of 10 is what limits the
        // burst, reached after about 0.01 s.
        return {{"maxParticles", 10},
                {"duration", 0.1},
                {"emissionRate", 1000},
                {"particleLifespan", 0.5},
                {"speed", 100},
                {"speedVariance", 50},
                {"angle", 90},
                {"angleVariance", 180},
                {"startParticleSize", 4},
                {"finishParticleSize", -1},
                {"startColorRed", 1},
                {"startColorAlpha", 1},
                {"finishColorAlpha", 0},
                {"gravityy", -100},
                {"textureFileName", "spark.png"},
                {"sourcePositionVariancex", 3}};
    }
    // The name may contain folders, which must exist already. The stream is a temporary, so the
    // file is closed before the path is returned.
    std::string write(const ValueMap& map, const std::string& name = "fx.plist") {
        const std::string path = (dir_ / name).string();
        std::ofstream(path) << PropertyList::serialize(map);
        return path;
    }

    Harness h_;
    fs::path dir_;
};

}  // namespace

TEST_F(ParticleSystemTest, MissingFilesAndNonDictionaryRootsGiveNull) {
    EXPECT_EQ(ParticleSystem::create((dir_ / "missing.plist").string()), nullptr);
    const std::string array = (dir_ / "array.plist").string();
    // Well-formed XML whose root is an array, so parsing succeeds and the refusal must come from
    // the root's type.
    std::ofstream(array)
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer></array></plist>";
    EXPECT_EQ(ParticleSystem::create(array), nullptr);
    EXPECT_TRUE(LogSink::instance().contains("ParticleSystem: create failed"));
}

TEST_F(ParticleSystemTest, KeysReadAsNumbersWhateverTheirTypeAndTheTextureComesFromBesideTheFile) {
    ValueMap map = burst();
    map["maxParticles"] = "12";  // numeric string
    map.erase("emissionRate");   // → maxParticles / particleLifespan
    map["sourcePositionx"] = 30;
    map["blendFuncSource"] = 770;
    map["blendFuncDestination"] = 1;
    ParticleSystem* ps = ParticleSystem::create(write(map));
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getTotalParticles(), 12);
    // With the rate missing, it follows from the other two keys: 12 / 0.5 = 24.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 24);
    EXPECT_EQ(ps->getPosition(), Vec2(30, 0));
    EXPECT_EQ(ps->getBlendFunc(), BlendFunc::ADDITIVE);
    ASSERT_NE(ps->getTexture(), nullptr);
    // The picture is two pixels wide, so this shows that the file beside the property list was
    // really loaded.
    EXPECT_EQ(ps->getTexture()->pixelsWide(), 2);
    EXPECT_TRUE(ps->isActive());
}

TEST_F(ParticleSystemTest, EmbeddedGzipPictureIsUsedWhenTheFileIsMissingAndNoTextureStillRuns) {
    ValueMap map = burst();
    map["textureFileName"] = "not-there.png";
    // Three pixels wide, unlike the two of spark.png, so the width checked below tells which
    // picture was used.
    std::vector<uint8_t> px(3 * 1 * 4, 255);
    const std::vector<uint8_t> png = Image::fromRaw(px.data(), px.size(), 3, 1)->encodePng(true);
    map["textureImageData"] = base64(gzip(png));
    ParticleSystem* embedded = ParticleSystem::create(write(map));
    ASSERT_NE(embedded, nullptr);
    ASSERT_NE(embedded->getTexture(), nullptr);
    EXPECT_EQ(embedded->getTexture()->pixelsWide(), 3);

    map.erase("textureImageData");
    ParticleSystem* bare = ParticleSystem::create(write(map, "bare.plist"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getTexture(), nullptr);
    EXPECT_TRUE(LogSink::instance().contains("ParticleSystem: texture failed"));
    // A missing texture affects drawing; the simulation must still emit.
    bare->update(0.05f);
    EXPECT_GT(bare->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ATextureNameOutOfTheAssetsIsRefused) {
    // A real picture beside the asset root: both names would reach it.
    const fs::path assets = dir_ / "assets";
    fs::create_directories(assets / "plist");
    fs::copy_file(dir_ / "spark.png", dir_ / "outside.png");
    FileUtils::getInstance().setAssetRoot(assets.string());
    // An absolute path and a relative one. From assets/plist, two steps up lead to the folder that
    // holds outside.png, so a refusal cannot be mistaken for a missing file.
    for (const std::string& name : {(dir_ / "outside.png").string(), std::string("../../outside.png")}) {
        LogSink::instance().clear();
        ValueMap map = burst();
        map["textureFileName"] = name;
        ParticleSystem* ps = ParticleSystem::create(write(map, "assets/plist/fx.plist"));
        // Just the texture is refused; the system itself is still created.
        ASSERT_NE(ps, nullptr) << name;
        EXPECT_EQ(ps->getTexture(), nullptr) << name;
        EXPECT_EQ(LogSink::instance().count("files: asset name refused: " + name), 1) << name;
    }
}

TEST_F(ParticleSystemTest, ABurstFinishesAndAutoRemoveTakesItAway) {
    Scene* scene = Scene::create();
    Director::instance().runScene(scene);
    h_.step();
    ParticleSystem* kept = ParticleSystem::create(write(burst()));
    ParticleSystem* removed = ParticleSystem::create(write(burst()));
    removed->setAutoRemoveOnFinish(true);
    removed->retain();  // looked at after it has left the scene
    EXPECT_FALSE(kept->isAutoRemoveOnFinish());
    kept->setVisible(false);  // hidden: still simulated
    scene->addChild(kept);
    scene->addChild(removed);
    // By 0.05 s both systems have reached their maximum, and no particle has lived its 0.5 s yet.
    h_.advance(0.05);
    EXPECT_EQ(kept->getParticleCount(), 10);
    EXPECT_EQ(removed->getParticleCount(), 10);
    // Now 0.15 s have passed, more than the duration of 0.1 s, so emission is over while particles
    // are still alive.
    h_.advance(0.1);
    EXPECT_FALSE(kept->isActive());
    // At 0.75 s even a particle born at 0.1 s is past its end at 0.6 s.
    h_.advance(0.6);
    EXPECT_EQ(kept->getParticleCount(), 0);
    EXPECT_EQ(kept->getParent(), scene);
    EXPECT_EQ(removed->getParent(), nullptr);
    // The scene has let go, so the reference taken by the test is the last one and the release
    // below frees the system.
    EXPECT_EQ(removed->getReferenceCount(), 1u);
    removed->release();

    kept->resetSystem();
    EXPECT_TRUE(kept->isActive());
    h_.step();
    EXPECT_GT(kept->getParticleCount(), 0);
    kept->stopSystem();
    EXPECT_FALSE(kept->isActive());
}

TEST_F(ParticleSystemTest, EqualSeedsGiveEqualParticlesAndTheCLibraryGeneratorIsLeftAlone) {
    const std::string file = write(burst());
    auto run = [&](uint64_t seed) {
        // Seeded before the system is created, so that its creation and its updates both run under
        // the given seed.
        ParticleSystem::setRandomSeed(seed);
        ParticleSystem* ps = ParticleSystem::create(file);
        // Twenty steps are a third of a second, less than the 0.5 s lifetime, so there are still
        // particles to compare.
        for (int i = 0; i < 20; ++i) ps->update(1.0f / 60);
        std::vector<float> state;
        for (const ParticleSystem::Particle& p : ps->particles())
            state.insert(state.end(), {p.offset.x, p.offset.y, p.velocity.x, p.velocity.y, p.color[3]});
        return state;
    };
    srand48(1234);
    const long first = lrand48();
    const std::vector<float> a = run(42);
    // Drawn between the two runs; it can match the replay below only if the first run left the C
    // generator untouched.
    const long second = lrand48();
    const std::vector<float> b = run(42);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    // A different seed has to change the particles, otherwise the equality above would prove
    // nothing.
    EXPECT_NE(run(43), a);

    srand48(1234);
    EXPECT_EQ(lrand48(), first);
    EXPECT_EQ(lrand48(), second);  // the systems drew nothing from it
}

TEST_F(ParticleSystemTest, ParticlesStayInTheWorldWhenTheEmitterMoves) {
    ValueMap map = burst();
    // Without speed, gravity and spread the particle stays where it was born, so any shift would
    // come from the emitter.
    map["speed"] = 0;
    map["speedVariance"] = 0;
    map["gravityy"] = 0;
    map["sourcePositionVariancex"] = 0;
    map["maxParticles"] = 1;
    ParticleSystem* ps = ParticleSystem::create(write(map));
    ps->setPosition(10, 20);
    ps->update(0.01f);
    ASSERT_EQ(ps->getParticleCount(), 1);
    ps->setPosition(50, 20);
    ps->update(0.01f);
    const ParticleSystem::Particle& p = ps->particles().front();
    // The sum must still be the emitter's place at birth, although the emitter now stands at 50.
    EXPECT_EQ(p.origin + p.offset, Vec2(10, 20));
}

TEST_F(ParticleSystemTest, RotationIsDirTurnsParticlesAlongTheirFlight) {
    ValueMap map = burst();
    map["angleVariance"] = 0;
    map["speedVariance"] = 0;
    map["rotationIsDir"] = true;
    map["maxParticles"] = 1;
    ParticleSystem* ps = ParticleSystem::create(write(map));
    ps->update(0.01f);
    ASSERT_EQ(ps->getParticleCount(), 1);
    // The burst's angle is 90 and has no variance here, so the rotation is the flight angle with
    // its sign reversed.
    EXPECT_NEAR(ps->particles().front().rotation, -90, 1e-3);  // flying straight up
}

TEST_F(ParticleSystemTest, FactorsFromTheFileBlendTheColourAsGiven) {
    // One opaque-white-textured particle, 4 × 4, red at alpha 0.5, over blue.
    struct Case {
        int src, dst;
        Color4 expected;  // premultiplied target pixel
    };
    // In the first case the particle's alpha is weighted by itself: 0.5 * 0.5 + 1 * 0.5 = 0.75,
    // which is 191. In the second the target is kept whole, so blue stays 255 and the alpha sum of
    // 1.25 is capped at 255.
    for (const Case& c : {Case{770, 771, Color4(128, 0, 127, 191)}, Case{770, 1, Color4(128, 0, 255, 255)},
                          Case{1, 771, Color4(128, 0, 127, 255)}}) {
        ValueMap map = burst();
        // Keeps the particle in place; the end alpha zeroed here is set again below.
        for (const char* key :
             {"speed", "speedVariance", "gravityy", "sourcePositionVariancex", "finishColorAlpha"})
            map[key] = 0;
        map["maxParticles"] = 1;
        map["startColorAlpha"] = 0.5;
        // End colour equals start colour in red and alpha, and the life is 10 s, so a single 0.01
        // s update leaves the colour as given.
        map["finishColorRed"] = 1;
        map["finishColorAlpha"] = 0.5;
        map["particleLifespan"] = 10;
        map["duration"] = -1;
        map["blendFuncSource"] = c.src;
        map["blendFuncDestination"] = c.dst;
        ParticleSystem* ps = ParticleSystem::create(write(map));
        ps->setPosition(5, 5);
        ps->update(0.01f);
        ASSERT_EQ(ps->getParticleCount(), 1);
        RenderTexture* rt = RenderTexture::create(10, 10);
        // The opaque blue background gives the target factor something to act on.
        rt->clear(0, 0, 1, 1);
        rt->render(ps);
        // World 3 … 7 in both directions: pixels 3 … 6.
        EXPECT_EQ(rt->target().pixel(3, 3), c.expected) << c.src << "/" << c.dst;
        // The far corner of the square must match too, while pixels 2 and 7 just outside keep the
        // background, which fixes the size at 4 × 4.
        EXPECT_EQ(rt->target().pixel(6, 6), c.expected);
        EXPECT_EQ(rt->target().pixel(2, 3), Color4(0, 0, 255, 255));
        EXPECT_EQ(rt->target().pixel(7, 6), Color4(0, 0, 255, 255));
    }
}
