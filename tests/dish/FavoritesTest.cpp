// The favourites store on a temporary storage root: path joins, folder
// creation, listings, deletion limits and the picture pairs it writes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "dish/FavoriteManager.h"
#include "dish/FileUtility.h"
#include "engine/base/Platform.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/testing/Harness.h"

namespace fs = std::filesystem;

namespace {

// Runs the file helpers and the favourites store against a real folder tree and judges them by
// what is on disk afterwards. SetUp makes an empty root, points the storage path at it and the
// image loader at the real assets; the tests plant files or save textures, call the store and look
// at the folders again. The store is a singleton and the storage path is global, so both carry
// state from one test to the next unless SetUp and TearDown put them back. A test that needs "no
// storage root" empties the override halfway and leaves the root folder standing.
class Favorites : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs in parallel processes apart. Tests of one process share
        // the path, so what an aborted test left there is removed before the folder is made again.
        root = (fs::temp_directory_path() / ("dish-fav-" + std::to_string(::getpid()))).string();
        fs::remove_all(root);
        fs::create_directories(root);
        engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
        FileUtility::setStoragePathOverride(root);
        FavoriteManager::getInstace()->setResultCallBack(nullptr);
    }
    void TearDown() override {
        // Callbacks set by the tests capture locals of the test body by reference. Those locals
        // are gone by now, so the store must not keep the callback.
        FavoriteManager::getInstace()->setResultCallBack(nullptr);
        FileUtility::setStoragePathOverride("");
        engine::FileUtils::getInstance().resetForTests();
        fs::remove_all(root);
    }
    // Writes a one-byte file and makes the missing folders above it, so touching thumbs() +
    // "/1.png" also creates the album. The stream is a temporary and closes at the end of its
    // statement, so the file is complete on return.
    static void touch(const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
    /// A render texture of one opaque colour.
    static engine::RenderTexture* filled(int w, int h) {
        engine::RenderTexture* texture = engine::RenderTexture::create(w, h);
        // Components run from 0 to 1 in the order red, green, blue, alpha, so this is the opaque
        // red read back later as (255, 0, 0, 255).
        texture->clear(1, 0, 0, 1);
        return texture;
    }
    // Built from the root member and not from the storage override, so it still names the same
    // folder after a test has emptied the override.
    std::string thumbs() const { return FavoriteManager::thumbnailFolder(root, "Morningtray"); }
    std::string pictures() const { return FavoriteManager::pictureFolder(root, "Morningtray"); }

    engine::Harness h;
    std::string root;
};

TEST_F(Favorites, PathJoinsAndFolderParts) {
    // One "/" goes between the parts unless the folder already ends in one. An empty folder is no
    // exception: "" and "b" give "/b", an absolute path.
    const struct {
        std::string folder, name, joined;
    } joins[] = {
        {"a", "b.png", "a/b.png"}, {"a/", "b.png", "a/b.png"}, {"/x/y", "z", "/x/y/z"}, {"", "b", "/b"}};
    for (const auto& c : joins) EXPECT_EQ(FileUtility::get_file_path(c.folder, c.name), c.joined) << c.folder;

    // The path is cut at its last "/", but in these cases only when that slash has at least two
    // characters before it: "ab/c" gives "ab", while "a/b" and "/a.png" come back whole.
    const struct {
        std::string path, folder;
    } parts[] = {{"", ""}, {"/a.png", "/a.png"}, {"a/b", "a/b"}, {"ab/c", "ab"}, {"/x/y/z.png", "/x/y"}};
    for (const auto& c : parts) EXPECT_EQ(FileUtility::getFileDirectory(c.path), c.folder) << c.path;

    EXPECT_EQ(FavoriteManager::thumbnailFolder("/sd", "Morningtray"), "/sd/Morningtray/fav/thumbnail");
    // The root is joined with one more "/" whatever it ends with.
    EXPECT_EQ(FavoriteManager::albumFolder("/sd/", "A"), "/sd//A");
    // The name is the plain decimal millisecond count. This value does not fit in 32 bits, so a
    // narrower type on the way would produce another name.
    EXPECT_EQ(FavoriteManager::fileNameFor(4102444800123), "4102444800123.png");
}

TEST_F(Favorites, FoldersAreMadeOneLevelUnderTheUmask) {
    // The umask belongs to the whole process, so it is restored before the first ASSERT that could
    // leave the test early. With 027, a folder requested as 0777 ends up as 0750, the mode checked
    // at the end.
    const mode_t old = ::umask(027);
    EXPECT_TRUE(FileUtility::createDirectory(root + "/a"));
    EXPECT_TRUE(FileUtility::createDirectory(root + "/a"));  // already there
    // The parent has to exist: missing levels make the call fail and are not filled in.
    EXPECT_FALSE(FileUtility::createDirectory(root + "/missing/b"));
    touch(root + "/file");
    // A name that is already taken counts as success only for a folder, not for a plain file.
    EXPECT_FALSE(FileUtility::createDirectory(root + "/file"));
    EXPECT_FALSE(FileUtility::createDirectory(""));
    ::umask(old);
    struct stat st;
    ASSERT_EQ(::stat((root + "/a").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
}

TEST_F(Favorites, FileTests) {
    touch(root + "/f.png");
    fs::create_symlink(root + "/f.png", root + "/link.png");
    EXPECT_TRUE(FileUtility::is_file(root + "/f.png"));
    // The link points to a regular file and is still no file here, so the check looks at the link
    // itself and not at its target.
    EXPECT_FALSE(FileUtility::is_file(root + "/link.png"));
    EXPECT_FALSE(FileUtility::is_dir(root + "/f.png"));
    EXPECT_TRUE(FileUtility::is_dir(root));
    EXPECT_TRUE(FileUtility::isFileExist(root + "/f.png"));
    EXPECT_FALSE(FileUtility::isFileExist(""));
    EXPECT_TRUE(FileUtility::createFile(root + "/new.txt"));
    EXPECT_EQ(fs::file_size(root + "/new.txt"), 0u);
    // Like createDirectory, createFile does not make the missing folder.
    EXPECT_FALSE(FileUtility::createFile(root + "/missing/new.txt"));
}

TEST_F(Favorites, ListingTakesOnlyPlainPicturesDirectlyInTheFolder) {
    const std::string dir = thumbs();
    // Only the lower-case endings ".png" and ".jpg" count: "c.PNG" and "e.jpeg" are left out. The
    // nested picture shows that the listing does not descend.
    for (const char* name : {"a.png", "b.jpg", "c.PNG", "d.txt", "e.jpeg", "nested/g.png"})
        touch(dir + "/" + name);
    fs::create_directories(dir + "/folder.png");
    fs::create_symlink(dir + "/a.png", dir + "/link.png");

    // The entry already in the list shows that paths are appended and the list is not cleared
    // first.
    std::vector<std::string> out{"kept"}, unused;
    FavoriteManager::getInstace()->obtainFavoritePaths(unused, out, "Morningtray");
    // Directory order is unspecified, so the found paths are sorted before comparing. Sorting
    // starts after the first entry, which must still be "kept".
    std::sort(out.begin() + 1, out.end());
    EXPECT_EQ(out, (std::vector<std::string>{"kept", dir + "/a.png", dir + "/b.jpg"}));
    EXPECT_TRUE(unused.empty());

    std::vector<std::string> none;
    FavoriteManager::getInstace()->obtainFavoritePaths(unused, none, "NoSuchAlbum");
    EXPECT_TRUE(none.empty());
    // An album that does not exist yet is an ordinary case: it gives an empty list and no
    // complaint in the log.
    EXPECT_FALSE(engine::Harness::logContains("invalid path"));
}

TEST_F(Favorites, DeleteRemovesOnlyOneAlbumFileUnderTheRoot) {
    touch(thumbs() + "/1.png");
    touch(pictures() + "/1.png");
    touch(root + "/Morningtray/loose.png");
    // Lies beside the root, where TearDown does not clean up, so the test removes it itself at the
    // end.
    const fs::path outside =
        fs::path(root).parent_path() / ("dish-outside-" + std::to_string(::getpid()) + ".png");
    touch(outside);
    fs::create_symlink(outside, thumbs() + "/link.png");

    FavoriteManager* store = FavoriteManager::getInstace();
    // Several of these paths lead to files that exist: thumbs() + "/../../loose.png" resolves to
    // the loose picture and thumbs() + "//1.png" to the thumbnail. They are refused for how the
    // path is written, not because nothing is found there.
    const struct {
        std::string path;
        bool result;
    } refused[] = {
        {thumbs(), false},                                     // a folder
        {pictures(), false},                                   // a folder
        {thumbs() + "/../../loose.png", false},                // climbs out
        {pictures() + "/../loose.png", false},                 // climbs out
        {root + "/Morningtray/loose.png", false},              // not in a picture folder
        {outside.string(), false},                             // outside the root
        {thumbs() + "/link.png", false},                       // a link
        {thumbs() + "//1.png", false},                         // an empty piece
        {root + "/Morningtray/fav/thumbnail/x/1.png", false},  // too deep
    };
    for (const auto& c : refused) EXPECT_EQ(store->deleteFile(c.path), c.result) << c.path;
    EXPECT_TRUE(fs::exists(thumbs()));
    EXPECT_TRUE(fs::exists(root + "/Morningtray/loose.png"));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::is_symlink(thumbs() + "/link.png"));

    EXPECT_TRUE(store->deleteFile(thumbs() + "/1.png"));
    EXPECT_FALSE(fs::exists(thumbs() + "/1.png"));
    EXPECT_TRUE(fs::exists(pictures() + "/1.png"));       // the pair's picture stays
    // True means that the file is not there afterwards, so deleting a second time succeeds too.
    // The refusal of the missing "x/1.png" above therefore comes from its depth.
    EXPECT_TRUE(store->deleteFile(thumbs() + "/1.png"));  // gone already
    EXPECT_TRUE(store->deleteFile(pictures() + "/1.png"));
    EXPECT_FALSE(fs::exists(pictures() + "/1.png"));

    // Without a storage root even a correctly formed path is refused. The file is still made in
    // the old folder, because thumbs() does not use the override.
    FileUtility::setStoragePathOverride("");
    touch(thumbs() + "/2.png");
    EXPECT_FALSE(store->deleteFile(thumbs() + "/2.png"));
    EXPECT_TRUE(fs::exists(thumbs() + "/2.png"));
    fs::remove(outside);
}

TEST_F(Favorites, StaleTemporariesGoAndNothingElse) {
    // What a kill during a save leaves: "<ms>.png.<8 hex digits>.tmp" (or the
    // fixed "<ms>.png.tmp" of earlier versions) in either folder, a link of
    // that name removed itself. Other names, folders and other places stay.
    const struct {
        const char* name;
        bool temporary;
    } names[] = {
        {"1735210000123.png.tmp", true}, {"7.png.tmp", true},
        {"1735210000123.png", false},    {".png.tmp", false},
        {"12a.png.tmp", false},          {"12.jpg.tmp", false},
        {"12.png.tmp.png", false},       {"-12.png.tmp", false},
        {"12.PNG.tmp", false},           {"12.png.tmp ", false},
        {"settings.tmp", false},         {"", false},
        {"7.png.0c1d2e3f.tmp", true},    {"7.png.0c1d2e3.tmp", false},
        {"7.jpg.0c1d2e3f.tmp", false},   {"7.png.0C1D2E3F.tmp", false},
    };
    // The stem must be one or more digits, which rules out ".png.tmp", "12a" and "-12". Case
    // counts, and the optional hex part is exactly eight lower-case digits: "0c1d2e3" has seven
    // and "0C1D2E3F" is upper case.
    for (const auto& n : names) EXPECT_EQ(FavoriteManager::isTemporaryName(n.name), n.temporary) << n.name;

    touch(pictures() + "/100.png.tmp");
    touch(thumbs() + "/100.png.tmp");
    touch(thumbs() + "/101.png.5a6b7c8d.tmp");
    touch(pictures() + "/100.png");
    touch(thumbs() + "/100.png");
    touch(thumbs() + "/note.tmp");
    touch(root + "/Morningtray/102.png.tmp");           // not in a picture folder
    touch(root + "/Other/fav/103.png.tmp");             // another album
    touch(thumbs() + "/deeper/104.png.tmp");            // below the folder
    fs::create_directories(thumbs() + "/105.png.tmp");  // a folder of that name
    const fs::path outside = fs::path(root) / "outside.png";
    touch(outside);
    fs::create_symlink(outside, pictures() + "/106.png.tmp");

    // The four are "100.png.tmp" in both folders, the thumbnail temporary with the hex part, and
    // the link "106.png.tmp".
    EXPECT_EQ(FavoriteManager::getInstace()->clearStaleTemporaries(root, "Morningtray"), 4);
    for (const char* gone : {"/100.png.tmp"}) {
        EXPECT_FALSE(fs::exists(pictures() + gone));
        EXPECT_FALSE(fs::exists(thumbs() + gone));
    }
    EXPECT_FALSE(fs::exists(thumbs() + "/101.png.5a6b7c8d.tmp"));
    // Asks about the link itself; its target is in the list of files that must survive.
    EXPECT_FALSE(fs::is_symlink(pictures() + "/106.png.tmp"));
    for (const std::string& kept :
         {pictures() + "/100.png", thumbs() + "/100.png", thumbs() + "/note.tmp",
          root + "/Morningtray/102.png.tmp", root + "/Other/fav/103.png.tmp",
          thumbs() + "/deeper/104.png.tmp", thumbs() + "/105.png.tmp", outside.string()})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_EQ(FavoriteManager::getInstace()->clearStaleTemporaries(root, "Morningtray"), 0);
    EXPECT_EQ(FavoriteManager::getInstace()->clearStaleTemporaries(root, "Missing"), 0);

    touch(thumbs() + "/107.png.tmp");
    // The override still points at the test root here, so the zero shows that an empty root
    // argument is not replaced by the stored one.
    EXPECT_EQ(FavoriteManager::getInstace()->clearStaleTemporaries("", "Morningtray"), 0)
        << "no storage root";
    EXPECT_TRUE(fs::exists(thumbs() + "/107.png.tmp"));
}

TEST_F(Favorites, RemoveDirEmptiesATreeAndLeavesLinks) {
    const std::string tree = root + "/tree";
    touch(tree + "/a.png");
    touch(tree + "/sub/b.png");
    touch(tree + "/sub/deeper/c.png");
    touch(root + "/target/keep.png");
    // If removeDir followed this link, it would delete keep.png outside the tree.
    fs::create_symlink(root + "/target", tree + "/dirlink");
    fs::create_symlink(root + "/target/keep.png", tree + "/filelink");

    EXPECT_TRUE(FileUtility::removeDir(tree));
    std::vector<std::string> left;
    // The iterator throws if the folder is missing, so this also shows that the top folder still
    // stands. "sub" and everything below it are gone.
    for (const auto& entry : fs::directory_iterator(tree)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"dirlink", "filelink"}));
    EXPECT_TRUE(fs::exists(root + "/target/keep.png"));
    EXPECT_TRUE(FileUtility::removeDir(root + "/missing"));
}

TEST_F(Favorites, TexturePairSharesOneSixtyFourBitNameAndATruncatedThumbnail) {
    // The base is in seconds and the file name in milliseconds, hence 4102444800 here and
    // "4102444800000.png" below.
    engine::platform::setWallClockBase(4102444800);  // 2100: past 32-bit milliseconds
    int told = 0;
    // One success adds 1 and a failure adds 100, so a total of exactly 1 rules out both a second
    // call and a failure.
    FavoriteManager::getInstace()->setResultCallBack([&](bool ok) { told += ok ? 1 : 100; });
    // Neither side divides by four: 1001 / 4 is 250.25 and 41 / 4 is 10.25, so the thumbnail must
    // be 250 x 10, where rounding up would give 251 x 11.
    engine::RenderTexture* texture = filled(1001, 41);
    FavoriteManager::getInstace()->saveToFavorite(texture, "Morningtray");
    EXPECT_EQ(told, 1);

    const std::string name = "/4102444800000.png";
    engine::Image* picture = engine::Image::loadFile(pictures() + name);
    engine::Image* thumb = engine::Image::loadFile(thumbs() + name);
    ASSERT_TRUE(picture && thumb);
    EXPECT_EQ(picture->width(), 1001);
    EXPECT_EQ(thumb->width(), 250);
    EXPECT_EQ(thumb->height(), 10);
    // Colour only: no alpha channel is stored.
    EXPECT_FALSE(picture->hadAlpha());
    EXPECT_FALSE(thumb->hadAlpha());
    EXPECT_EQ(thumb->pixel(125, 5), engine::Color4(255, 0, 0, 255));
    // The texture's own sprite must come out of the save with its anchor and scale as before,
    // since the caller may go on using it.
    EXPECT_EQ(texture->sprite()->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(texture->sprite()->getScale(), 1);

    // The same millisecond again replaces the pair.
    engine::RenderTexture* second = filled(40, 40);
    // Blue instead of red, and 40 wide instead of 1001, so an old picture left in place could not
    // pass for the new one.
    second->clear(0, 0, 1, 1);
    FavoriteManager::getInstace()->saveToFavorite(second, "Morningtray");
    engine::Image* replaced = engine::Image::loadFile(pictures() + name);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->width(), 40);
    EXPECT_EQ(replaced->pixel(1, 1), engine::Color4(0, 0, 255, 255));
}

TEST_F(Favorites, FailedWritesTellNothing) {
    int told = 0;
    FavoriteManager::getInstace()->setResultCallBack([&](bool) { ++told; });
    // A file where the thumbnail folder belongs: the picture is written, the thumbnail is not.
    touch(thumbs());
    FavoriteManager::getInstace()->saveToFavorite(filled(8, 8), "Morningtray");
    // A failed save does not call back with false, it does not call back at all, so nobody may
    // wait for the callback.
    EXPECT_EQ(told, 0);
    // Exactly two entries also means that the failed save left no temporary file in the picture
    // folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(pictures()), fs::directory_iterator()),
              2);  // the file and the picture

    // No storage root: nothing is made anywhere and nothing is listed.
    FileUtility::setStoragePathOverride("");
    FavoriteManager::getInstace()->saveToFavorite(filled(8, 8), "DishNoRoot");
    engine::ColorLayer* layer = engine::ColorLayer::create(engine::Color4(0, 255, 0, 255));
    EXPECT_FALSE(FavoriteManager::getInstace()->saveToFavorite(layer, "DishNoRoot"));
    EXPECT_EQ(told, 0);
    // An empty root joined with "/" and the album name would give this path at the top of the file
    // system.
    EXPECT_FALSE(fs::exists("/DishNoRoot"));
    std::vector<std::string> out, unused;
    FavoriteManager::getInstace()->obtainFavoritePaths(unused, out, "DishNoRoot");
    EXPECT_TRUE(out.empty());
}

TEST_F(Favorites, LayerThumbnailIsFramedAndLayerPutBack) {
    bool told = false;
    FavoriteManager::getInstace()->setResultCallBack([&](bool ok) { told = ok; });
    engine::ColorLayer* layer = engine::ColorLayer::create(engine::Color4(0, 255, 0, 255));
    ASSERT_TRUE(FavoriteManager::getInstace()->saveToFavorite(layer, "Morningtray"));
    EXPECT_TRUE(told);
    std::vector<std::string> out, unused;
    FavoriteManager::getInstace()->obtainFavoritePaths(unused, out, "Morningtray");
    ASSERT_EQ(out.size(), 1u);
    engine::Image* thumb = engine::Image::loadFile(out[0]);
    ASSERT_TRUE(thumb);
    // "home/favbg.png" is 614 x 472; the layer covers the whole frame.
    EXPECT_EQ(thumb->width(), 574);
    EXPECT_EQ(thumb->height(), 432);
    EXPECT_EQ(thumb->pixel(0, 0), engine::Color4(0, 255, 0, 255));
    // Together with (0, 0) these are opposite corners, so the layer's green reaches both ends of
    // the thumbnail.
    EXPECT_EQ(thumb->pixel(573, 431), engine::Color4(0, 255, 0, 255));
    // The layer is still on show after a save, so scale, position and anchor must read as they did
    // before the thumbnail was drawn.
    EXPECT_EQ(layer->getScale(), 1);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0, 0));
}

}  // namespace
