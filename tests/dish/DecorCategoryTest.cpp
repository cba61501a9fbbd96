// The decoration catalogue: reading a small catalogue file, numbering of the
// categories, the current category, and the placed sprites; and the
// packaged catalogue's completeness.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/VNVisibleRect.h"
#include "dish/DecorCategory.h"
#include "dish/DecorationReader.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace fs = std::filesystem;

namespace {

// Builds one category of the catalogue. The "%d" stays in the text for the reader to fill in, and
// end is the last index, not a count: end 2 gives items 0, 1 and 2. The icon and tab paths follow
// from the name, while dec is taken whole.
std::string entry(const std::string& name, int end, const std::string& dec, int z, const std::string& at) {
    return "<key>" + name + "</key><dict><key>endIndex</key><integer>" + std::to_string(end) +
           "</integer><key>iconPath</key><string>icon/" + name + "%d.png</string><key>decPath</key><string>" +
           dec + "</string><key>categoryIcon</key><string>tab/" + name +
           ".png</string><key>categoryIcon_h</key><string>tab/" + name +
           "_h.png</string><key>zorder</key><integer>" + std::to_string(z) +
           "</integer><key>position</key><string>" + at + "</string></dict>";
}

class Catalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        // The 960 x 640 area given here is the one the background scales are worked out from
        // further down.
        h.start(engine::HarnessOptions{{960, 640}, true, {960, 640}, 0});
        // The process id keeps test processes running side by side out of each other's folder; a
        // folder left by an earlier process with the same id is removed first.
        root = fs::temp_directory_path() / ("decor-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "plist");
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before reload() reads it. The "broken" entry is a category without any keys.
        std::ofstream(root / "plist/decoration.plist")
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
            << entry("straw", 2, "straw%d.png", 3, "568,420")
            << entry("sticker", 0, "sticker%d.png", 4, "100,200")
            << entry("fruit", 1, "fruit%d.png", 5, "1,2") << entry("deserts", 1, "deserts%d.png", 6, "1,2")
            << entry("cup_decoration", 1, "cup%d.png", 7, "1,2")
            << entry("scenes", 1, "bg%d.png", 0, "480,320") << "<key>broken</key><dict/></dict></plist>";
        // Index 3 lies past the sticker's endIndex of 0, so a sprite made from it shows that
        // endIndex does not limit a single lookup.
        picture("sticker3.png", 4, 4);
        picture("bg0.png", 480, 320);
        picture("bg1.png", 1136, 640);
        engine::FileUtils::getInstance().setAssetRoot(root.string());
        // The reader is a singleton that outlives each test, so it has to read again once the
        // asset root points to the new folder.
        DecorationReader::getInstance()->reload();
        DecorCategory::getInstance()->setCurenCategory(-1);
    }
    void TearDown() override {
        // The order matters: the asset root is reset first, so that reload() drops the small
        // catalogue instead of reading it again; the folder goes last.
        engine::FileUtils::getInstance().resetForTests();
        DecorationReader::getInstance()->reload();
        DecorCategory::getInstance()->setCurenCategory(-1);
        fs::remove_all(root);
    }
    void picture(const std::string& name, int w, int h) {
        // Four bytes a pixel, all 90: the tests look at the size of these pictures, not at their
        // content.
        const std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 90);
        engine::Image* image = engine::Image::fromRaw(pixels.data(), pixels.size(), w, h);
        ASSERT_TRUE(image && image->save((root / name).string(), true));
    }
    engine::Harness h;
    fs::path root;
};

TEST_F(Catalogue, ReaderListsItemsAndTabsAndReadsPlacement) {
    DecorationReader* reader = DecorationReader::getInstance();
    EXPECT_EQ(reader->getIconPath("straw"),
              (std::vector<std::string>{"icon/straw0.png", "icon/straw1.png", "icon/straw2.png"}));
    EXPECT_EQ(reader->getDecPaths("sticker"), (std::vector<std::string>{"sticker0.png"}))
        << "endIndex 0: one item";
    EXPECT_EQ(reader->getIconPath("sticker").size(), 1u);
    // A single path is formatted without a look at endIndex, which is 2 here.
    EXPECT_EQ(reader->getDecPath("straw", 7), "straw7.png");
    EXPECT_EQ(reader->getCategoryIcon("fruit"), "tab/fruit.png");
    EXPECT_EQ(reader->getCategoryIcon_h("fruit"), "tab/fruit_h.png");
    EXPECT_EQ(reader->getZorder("sticker"), 4);
    EXPECT_EQ(reader->getPosition("straw"), engine::Vec2(568, 420));
    // Missing categories and keys read empty.
    EXPECT_TRUE(reader->getIconPath("nothing").empty());
    EXPECT_EQ(reader->getDecPath("broken", 1), "");
    EXPECT_EQ(reader->getZorder("broken"), 0);
}

TEST_F(Catalogue, PictureNamesOutOfTheAssetsReadAsEmpty) {
    std::ofstream(root / "plist/decoration.plist")
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
        << "<key>straw</key><dict><key>endIndex</key><integer>1</integer>"
        << "<key>iconPath</key><string>/etc/icon%d.png</string><key>decPath</key><string>../straw%d.png</"
           "string>"
        << "<key>categoryIcon</key><string>/etc/passwd</string><key>categoryIcon_h</key><string>tab/h.png</"
           "string>"
        << "</dict></dict></plist>";
    DecorationReader* reader = DecorationReader::getInstance();
    // SetUp has already loaded the first catalogue, so the overwritten file counts only after this
    // call.
    reader->reload();
    // Anything logged up to here is dropped, so the count at the end covers just the five reads
    // below.
    h.clearLog();
    EXPECT_TRUE(reader->getIconPath("straw").empty());
    EXPECT_TRUE(reader->getDecPaths("straw").empty());
    EXPECT_EQ(reader->getDecPath("straw", 1), "");
    EXPECT_EQ(reader->getCategoryIcon("straw"), "");
    EXPECT_EQ(reader->getCategoryIcon_h("straw"), "tab/h.png");
    // One refusal for each of the four calls that came back empty. The two lists would hold two
    // items each (endIndex 1), yet each list adds a single line; "tab/h.png" adds none.
    EXPECT_EQ(h.logCount("files: asset name refused"), 4);
}

TEST_F(Catalogue, PathFormatsTakeOnlyTheIndex) {
    EXPECT_EQ(DecorationReader::formatIndex("a/%d.png", 12), "a/12.png");
    EXPECT_EQ(DecorationReader::formatIndex("a/%s%n.png", 1), "a/%s%n.png") << "never a printf format";
    EXPECT_EQ(DecorationReader::formatIndex("plain.png", 3), "plain.png");
}

TEST_F(Catalogue, CategoriesAreNumberedAndTheCurrentOneIsRemembered) {
    DecorCategory* categories = DecorCategory::getInstance();
    // A category's number is its place in this list: 1 is "sticker" and 5 is "scenes".
    EXPECT_EQ(category_name,
              (std::vector<std::string>{"straw", "sticker", "fruit", "deserts", "cup_decoration", "scenes"}));
    EXPECT_STREQ(Category::categorty_flavor, "flavors");
    EXPECT_EQ(categories->getIconPath(1).size(), 1u);
    // SetUp left the current category at -1, so the icon lookup above is what made 1 current.
    EXPECT_EQ(categories->getCurrentCateGory(), 1);
    // A category of -1 stands for the current one, here 1, so index 3 becomes "sticker3.png".
    EXPECT_EQ(categories->getDecPath(3, -1), "sticker3.png");
    EXPECT_EQ(categories->getCategoryName(-1), "sticker");
    // The list has six names, so 6 is the first number past its end and gives an empty name.
    EXPECT_EQ(categories->getCategoryName(6), "");
    EXPECT_EQ(categories->getCategory().at(5), "tab/scenes.png");
    EXPECT_EQ(categories->getCategory_h().at(0), "tab/straw_h.png");
}

TEST_F(Catalogue, SpritesArePlacedNamedAndBackgroundsCoverTheVisibleArea) {
    DecorCategory* categories = DecorCategory::getInstance();
    categories->setCurenCategory(1);
    engine::Sprite* sticker = categories->createSprite(3, -1);
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->getLocalZOrder(), 4);
    // The catalogue's "100,200" is not used raw: it goes through getRealPoint, as every expected
    // position here must.
    EXPECT_EQ(sticker->getPosition(), namespaceVN::VNVisibleRect::getRealPoint(100, 200));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(sticker);
    // The sprite carries its category's name, by which a screen can find it again.
    EXPECT_EQ(scene->getChildByName("sticker"), sticker);

    engine::Sprite* small = categories->createSprite(0, 5);
    engine::Sprite* wide = categories->createSprite(1, 5);
    ASSERT_TRUE(small && wide);
    // The scale is the larger of the two ratios. For 480 x 320 both 960 / 480 and 640 / 320 give
    // 2; for 1136 x 640 the width gives about 0.85 and the height 1, so 1 wins and the sides
    // overhang.
    EXPECT_FLOAT_EQ(small->getScale(), 2);
    EXPECT_FLOAT_EQ(wide->getScale(), 1);
    EXPECT_EQ(categories->createSprite(9, 0), nullptr) << "a missing picture";
}

TEST(PackagedCatalogue, EveryCategoryHasAllSevenKeys) {
    engine::Harness h;
    engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
    // The file is read directly, because the reader turns a missing key into an empty string or 0
    // and would hide the gap.
    const engine::ValueMap data = engine::FileUtils::getInstance().readValueMap(DecorationReader::kFile);
    for (const std::string& name : category_name) {
        ASSERT_TRUE(data.count(name)) << name;
        const engine::ValueMap& fields = data.at(name).asValueMap();
        for (const char* key :
             {"endIndex", "iconPath", "decPath", "categoryIcon", "categoryIcon_h", "zorder", "position"})
            EXPECT_TRUE(fields.count(key)) << name << " " << key;
    }
    engine::FileUtils::getInstance().resetForTests();
}

}  // namespace
