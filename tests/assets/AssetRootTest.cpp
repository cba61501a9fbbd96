// The generated asset root against its manifest: every entry resolves through
// the game's search paths to the place the manifest gives it, every picture
// decodes with its size and fill, the particle lists, catalogues, armature and
// layouts read with the engine's own readers and name only files that exist.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>

#include "assets/AssetManifest.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ArmatureData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

using namespace engine;
using assets::AssetKind;
using assets::AssetManifest;
using assets::Fill;
using assets::ManifestEntry;
using assets::SoundStyle;

namespace {

// The search paths the game sets at start-up.
const std::vector<std::string> kGameSearchPaths = {"juice",        "home",        "juice/image",
                                                   "juice/studio", "juice/sound", "velaUI"};

// Parses the manifest on the first call and hands the same const object to every later caller, so
// the entries and the pointers that find() returns are shared by the tests of one process.
const AssetManifest& manifest() {
    static const AssetManifest m = [] {
        AssetManifest loaded;
        std::string error;
        // A failed load is reported in whichever test calls first, and the object is returned all
        // the same. An ASSERT macro could not stand here, because it returns void and this lambda
        // returns a value.
        if (!loaded.load(KG_ASSET_MANIFEST, error)) ADD_FAILURE() << error;
        return loaded;
    }();
    return m;
}

// Copies the bytes unchanged into a string, zeros included, so that == compares whole binary files
// such as sounds and fonts.
std::string readFile(const std::string& path) {
    std::vector<uint8_t> bytes = FileUtils::getInstance().readData(path);
    return std::string(bytes.begin(), bytes.end());
}

// Points the FileUtils singleton at the generated root and the game's search paths for each test,
// and puts it back afterwards. The harness is a member, so it is constructed before SetUp() runs
// and destroyed after TearDown().
class AssetRootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FileUtils& files = FileUtils::getInstance();
        files.setAssetRoot(KG_ASSET_ROOT);
        files.setSearchPaths(kGameSearchPaths);
        // The layout cache outlives a single test. Clearing it here keeps a layout cached by an
        // earlier test from standing in for the one under this asset root.
        ui::LayoutLoader::clearCache();
    }
    void TearDown() override {
        // These caches and the search paths are global state, so they are dropped here and do not
        // leak into whatever test runs next in the process.
        ui::LayoutLoader::clearCache();
        ui::ArmatureData::clear();
        FileUtils::getInstance().resetForTests();
    }

    static std::string fullPath(const std::string& name) {
        return FileUtils::getInstance().fullPathForFilename(name);
    }
    // The file exists and the manifest lists it (so the test and the
    // generator know of it).
    static void expectAsset(const std::string& name, const std::string& where) {
        // Both checks are EXPECTs, so a loop over a catalogue goes on after a bad name and reports
        // the rest too. `where` is the key or file that held the name, since the name alone would
        // not say which list to correct.
        EXPECT_FALSE(fullPath(name).empty()) << where << " names a missing file: " << name;
        EXPECT_NE(manifest().find(name), nullptr) << where << " names a file not in the manifest: " << name;
    }

    Harness harness_;
};

TEST_F(AssetRootTest, EveryEntryResolvesThroughTheSearchPathsToItsPlace) {
    // A loop over an empty manifest would pass without checking anything, so a floor on the number
    // of entries comes first.
    ASSERT_GT(manifest().entries().size(), 1000u);
    const std::string root = FileUtils::getInstance().assetRoot();
    for (const ManifestEntry& e : manifest().entries()) {
        if (e.kind == AssetKind::Alias) {
            // An alias has no place of its own and must resolve to the same full path as its
            // source. The second check is needed because two names that both fail to resolve give
            // equal empty strings.
            EXPECT_EQ(fullPath(e.name), fullPath(e.source)) << e.name;
            EXPECT_FALSE(fullPath(e.name).empty()) << e.name;
        } else {
            // The match is an exact string: nothing is put between root and path, so assetRoot()
            // has to end with its separator. It also catches shadowing, where a file of the same
            // name in an earlier search path would be found first.
            EXPECT_EQ(fullPath(e.name), root + e.path) << "manifest line " << e.line;
        }
    }
}

// Alpha at a few telling points shows the fill was drawn as the manifest says.
void expectFill(const ManifestEntry& e, const Image& image) {
    // Integer halves give the centre pixel: a 60 x 40 picture is sampled at (30, 20). The probes
    // below use these values and the margin m, counted in pixels from each edge.
    const int w = e.width, h = e.height, m = e.margin, cx = w / 2, cy = h / 2;
    auto alpha = [&](int x, int y) { return int(image.pixel(x, y).a); };
    SCOPED_TRACE(e.name);
    switch (e.fill) {
        case Fill::Transparent:
            // ASSERT leaves expectFill() at the first pixel that is not clear, which gives one
            // failure instead of one for each pixel. The calling test carries on with its next
            // entry.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) ASSERT_EQ(alpha(x, y), 0);
            break;
        case Fill::Opaque:
            EXPECT_EQ(alpha(0, 0), 255);
            EXPECT_EQ(alpha(w - 1, h - 1), 255);
            EXPECT_EQ(alpha(cx, cy), 255);
            break;
        case Fill::Background:
            EXPECT_EQ(alpha(0, 0), 255);
            EXPECT_EQ(alpha(w - 1, h - 1), 255);
            // The window is optional. When there is one, its middle must be clear: a window at x
            // 10 with width 4 is probed at x 12. The picture's own centre is not probed, as the
            // window may or may not cover it.
            if (!e.window.empty()) {
                EXPECT_EQ(alpha(e.window.x + e.window.width / 2, e.window.y + e.window.height / 2), 0);
            }
            break;
        case Fill::Ellipse:
        case Fill::Rounded:
            EXPECT_EQ(alpha(cx, cy), 255);
            // When the shorter side is under 8 pixels the corners are not checked at all, and a
            // solid centre is enough.
            if (std::min(w, h) >= 8) {
                EXPECT_EQ(alpha(0, 0), 0);
                EXPECT_EQ(alpha(w - 1, h - 1), 0);
            }
            break;
        case Fill::Bar:
        case Fill::Mask:
            EXPECT_EQ(alpha(cx, cy), 255);
            // The probes sit on the last clear pixel of each side. For a 60 x 40 picture with
            // margin 5 these are x 4 and x 55, y 4 and y 35. The margin must be at least 1, or the
            // probes would land at -1 and w, outside the picture.
            EXPECT_EQ(alpha(m - 1, cy), 0);
            EXPECT_EQ(alpha(w - m, cy), 0);
            EXPECT_EQ(alpha(cx, m - 1), 0);
            EXPECT_EQ(alpha(cx, h - m), 0);
            // A bar must also be solid right up to its margins, at x 5 and x 54 in a picture 60
            // wide with margin 5. A mask is held to a solid centre only, so its outline may take
            // another shape.
            if (e.fill == Fill::Bar) {
                EXPECT_EQ(alpha(m, cy), 255);
                EXPECT_EQ(alpha(w - m - 1, cy), 255);
            }
            break;
        case Fill::Rim:
            // With 60 x 40 and margin 5, (30, 15) must be clear and (30, 34) solid: open above the
            // centre, closed near the bottom edge.
            EXPECT_EQ(alpha(cx, cy - m), 0);  // what the rim holds shows
            EXPECT_EQ(alpha(cx, h - 1 - m), 255);
            EXPECT_EQ(alpha(0, 0), 0);
            EXPECT_EQ(alpha(w - 1, h - 1), 0);
            break;
    }
}

TEST_F(AssetRootTest, EveryPictureDecodesWithItsSizeAndFill) {
    int pictures = 0;
    for (const ManifestEntry& e : manifest().entries()) {
        if (e.kind != AssetKind::Picture) continue;
        ++pictures;
        Image* image = Image::loadFile(e.name);
        // Fatal, because the lines below dereference the image.
        ASSERT_NE(image, nullptr) << e.name;
        EXPECT_EQ(image->width(), e.width) << e.name;
        EXPECT_EQ(image->height(), e.height) << e.name;
        // Only a JPEG may lack alpha. A picture in another format must report it even when its
        // fill is opaque.
        EXPECT_EQ(image->hadAlpha(), !e.isJpeg()) << e.name;
        expectFill(e, *image);
        // More than a thousand decoded pictures would otherwise stay in the pool until the end of
        // the test. The image must not be touched after this call.
        AutoreleasePool::instance().drain();
    }
    // Guards against a manifest in which few or no entries have the Picture kind, where the loop
    // above would pass with little checked.
    EXPECT_GT(pictures, 1000);
}

// What the screens rely on, read from the pictures the game loads: the sizes
// and shapes are the screens' own, not read back from the manifest that the
// pictures are checked against above.
TEST_F(AssetRootTest, PicturesKeepTheSizesTheScreensRelyOn) {
    // Records a failure for a picture that does not load but still returns the null, so each
    // caller tests the pointer before using it. ASSERT is not possible in a lambda that returns a
    // value.
    auto picture = [](const std::string& name) {
        const Image* image = Image::loadFile(name);
        EXPECT_NE(image, nullptr) << name;
        return image;
    };
    auto alpha = [](const Image* image, int x, int y) { return int(image->pixel(x, y).a); };
    auto expectSize = [&](const std::string& name, int width, int height) {
        if (const Image* image = picture(name)) {
            EXPECT_EQ(image->width(), width) << name;
            EXPECT_EQ(image->height(), height) << name;
        }
    };
    // Full-screen backgrounds: 1136 is the width the layouts are built at further down, and 768
    // the taller of the two heights tried there.
    for (const char* name :
         {"adLoading/1136x768.jpg", "Wash_cut/defaul_bg1.png", "choose/choose_bg.jpg", "choose/choose_bg.png",
          "pancake/category/bg/bg0.jpg", "pancake/category/bg/bg19.jpg",
          "main/category/background/background11.jpg", "eggs/step1/bg1.jpg", "defaul_bg.png", "main/bg.png",
          "pancake/0/bg.jpg", "pancake/0/bg0.png", "fruits/apple/repair_bg.jpg", "fruits/orange/game_bg.jpg"})
        expectSize(name, 1136, 768);
    expectSize("home/brush.png", 64, 64);
    expectSize("home/lock@2x.png", 100, 100);
    for (const char* name : {"home/favbg.png", "home/picture_bg.png"}) expectSize(name, 614, 472);
    for (const char* name : {"decorate_eat/watermelonjuice.png", "decorate_eat/watermelonjuice1.png"})
        if (const Image* image = picture(name)) {
            EXPECT_GE(image->height(), 287) << name;
        }

    if (const Image* loading = picture("adLoading/1136x768.jpg")) {
        EXPECT_FALSE(loading->hadAlpha());
    }
    if (const Image* bg = picture("defaul_bg.png")) {
        EXPECT_EQ(alpha(bg, 0, 0), 255);
        bool window = false;
        // Both loop conditions test the flag, so the scan stops at the first clear pixel. The
        // window may be anywhere in the picture, only its existence is required.
        for (int y = 0; y < bg->height() && !window; ++y)
            for (int x = 0; x < bg->width() && !window; ++x) window = alpha(bg, x, y) == 0;
        EXPECT_TRUE(window) << "the juice background has a window";
    }
    if (const Image* none = picture("home/transparent.png")) {
        for (int y = 0; y < none->height(); ++y)
            for (int x = 0; x < none->width(); ++x) ASSERT_EQ(alpha(none, x, y), 0);
    }
    if (const Image* brush = picture("home/brush.png")) {
        EXPECT_EQ(alpha(brush, 32, 32), 255);
        EXPECT_EQ(alpha(brush, 0, 0), 0) << "a round brush";
    }
    // Clip and liquid masks: solid inside, clear at the edges.
    for (const char* name : {"squeeze juice/cover_shade.png", "squeeze juice/glass_watermelonjuice1.png",
                             "squeeze juice/repair/screwmask(1).png", "pancake/category/drinks/drinks0.png",
                             "repair/tap_fixed.png"}) {
        const Image* mask = picture(name);
        if (!mask) continue;
        const int cx = mask->width() / 2, cy = mask->height() / 2;
        // The centre must be solid, and the middle of the left and top edges clear. The other two
        // edges are not probed.
        EXPECT_EQ(alpha(mask, cx, cy), 255) << name;
        EXPECT_EQ(alpha(mask, 0, cy), 0) << name;
        EXPECT_EQ(alpha(mask, cx, 0), 0) << name;
    }
    // Hit-tested wires: a solid bar inside a clear margin of at least 4 pixels.
    for (const char* name :
         {"repair/wire0_a.png", "repair/wire0_b.png", "repair/wire1_a.png", "repair/wire1_b.png"}) {
        const Image* wire = picture(name);
        if (!wire) continue;
        const int w = wire->width(), h = wire->height();
        EXPECT_EQ(alpha(wire, w / 2, h / 2), 255) << name;
        // Index 3 and size - 4 are the innermost pixels of a 4-pixel margin. In a picture 20 wide
        // they are x 3 and x 16, so a bar that begins at column 4 or later and ends by column 15
        // passes.
        for (const auto& [x, y] : {std::pair{3, h / 2}, {w - 4, h / 2}, {w / 2, 3}, {w / 2, h - 4}})
            EXPECT_EQ(alpha(wire, x, y), 0) << name << " at " << x << "," << y;
    }
    // Fronts drawn over what they hold or frame: what lies behind shows through
    // their upper middle, their lower rim or border is solid.
    for (const char* name : {"pancake/0/bowl0_1.png", "pancake/1/bowl1_1.png", "pancake/1/pan_1.png",
                             "pancake/2/drinks1_cover.png", "pancake/2/drinks6_cover.png",
                             "scaleroteui/controlTip_bg.png", "home/favbg.png"}) {
        const Image* front = picture(name);
        if (!front) continue;
        // For home/favbg.png, 614 x 472, the probes are (307, 157), which must be clear, and (307,
        // 467), which must be solid.
        EXPECT_EQ(alpha(front, front->width() / 2, front->height() / 3), 0) << name;
        EXPECT_EQ(alpha(front, front->width() / 2, front->height() - 5), 255) << name;
    }
    // Strip icons fit the 100 x 100 strip cell.
    for (const ManifestEntry& e : manifest().entries()) {
        // Strip icons are recognised by their names alone, in either of two patterns. An icon
        // stored under a name that fits neither is not held to the 100-pixel limit.
        bool stripIcon = e.name.find("icon_category/") != std::string::npos ||
                         e.name.find("category/icon_") != std::string::npos;
        if (e.kind != AssetKind::Picture || !stripIcon) continue;
        if (const Image* icon = picture(e.name)) {
            EXPECT_LE(icon->width(), 100) << e.name;
            EXPECT_LE(icon->height(), 100) << e.name;
        }
        // This drain also releases the pictures loaded earlier in the test, so none of the
        // pointers from the blocks above may be used from here on.
        AutoreleasePool::instance().drain();
    }
    AutoreleasePool::instance().drain();
}

// Checks each particle list field by field while collecting the texture names, then decodes each
// distinct texture once.
TEST_F(AssetRootTest, ParticleListsAreSmallGravityEmittersWithADiscTexture) {
    // These lists have to run on without end. The duration check in the loop follows the
    // manifest's own flag, so this set is what holds the flag itself to account.
    const std::set<std::string> continuous = {"plist/fry.plist", "plist/oil_ipad.plist", "plist/milk.plist",
                                              "particle/brenner.plist"};
    int lists = 0;
    std::set<std::string> textures;
    for (const ManifestEntry& e : manifest().entries()) {
        if (e.kind != AssetKind::Particle) continue;
        ++lists;
        ValueMap m = FileUtils::getInstance().readValueMap(e.name);
        ASSERT_FALSE(m.empty()) << e.name;
        EXPECT_EQ(valueAt(m, "emitterType").asInt(), 0) << e.name;
        EXPECT_EQ(valueAt(m, "maxParticles").asInt(), 20) << e.name;
        EXPECT_DOUBLE_EQ(valueAt(m, "particleLifespan").asDouble(), 0.5) << e.name;
        // A duration of -1 makes the emitter run until it is stopped, while the others emit for
        // 0.3 seconds. With the 0.5 second lifespan, the last particles of a burst are gone about
        // 0.8 seconds after it starts.
        EXPECT_DOUBLE_EQ(valueAt(m, "duration").asDouble(), e.continuous ? -1.0 : 0.3) << e.name;
        if (continuous.count(e.name)) {
            EXPECT_TRUE(e.continuous) << e.name;
        }
        textures.insert(valueAt(m, "textureFileName").asString());
    }
    for (const std::string& texture : textures) {
        Image* disc = Image::loadFile(texture);
        ASSERT_NE(disc, nullptr) << texture;
        EXPECT_EQ(disc->width(), 8);
        EXPECT_EQ(disc->height(), 8);
        EXPECT_EQ(disc->pixel(0, 0).a, 0);
        // In an 8 x 8 disc, (4, 4) is one of the four middle pixels. It must be solid while the
        // corner at (0, 0) is clear.
        EXPECT_EQ(disc->pixel(4, 4).a, 255);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Colour is checked only where something shows, so the colour stored in fully
                // clear pixels is free.
                if (disc->pixel(x, y).a > 0) {
                    EXPECT_EQ(disc->pixel(x, y).rgb(), Color3::WHITE) << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(lists, 30);
}

TEST_F(AssetRootTest, SoundsAreSmallDistinctMp3sAndTheFontIsACopyOfDejaVuSans) {
    std::set<std::string> contents;
    for (const ManifestEntry& e : manifest().entries()) {
        if (e.kind != AssetKind::Sound) continue;
        SCOPED_TRACE(e.name);
        const std::string bytes = readFile(e.name);
        EXPECT_LT(bytes.size(), 32u * 1024) << "small";
        // insert() gives false in .second when the same bytes are already in the set, so two Sound
        // entries with equal contents fail here. Aliases do not count, as they are skipped by
        // kind.
        EXPECT_TRUE(contents.insert(bytes).second) << "a sound of its own";
        engine::SoundClip clip;
        std::string error;
        ASSERT_TRUE(
            engine::Mp3Decoder::decode(FileUtils::getInstance().fullPathForFilename(e.name), clip, error))
            << error;
        const double seconds = e.soundStyle == SoundStyle::Music  ? 3.2
                               : e.soundStyle == SoundStyle::Loop ? 1.0
                                                                  : 0.4;
        // The length must match to the frame. lround matters because the product may fall a hair
        // under a whole number, which plain truncation would make one frame short. At 44100 frames
        // a second, 0.4 seconds would be 17640 frames.
        EXPECT_EQ(clip.frames(), size_t(std::lround(seconds * engine::SoundClip::kRate)));
        // Looks at the highest sample of the clip, so silence, with a peak of 0, fails even when
        // the length is right.
        EXPECT_GT(*std::max_element(clip.samples.begin(), clip.samples.end()), 3000) << "heard";
    }
    // The loop takes the expected length from the manifest's own style. Naming the style of these
    // two sounds here catches a wrong style, which the loop would accept.
    EXPECT_EQ(manifest().find("fry.mp3")->soundStyle, SoundStyle::Loop);
    EXPECT_EQ(manifest().find("best-day-ever.mp3")->soundStyle, SoundStyle::Music);
    const ManifestEntry* font = manifest().find("myfelt.otf");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->kind, AssetKind::Copy);
    // Compares the contents byte for byte, and the load below then shows that the engine can use
    // the font under the name the layouts give.
    EXPECT_EQ(readFile("myfelt.otf"), readFile(font->source));
    EXPECT_NE(Font::load("myfelt.otf"), nullptr);
}

TEST_F(AssetRootTest, TheFruitCatalogueNamesPlayableFruitsAndExistingFiles) {
    ValueMap root = FileUtils::getInstance().readValueMap("plist/fruitsPist.plist");
    const ValueVector& names = valueAt(root, "names").asValueVector();
    const ValueMap& fruits = valueAt(root, "fruits").asValueMap();
    // Fatal, because names[5] is read on the next line. The order of the list matters: orange must
    // be the sixth name.
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(names[5].asString(), "orange");
    // With distinct names, equal sizes and the lookup of each name below mean that the list and
    // the map hold the same fruits, with no entry left over on either side.
    EXPECT_EQ(fruits.size(), names.size());
    const std::set<std::string> steps = {"WashLayer",      "CutStepLayer", "RepairStepLayer",
                                         "FruitGameLayer", "ChooseStep",   "BlendStepLayer"};
    std::set<int> kindsUsed;
    for (const Value& nameValue : names) {
        const std::string name = nameValue.asString();
        SCOPED_TRACE(name);
        const ValueMap& fruit = valueAt(fruits, name).asValueMap();
        ASSERT_FALSE(fruit.empty());
        bool repairs = false;
        for (const Value& step : valueAt(fruit, "StepClasses").asValueVector()) {
            EXPECT_TRUE(steps.count(step.asString())) << step.asString();
            // Remembers whether this fruit has the repair step, since the list of repair things
            // further down may be empty only when it does not.
            repairs = repairs || step.asString() == "RepairStepLayer";
        }
        for (const char* key : {"choosePath", "chooseUnenalePath", "chooseParticle", "happyParticlePng",
                                "fruitGameBgPath", "inBasketPath", "showBasketPath", "dirtyPath", "clearPath",
                                "repairBg", "inbowPath", "incupPath"})
            expectAsset(valueAt(fruit, key).asString(), key);
        // The number of tree backgrounds sets the length of the parallel lists: onTree and
        // inListPath must have n items too. cutPaths is free of this and needs at least two.
        const size_t n = valueAt(fruit, "onTreeBg").asValueVector().size();
        EXPECT_GT(n, 0u);
        for (const char* key : {"onTreeBg", "onTree", "inListPath", "cutPaths"}) {
            const ValueVector& list = valueAt(fruit, key).asValueVector();
            if (std::string(key) != "cutPaths") {
                EXPECT_EQ(list.size(), n) << key;
            }
            for (const Value& v : list) expectAsset(v.asString(), key);
        }
        EXPECT_GE(valueAt(fruit, "cutPaths").asValueVector().size(), 2u);
        int points = 0;
        // Adds one for each comma, so "10,20;30,40" counts as 2 points whatever stands between
        // them. More points than pictures are accepted, fewer are not.
        for (char c : valueAt(fruit, "onTreeVecs").asString()) points += c == ',';
        EXPECT_GE(points, int(n));
        EXPECT_NE(valueAt(fruit, "basketPosition").asString().find(','), std::string::npos);
        int h = 0, s = 0, b = 0;
        // sscanf returns how many numbers it converted. "30,10,-5" gives 3, while "30,10" gives 2
        // and fails.
        EXPECT_EQ(std::sscanf(valueAt(fruit, "hsv").asString().c_str(), "%d,%d,%d", &h, &s, &b), 3);
        const ValueVector& kinds = valueAt(fruit, "repairThingIndex").asValueVector();
        if (repairs) {
            EXPECT_FALSE(kinds.empty());
        }
        for (const Value& k : kinds) {
            // The range 0 to 7 matches the keys of plist/repairThing.plist, which the parts
            // catalogue test reads, so an index accepted here has a part to refer to.
            EXPECT_TRUE(k.asInt() >= 0 && k.asInt() <= 7) << k.asInt();
            kindsUsed.insert(k.asInt());
        }
    }
    // The set gathers the indexes of all fruits. With the range held to 0 to 7, a size of 8 means
    // that each index occurs at least once.
    EXPECT_EQ(kindsUsed.size(), 8u) << "every tool is needed by some fruit";
}

// "x,y;x,y" → number of points.
size_t pointCount(const std::string& list) {
    // The count starts at 1 for the point before the first separator, so the empty string has to
    // be handled apart or it would count as one. "1,2;3,4" gives 2, and a trailing semicolon adds
    // a point: "1,2;" gives 2 as well.
    if (list.empty()) return 0;
    size_t n = 1;
    for (char c : list) n += c == ';';
    return n;
}

TEST_F(AssetRootTest, ThePartsCatalogueNamesExistingFilesInMatchingCounts) {
    ValueMap root = FileUtils::getInstance().readValueMap("plist/repairThing.plist");
    // The parts are keyed by the number written as text, "0" to "7", and the trace puts the number
    // into each failure message.
    for (int kind = 0; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        const ValueMap& part = valueAt(root, std::to_string(kind)).asValueMap();
        ASSERT_FALSE(part.empty());
        const ValueVector& paths = valueAt(part, "paths").asValueVector();
        const ValueVector& ends = valueAt(part, "endFile").asValueVector();
        EXPECT_FALSE(paths.empty());
        // There may be more start positions than pictures, but each end picture needs exactly one
        // end position. A part without end pictures passes with an empty endPositions string,
        // which counts as 0 points.
        EXPECT_GE(pointCount(valueAt(part, "positions").asString()), paths.size());
        EXPECT_EQ(pointCount(valueAt(part, "endPositions").asString()), ends.size());
        expectAsset(valueAt(part, "musicPath").asString(), "musicPath");
        for (const Value& v : paths) expectAsset(v.asString(), "paths");
        for (const Value& v : ends) expectAsset(v.asString(), "endFile");
        // These three kinds must have an end picture. The others may do without, so an empty list
        // is accepted for them.
        if (kind == 1 || kind == 6 || kind == 7) {
            EXPECT_FALSE(ends.empty());
        }
        if (kind == 2) {
            const ValueVector& particles = valueAt(part, "dragParticle").asValueVector();
            // Two pictures go with each end picture and each drag particle: 4 paths need 2 ends
            // and 2 particles. It follows that ends and particles are equal in number.
            EXPECT_EQ(paths.size(), 2 * ends.size());
            EXPECT_EQ(paths.size(), 2 * particles.size());
            for (const Value& v : particles) expectAsset(v.asString(), "dragParticle");
        }
    }
}

TEST_F(AssetRootTest, TheDecorationCatalogueNamesEveryItemItCounts) {
    ValueMap root = FileUtils::getInstance().readValueMap("plist/decoration.plist");
    for (const char* key : {"straw", "sticker", "fruit", "deserts", "cup_decoration", "scenes"}) {
        SCOPED_TRACE(key);
        const ValueMap& group = valueAt(root, key).asValueMap();
        // Seven is the number of fields read below: two category icons, position, zorder, endIndex
        // and the two path patterns. A field added to a group fails here until this test learns of
        // it.
        ASSERT_EQ(group.size(), 7u);
        for (const char* field : {"categoryIcon", "categoryIcon_h"})
            expectAsset(valueAt(group, field).asString(), field);
        EXPECT_NE(valueAt(group, "position").asString().find(','), std::string::npos);
        // The type is checked and not just the value, so a number stored as a string in the plist
        // fails.
        EXPECT_EQ(valueAt(group, "zorder").getType(), Value::Type::INTEGER);
        const int last = valueAt(group, "endIndex").asInt();
        EXPECT_GT(last, 0);
        for (const char* format : {"iconPath", "decPath"}) {
            std::string pattern = valueAt(group, format).asString();
            // Fatal, because replace() below would throw if find() returned npos.
            ASSERT_NE(pattern.find("%d"), std::string::npos);
            // endIndex is the last index and not a count, so the loop includes it: an endIndex of
            // 3 needs files 0, 1, 2 and 3.
            for (int i = 0; i <= last; ++i) {
                std::string name = pattern;
                // Swaps the two characters of the first %d for the number: with i = 3, "a/b%d.png"
                // becomes "a/b3.png".
                name.replace(name.find("%d"), 2, std::to_string(i));
                expectAsset(name, format);
            }
        }
    }
}

TEST_F(AssetRootTest, TheLoadingArmatureHasALoopingFlipBook) {
    // The file has to be added before find() can know the armature by name. TearDown() clears the
    // registry again.
    ASSERT_TRUE(ui::ArmatureData::addFile("adLoading/loading3.ExportJson"));
    const ui::ArmatureData::Armature* armature = ui::ArmatureData::find("loading3");
    ASSERT_NE(armature, nullptr);
    auto animation = armature->animations.find("Animation1");
    ASSERT_NE(animation, armature->animations.end());
    EXPECT_TRUE(animation->second.loop);
    EXPECT_GT(animation->second.delay, 0);
    // A single frame would load and loop without anything moving, so at least two are required.
    EXPECT_GE(animation->second.frames.size(), 2u);
    for (const std::string& frame : animation->second.frames) expectAsset(frame, "loading3");
}

// What each layout must hold: named nodes of a kind, and named animations.
struct LayoutCase {
    std::string file;
    // Each pair is a node name and a test of its type, so a node with the right name and the wrong
    // type gives a failure of its own.
    std::vector<std::pair<std::string, std::function<bool(Node*)>>> nodes;
    std::vector<std::string> animations;
};

// The isX helpers turn a cast that yields null for a mismatch into a yes or no, in one common
// signature that fits the table below.
bool isButton(Node* n) {
    return ui::asButton(n) != nullptr;
}
bool isText(Node* n) {
    return ui::asText(n) != nullptr;
}
bool isLayout(Node* n) {
    return ui::asLayout(n) != nullptr;
}
bool isScrollView(Node* n) {
    return ui::asScrollView(n) != nullptr;
}

// The table is shared by two tests, one over the pictures the files name and one over the built
// layouts. A new row is therefore checked by both.
const std::vector<LayoutCase>& layoutCases() {
    static const std::vector<LayoutCase> cases = {
        {"home.csb", {{"btn_play", isButton}, {"btn_more", isButton}}, {"in", "standby", "out"}},
        {"wash.csb", {{"btn_next", isButton}}, {"in", "standby", "out"}},
        {"decoration2.csb",
         {{"btn_next", isButton},
          {"btn_reset", isButton},
          {"icon_scroll", isScrollView},
          {"icon_bg", isLayout}},
         {"in", "icon2_in", "out"}},
        {"android_eat.csb",
         {{"btn_next", isButton}, {"btn_back", isButton}, {"btn_more", isButton}, {"btn_camera", isButton}},
         {"in", "out"}},
        {"velaUI/pop_up.csb",
         {{"pop_Text", isText}, {"btn_yes", isButton}, {"btn_no", isButton}},
         {"in", "out"}},
        {"velaUI/pop_ok.csb", {{"pop_Text", isText}, {"btn_ok", isButton}}, {"in", "out"}},
    };
    return cases;
}

TEST_F(AssetRootTest, LayoutsNameOnlyExistingPictures) {
    const std::set<std::string> pictureAttributes = {"texture",       "normal",
                                                     "pressed",       "disabled",
                                                     "background",    "backgroundSelected",
                                                     "cross",         "backgroundDisabled",
                                                     "crossDisabled", "bgImage",
                                                     "font"};
    for (const LayoutCase& c : layoutCases()) {
        SCOPED_TRACE(c.file);
        expectAsset(c.file, "layouts");
        pugi::xml_document doc;
        // Despite the .csb ending, the layout files hold XML text and are parsed here directly,
        // without the engine's loader.
        ASSERT_TRUE(doc.load_string(readFile(c.file).c_str()));
        // Visits the node elements at any depth. An attribute with an empty value means no picture
        // and is passed over; a value that is present must name a file the manifest knows.
        for (pugi::xpath_node n : doc.select_nodes("//node"))
            for (pugi::xml_attribute a : n.node().attributes())
                if (pictureAttributes.count(a.name()) && *a.value()) expectAsset(a.value(), a.name());
        // Pictures that a timeline swaps in appear as key values and not as node attributes, so
        // the loop above does not see them.
        for (pugi::xpath_node k : doc.select_nodes("//track[@property='texture']/key"))
            expectAsset(k.node().attribute("value").value(), "texture track");
    }
}

// The layout built at a visible size, laid out and bound to its timeline.
struct LoadedLayout {
    // Plain pointers that own nothing. They must not be used after the autorelease pool has been
    // drained.
    Node* root = nullptr;
    ui::Timeline* timeline = nullptr;
    bool loaded() const { return root && timeline; }
};

// The order matters: the size is set before doLayout(), which arranges the children for it, and
// the timeline is attached once the tree is in place. If either part could not be created the
// function returns early, so callers check loaded() before anything else.
LoadedLayout loadLayout(const std::string& file, float height) {
    LoadedLayout l;
    l.root = ui::LayoutLoader::createNode(file);
    l.timeline = ui::LayoutLoader::createTimeline(file);
    if (!l.root || !l.timeline) return l;
    l.root->setContentSize(Size(1136, height));
    ui::LayoutLoader::doLayout(l.root);
    l.timeline->attach(l.root);
    return l;
}

// Converts two opposite corners and sorts them, so a node with a negative scale still gets a
// positive size: corners (10, 5) and (4, 9) give origin (4, 5) and size 6 x 4. For a rotated node
// this is not the full bounding box.
Rect worldBox(Node* n) {
    Vec2 a = n->convertToWorldSpace(Vec2(0, 0));
    Vec2 b = n->convertToWorldSpace(Vec2(n->getContentSize().width, n->getContentSize().height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Calls fn on the node first and then on its descendants, depth first.
void forEachNode(Node* n, const std::function<void(Node*)>& fn) {
    fn(n);
    // A scroll view is asked through its own type for its children, and the return keeps the
    // general loop from walking it a second time.
    if (auto* scroll = ui::asScrollView(n)) {
        for (Node* child : scroll->getChildren()) forEachNode(child, fn);
        return;
    }
    for (Node* child : n->getChildren()) forEachNode(child, fn);
}

TEST_F(AssetRootTest, LayoutsLoadWithTheirNodesAnimationsAndButtonsOnScreen) {
    // Lines logged by earlier work would be reported as failures at the end of this test, so the
    // sink is emptied before the first layout loads.
    LogSink::instance().clear();
    for (float height : {568.f, 768.f}) {
        for (const LayoutCase& c : layoutCases()) {
            SCOPED_TRACE(c.file + " at height " + std::to_string(int(height)));
            LoadedLayout l = loadLayout(c.file, height);
            ASSERT_TRUE(l.loaded());
            for (const auto& [name, hasKind] : c.nodes) {
                // Fatal when the name is not found, before the node is handed to its type test.
                Node* node = ui::findByName(l.root, name);
                ASSERT_NE(node, nullptr) << name;
                EXPECT_TRUE(hasKind(node)) << name << " is of the wrong kind";
            }
            for (const std::string& animation : c.animations)
                EXPECT_TRUE(l.timeline->hasAnimation(animation)) << animation;
            // Walks the whole tree, so buttons the table does not name are checked too, and so are
            // hidden ones. A width of 0 shows that the button got no picture to take its size
            // from. Touching the screen edge is allowed.
            forEachNode(l.root, [&](Node* n) {
                if (!ui::asButton(n)) return;
                Rect box = worldBox(n);
                EXPECT_GT(box.size.width, 0) << n->getName() << " has no picture";
                EXPECT_GE(box.getMinX(), 0) << n->getName();
                EXPECT_GE(box.getMinY(), 0) << n->getName();
                EXPECT_LE(box.getMaxX(), 1136) << n->getName();
                EXPECT_LE(box.getMaxY(), height) << n->getName();
            });
            // Lets go of this layout before the next is built. It has to come after the last use
            // of l.
            AutoreleasePool::instance().drain();
        }
    }
    // Nothing was missing or skipped: no picture, font, track or key.
    for (const std::string& line : LogSink::instance().lines()) ADD_FAILURE() << line;
}

TEST_F(AssetRootTest, TheStepNextButtonStartsHiddenAndInShowsIt) {
    LoadedLayout l = loadLayout("wash.csb", 568);
    ASSERT_TRUE(l.loaded());
    auto* next = ui::asButton(ui::findByName(l.root, "btn_next"));
    ASSERT_NE(next, nullptr);
    // Hidden but enabled: once the animation shows the button it can be pressed, with no further
    // step to enable it.
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(next->isEnabled());
    EXPECT_EQ(ui::findByName(l.root, "btn_back"), nullptr);
    // No time passes between play() and the check below, so play() must apply the first frame of
    // "in" at once, and that frame must already show the button.
    ASSERT_TRUE(l.timeline->play("in", false));
    EXPECT_TRUE(next->isVisible());
}

TEST_F(AssetRootTest, TheDecorationLayoutHasEightTabsAndAPanelThatComesAndGoes) {
    LoadedLayout l = loadLayout("decoration2.csb", 568);
    ASSERT_TRUE(l.loaded());
    auto* scroll = ui::asScrollView(ui::findByName(l.root, "icon_scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getDirection(), ui::ScrollView::Direction::VERTICAL);  // a column at the left edge
    const auto& tabs = scroll->getChildren();
    ASSERT_EQ(tabs.size(), 8u);
    for (size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_NE(ui::asCheckBox(tabs.at(i)), nullptr) << i;
        // The tag must equal the position among the children, so a tab can be identified by either
        // one.
        EXPECT_EQ(tabs.at(i)->getTag(), int(i));
        EXPECT_EQ(tabs.at(i)->getLocalZOrder(), 0);
    }
    Node* panel = ui::findByName(l.root, "icon_bg");
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(panel->getContentSize().width, 740);
    EXPECT_GE(panel->getContentSize().height, 130);
    // Both helpers measure the panel afresh at each call, since the timeline moves it. In view
    // means wholly between 0 and 568 vertically; out of view means its top edge is at or below 0.
    // A half-shown panel fails both.
    auto inView = [&] {
        Rect box = worldBox(panel);
        return box.getMinY() >= 0 && box.getMaxY() <= 568;
    };
    auto outOfView = [&] { return worldBox(panel).getMaxY() <= 0; };
    EXPECT_TRUE(outOfView()) << "at load";
    // applyFrame() sets the pose of a frame directly, without running time. "in" must leave the
    // panel below the screen, and "icon2_in" is what brings it up.
    l.timeline->applyFrame(20);  // end of "in"
    EXPECT_TRUE(outOfView()) << "after in";
    l.timeline->applyFrame(45);  // end of "icon2_in"
    EXPECT_TRUE(inView()) << "after icon2_in";
    // The panel must still be fully up at frame 50 and gone again by frame 70.
    l.timeline->applyFrame(50);
    EXPECT_TRUE(inView()) << "frame 50";
    l.timeline->applyFrame(70);
    EXPECT_TRUE(outOfView()) << "frame 70";
}

TEST_F(AssetRootTest, HomeStandbyEndsWhereItStartsSoItLoops) {
    LoadedLayout l = loadLayout("home.csb", 768);
    ASSERT_TRUE(l.loaded());
    Node* play = ui::findByName(l.root, "btn_play");
    ASSERT_NE(play, nullptr);
    // Frames 40 and 100 are compared as the two ends of the loop: a difference in scale would show
    // as a jump at each repeat.
    l.timeline->applyFrame(40);
    float start = play->getScaleX();
    l.timeline->applyFrame(100);
    EXPECT_FLOAT_EQ(play->getScaleX(), start);
    // Halfway between the two ends the button must be larger. Without this check a button that
    // never moved would pass. The frame is applied after 100, so the timeline also has to accept
    // going backwards.
    l.timeline->applyFrame(70);
    EXPECT_GT(play->getScaleX(), start);
}

TEST_F(AssetRootTest, ADialogPanelIsCentredAndScalesInAndOut) {
    for (const char* file : {"velaUI/pop_up.csb", "velaUI/pop_ok.csb"}) {
        SCOPED_TRACE(file);
        LoadedLayout l = loadLayout(file, 568);
        ASSERT_TRUE(l.loaded());
        Node* panel = ui::findByName(l.root, "panel");
        ASSERT_NE(panel, nullptr);
        // Measured right after loading, before the timeline is moved, because at frame 0 the panel
        // has scale 0 and its box shrinks to a point. The expected centre is half of 1136 x 568.
        Rect box = worldBox(panel);
        EXPECT_FLOAT_EQ(box.getMidX(), 568);
        EXPECT_FLOAT_EQ(box.getMidY(), 284);
        auto* text = ui::asText(ui::findByName(l.root, "pop_Text"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getFontName(), "myfelt.otf");
        l.timeline->gotoFrameAndPause(0);
        EXPECT_FLOAT_EQ(panel->getScaleX(), 0);
        // play() applies the first frame of "out" at once, so the scale must jump from 0 to 1 here
        // without any time passing.
        ASSERT_TRUE(l.timeline->play("out", false));
        EXPECT_FLOAT_EQ(panel->getScaleX(), 1);
    }
}

// --- the manifest format itself ---------------------------------------------------

TEST(AssetManifestTest, ExpandsRangesListsAndDefaultFolders) {
    AssetManifest m;
    std::string error;
    ASSERT_TRUE(
        m.parse("# comment\n"
                "let S = bear duck\n"
                "picture \"a/b%d.png\" 10x20 rounded range=2-3\n"
                "picture \"eggs/${S}1.png\" 30x30 disc #ff0000 label=\"${S} one\"\n"
                "picture \"popup.png\" 60x40 mask in=velaUI margin=5\n"
                "picture \"baking powder0.png\" 8x8 opaque\n"
                "sound \"next page.mp3\"\n"
                "file \"home.csb\"\n"
                "particle \"plist/fry.plist\" continuous\n"
                "alias \"sound/drink.mp3\" \"next page.mp3\"\n",
                error))
        << error;
    // The comment and the let line give no entries. The range 2-3 and the two words of S give two
    // entries each, and the six remaining lines one each: 2 + 2 + 6 = 10.
    ASSERT_EQ(m.entries().size(), 10u);
    ASSERT_NE(m.find("a/b3.png"), nullptr);
    // Without label= the label is the file name with its folder and extension removed, after the
    // number has been filled in.
    EXPECT_EQ(m.find("a/b3.png")->label, "b3");
    EXPECT_EQ(m.find("a/b2.png")->height, 20);
    ASSERT_NE(m.find("eggs/duck1.png"), nullptr);
    // The list word is filled into the label as well as the name, so the two always match within
    // one entry.
    EXPECT_EQ(m.find("eggs/duck1.png")->label, "duck one");
    EXPECT_EQ(m.find("eggs/duck1.png")->colour, Color3(255, 0, 0));
    // in= sets the folder of the path, while the entry is still found by its bare name.
    EXPECT_EQ(m.find("popup.png")->path, "velaUI/popup.png");
    EXPECT_EQ(m.find("popup.png")->margin, 5);
    // A bare name without in= goes to the default folder of its kind: pictures to juice/image,
    // sounds to juice/sound, and the .csb file to juice/studio.
    EXPECT_EQ(m.find("baking powder0.png")->path, "juice/image/baking powder0.png");
    EXPECT_EQ(m.find("next page.mp3")->path, "juice/sound/next page.mp3");
    EXPECT_EQ(m.find("home.csb")->path, "juice/studio/home.csb");
    EXPECT_TRUE(m.find("plist/fry.plist")->continuous);
    // The source of an alias is kept as the name that was written, not turned into a path.
    EXPECT_EQ(m.find("sound/drink.mp3")->source, "next page.mp3");
}

TEST(AssetManifestTest, RefusesLinesThatWouldMakeBadAssets) {
    // Each text breaks one rule. In the two-line texts the first line is valid by itself and the
    // second is refused because of it.
    const char* bad[] = {
        "picture \"a.png\" 10x10 sparkly",                // unknown fill
        "picture \"a.jpg\" 10x10 disc",                   // a JPEG cannot be transparent
        "picture \"a%d.png\" 10x10 opaque",               // %d without a range
        "picture \"a.png\" 10x10 opaque range=0-3",       // a range without %d
        "picture \"a.png\" 0x10 opaque",                  // empty picture
        "picture \"a.png\" 10x10 bar margin=5",           // no interior left
        "picture \"a.png\" 10x10 opaque window=0,0,4,4",  // window on a non-background
        "picture \"../a.png\" 10x10 opaque",              // leaves the root
        "picture \"${NOPE}.png\" 10x10 opaque",           // unknown list
        "sound \"a.mp3\"\nsound \"a.mp3\"",               // duplicate name
        "sound \"x/a.mp3\"\nsound \"a.mp3\" in=x",        // two entries, one file
        "alias \"b.mp3\" \"a.mp3\"",                      // alias of nothing
        "particle \"a.plist\" sometimes",                 // neither burst nor continuous
        "picture \"a.png 10x10 opaque",                   // unclosed quote
        "draw \"a.png\"",                                 // unknown line kind
    };
    for (const char* text : bad) {
        // A new manifest for each text, so that a name taken by one text cannot make the next fail
        // as a duplicate and hide the rule it is meant to test.
        AssetManifest m;
        std::string error;
        EXPECT_FALSE(m.parse(text, error)) << text;
        // Refusing is not enough: the message must also say "manifest line", so that whoever edits
        // the manifest is pointed to the place.
        EXPECT_NE(error.find("manifest line"), std::string::npos) << text;
    }
}

}  // namespace
