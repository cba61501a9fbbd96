// The device-services pieces the game does not call: the second facade's
// album save and forwarding, and the file helpers.

#include <android/log.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "JniTestReset.h"
#include "engine/base/Platform.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/render/Image.h"
#include "engine/testing/Harness.h"
#include "services/HJSystemFunction.h"
#include "services/QLMFileUtility.h"

namespace fs = std::filesystem;
using engine::Harness;

namespace {
// Gives each test an empty directory and freshly reset bridges. The process id in the directory's
// name keeps test processes that run side by side out of each other's files.
class UncalledServices : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("uncalled-" + std::to_string(::getpid()));
        // A run that died before TearDown may have left a directory under the same process id, so
        // it is cleared before it is made again.
        fs::remove_all(root);
        fs::create_directories(root);
        // The bridge checks below expect calls that find nothing registered, so whatever an
        // earlier test registered has to go.
        resetJniBridgesForTests();
    }
    void TearDown() override { fs::remove_all(root); }
    Harness h;
    fs::path root;
};
}  // namespace

TEST_F(UncalledServices, AlbumPicturesAreNamedByMillisecondsAndNeverOverwritten) {
    // The base is in seconds, the file name in milliseconds: 1700000000 becomes 1700000000000. The
    // test does not advance the clock between the two saves, so both want the same name and the
    // second gets the suffix -1.
    engine::platform::setWallClockBase(1700000000);
    const std::vector<uint8_t> pixels(4 * 4 * 4, 200);
    engine::Image* image = engine::Image::fromRaw(pixels.data(), pixels.size(), 4, 4);
    std::vector<bool> results;
    // Keeps one entry per call, in order, so comparing the whole list also shows that a refused
    // save calls back once, with false.
    auto callback = [&](bool saved) { results.push_back(saved); };
    const std::string first = HJSystemFunction::saveImageToFolder(image, callback, root.string(), "pancake");
    const std::string second = HJSystemFunction::saveImageToFolder(image, callback, root.string(), "pancake");
    EXPECT_EQ(first, (root / "pancake" / "1700000000000.jpg").string());
    EXPECT_EQ(second, (root / "pancake" / "1700000000000-1.jpg").string());
    EXPECT_TRUE(Harness::logContains("path ======= " + first));
    // Reading the second file back shows that a real picture was written under the suffixed name.
    EXPECT_NE(engine::Image::loadFile(second), nullptr);

    EXPECT_EQ(HJSystemFunction::saveImageToFolder(image, callback, "relative", "pancake"), "");
    EXPECT_EQ(HJSystemFunction::saveImageToFolder(nullptr, callback, root.string(), "pancake"), "");
    EXPECT_EQ(results, (std::vector<bool>{true, true, false, false}));
    // The relative folder was refused before any directory was made for it in the working
    // directory.
    EXPECT_FALSE(fs::exists("relative"));

    // Unregistered, the storage root is unknown: refused, and the bridge says why.
    HJSystemFunction().saveToAlbum(image, callback, "pancake");
    EXPECT_EQ(results.back(), false);
    EXPECT_EQ(engine::platform::androidLogTexts("from jni", ANDROID_LOG_ERROR),
              std::vector<std::string>{"SystemFunctionManager::getSdCardPath() failed!"});
}

TEST_F(UncalledServices, TheFacadeForwardsToTheSecondBridgeAndLogsItsOwnSignatures) {
    HJSystemFunction hj;
    hj.endSession();
    hj.showPromoflash(kPromoflashAlways);
    hj.refreshDCIM("/x.jpg");
    hj.showPrivacy();
    EXPECT_FLOAT_EQ(hj.densityScale(), 1.0f);
    EXPECT_TRUE(Harness::logContains("virtual void HJSystemFunction::endSession()"));
    EXPECT_TRUE(Harness::logContains("virtual void HJSystemFunction::showPromoflash(PromoflashMode)"));
    EXPECT_TRUE(Harness::logContains("virtual void HJSystemFunction::refreshDCIM(const char*)"));
    // The whole list is compared: one error per failed bridge call, in call order. showPrivacy()
    // adds none, and densityScale() falls back to 1.0 besides logging its error.
    EXPECT_EQ(engine::platform::androidLogTexts("from jni", ANDROID_LOG_ERROR),
              (std::vector<std::string>{"SystemFunctionManager::endSession() failed!",
                                        "SystemFunctionManager::doPromoflash() failed!",
                                        "SystemFunctionManager::refreshDCIM() failed!",
                                        "SystemFunctionManager::densityScale() failed!"}));
}

TEST_F(UncalledServices, RemovingADirectoryTakesItsTreeButNotWhatALinkPointsTo) {
    const fs::path outside = root / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "keep";
    const fs::path dir = root / "dir";
    fs::create_directories(dir / "sub" / "deeper");
    std::ofstream(dir / "sub" / "deeper" / "a.png") << "a";
    // The link sits inside the tree to be removed and leads out of it. A removal that followed it
    // would delete keep.txt.
    fs::create_directory_symlink(outside, dir / "link");

    EXPECT_TRUE(QLMFileUtility::is_dir(dir.c_str()));
    // A link to a directory is neither a directory nor a file to these helpers: they judge the
    // link itself, not its target.
    EXPECT_FALSE(QLMFileUtility::is_dir((dir / "link").c_str()));
    EXPECT_FALSE(QLMFileUtility::is_file((dir / "link").c_str()));
    EXPECT_TRUE(QLMFileUtility::removeDir(dir.c_str()));
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_FALSE(QLMFileUtility::removeDir(dir.c_str()));
}

TEST_F(UncalledServices, FileHelpers) {
    const std::string file = (root / "made.txt").string();
    EXPECT_FALSE(QLMFileUtility::isFileExist(file.c_str()));
    EXPECT_TRUE(QLMFileUtility::createFile(file.c_str()));
    EXPECT_TRUE(QLMFileUtility::is_file(file.c_str()));
    std::ofstream(file) << "content";
    // Creating a file that exists succeeds and leaves it alone: the 7 bytes of "content" are still
    // there, where a truncating create would leave 0.
    EXPECT_TRUE(QLMFileUtility::createFile(file.c_str()));
    EXPECT_EQ(fs::file_size(file), 7u);
    EXPECT_EQ(QLMFileUtility::getFileDirectory(file.c_str()), root.string());
    // Without a slash there is no directory part, so the result is empty. With one, the part
    // before the last slash comes back without it.
    EXPECT_EQ(QLMFileUtility::getFileDirectory("name.png"), "");
    std::string joined;
    QLMFileUtility::get_file_path("/a/b", "c.png", joined);
    EXPECT_EQ(joined, "/a/b/c.png");
    EXPECT_TRUE(QLMFileUtility::createDirectory((root / "new").c_str()));
    EXPECT_TRUE(QLMFileUtility::is_dir((root / "new").c_str()));
    EXPECT_EQ(QLMFileUtility::getStoragePath(), "");
    EXPECT_EQ(QLMFileUtility::getImgFileCount("juice"), 0);
}
