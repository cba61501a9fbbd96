// Saving a picture to the photo album: the file it writes, the order of the
// callback and the gallery notice, and what it refuses.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Platform.h"
#include "engine/jni/AndroidLogRecords.h"
#include "engine/render/Image.h"
#include "engine/testing/Harness.h"
#include "services/QLMInternalLibManager.h"

namespace fs = std::filesystem;

namespace {

// Saves a small image through QLMInternalLibManager into a temporary directory and checks the
// files, their permissions and the events that come back. The local time is fixed in SetUp, so the
// file names, which are built from it, are known in advance. Most tests use the static save, which
// takes the storage root and the gallery notice as arguments; the last one uses the instance,
// which has to ask the Java side for the root.
class AlbumSave : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("album-" + std::to_string(::getpid()));
        // The process id keeps parallel test processes apart, but ids are reused, so leftovers
        // under the same name are cleared first.
        fs::remove_all(root);
        fs::create_directories(root);
        std::tm local{};
        // The tm fields count years from 1900 and months from 0, so 124 and 0 stand for January
        // 2024.
        local.tm_year = 2024 - 1900;
        local.tm_mon = 0;
        local.tm_mday = 5;
        local.tm_hour = 13;
        local.tm_min = 7;
        local.tm_sec = 9;
        engine::platform::setLocalTime(local);
        // Four bytes for each of 64 pixels, 256 in all, the size that fromRaw is given for an 8 by
        // 8 image.
        const std::vector<uint8_t> pixels(8 * 8 * 4, 180);
        image = engine::Image::fromRaw(pixels.data(), pixels.size(), 8, 8);
        // The fixture holds its own reference for the whole test; TearDown gives it back.
        image->retain();
    }
    void TearDown() override {
        image->release();
        fs::remove_all(root);
    }

    /// Saves under the given root; returns the events in order ("saved true", "announce <path>").
    std::vector<std::string> save(const std::string& storageRoot) {
        std::vector<std::string> events;
        // Both lambdas hold the local list by reference, so this relies on them running before
        // saveImageToAlbum returns.
        QLMInternalLibManager::saveImageToAlbum(
            image, [&](bool ok) { events.push_back(ok ? "saved true" : "saved false"); }, storageRoot,
            "pancake", [&](const std::string& path) { events.push_back("announce " + path); });
        return events;
    }

    engine::Harness h;
    fs::path root;
    engine::Image* image = nullptr;
};

TEST_F(AlbumSave, WritesAJpegNamedByTheLocalTimeAndCallsBackBeforeTheGalleryNotice) {
    const std::string expected = root.string() + "/pancake/2024-01-05 13:07:09.jpg";
    EXPECT_EQ(save(root.string()), (std::vector<std::string>{"saved true", "announce " + expected}));
    std::ifstream in(expected, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);  // a JPEG
    engine::Image* decoded = engine::Image::loadData(bytes.data(), bytes.size());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 8);
}

TEST_F(AlbumSave, ASecondSaveInTheSameSecondGetsASuffixInsteadOfOverwriting) {
    save(root.string());
    // The clock stands still, so every save here wants the same name: the first gets it plain, the
    // second gets -1 and the third -2.
    const auto second = save(root.string());
    EXPECT_EQ(second.back(), "announce " + root.string() + "/pancake/2024-01-05 13:07:09-1.jpg");
    EXPECT_EQ(save(root.string()).back(), "announce " + root.string() + "/pancake/2024-01-05 13:07:09-2.jpg");
    EXPECT_TRUE(fs::exists(root / "pancake" / "2024-01-05 13:07:09.jpg"));
}

TEST_F(AlbumSave, TheFolderIsNotWorldWritableAndTheMaskIsLeftAlone) {
    // umask returns the previous mask, kept here to be restored. With the mask at 0 nothing is
    // filtered out, so the folder's mode is exactly what the code asked for.
    const mode_t before = ::umask(0);  // even a process that cleared its mask gets 0755
    save(root.string());
    // One call both restores the old mask and returns the one the save left behind. It comes
    // before the ASSERT, so an early exit cannot leave the process with a cleared mask.
    const mode_t after = ::umask(before);
    EXPECT_EQ(after, 0u);
    struct stat st;
    ASSERT_EQ(::stat((root / "pancake").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_TRUE(
        QLMInternalLibManager::getInstance()->createDirectory((root / "pancake").c_str()));  // exists: fine
}

TEST_F(AlbumSave, WithoutAnAbsoluteStorageRootNothingIsWrittenAndTheCallbackGetsFalse) {
    for (const std::string bad : {"", "relative/root"}) {
        SCOPED_TRACE(bad);
        // A refused root gives one event and no gallery notice, unlike a write that fails later,
        // which is still announced.
        EXPECT_EQ(save(bad), (std::vector<std::string>{"saved false"}));
    }
    EXPECT_FALSE(fs::exists("relative"));
    EXPECT_FALSE(fs::exists("/pancake"));
}

TEST_F(AlbumSave, AnEmptyCallbackIsNeverCalledAndAFailedWriteReportsFalse) {
    // The nullptr becomes an empty std::function, and calling one throws, so it has to be tested
    // first. The file below shows that the save itself still went ahead.
    QLMInternalLibManager::saveImageToAlbum(image, nullptr, root.string(), "pancake",
                                            [](const std::string&) {});
    EXPECT_TRUE(fs::exists(root / "pancake" / "2024-01-05 13:07:09.jpg"));
    fs::create_directories(root / "blocked");
    // Read and execute without write: the folder can be entered, but pancake cannot be created in
    // it.
    fs::permissions(root / "blocked", fs::perms::owner_read | fs::perms::owner_exec);
    std::vector<std::string> events;
    QLMInternalLibManager::saveImageToAlbum(
        image, [&](bool ok) { events.push_back(ok ? "true" : "false"); }, (root / "blocked").string(),
        "pancake", [&](const std::string&) { events.push_back("announce"); });
    // Write access comes back before the check, so TearDown can remove whatever is inside.
    fs::permissions(root / "blocked", fs::perms::owner_all);
    if (::geteuid() != 0) {  // root writes anywhere
        EXPECT_EQ(events, (std::vector<std::string>{"false", "announce"}));
    }
}

TEST_F(AlbumSave, OnlyThePicturesTemporariesAreClearedFromTheAlbum) {
    // The whole name has to match: two-digit fields, an optional dash that needs digits after it,
    // and .jpg with nothing following, not even a space.
    const struct {
        const char* name;
        bool picture;
    } names[] = {
        {"2024-01-05 13:07:09.jpg", true},   {"2024-01-05 13:07:09-12.jpg", true},
        {"2024-01-05 13:07:09.png", false},  {"holiday.jpg", false},
        {"2024-1-05 13:07:09.jpg", false},   {"2024-01-05 13:07:09-.jpg", false},
        {"2024-01-05 13:07:09.jpg ", false}, {"2024-01-05 13:07:09.jpg.tmp", false},
    };
    for (const auto& n : names)
        EXPECT_EQ(QLMInternalLibManager::isAlbumFileName(n.name), n.picture) << n.name;

    const fs::path album = root / "pancake";
    fs::create_directories(album);
    // Two of these are temporaries of valid picture names, one with an extra part before .tmp, and
    // they are removed. The third would be holiday.jpg, which is no album name, so it stays as the
    // single entry left.
    for (const char* name :
         {"2024-01-05 13:07:09.jpg.tmp", "2024-01-05 13:07:09.jpg.0c1d2e3f.tmp", "holiday.jpg.tmp"})
        std::ofstream(album / name) << "half";
    EXPECT_EQ(QLMInternalLibManager::clearStaleTemporaries("relative/root", "pancake"), 0);
    EXPECT_EQ(QLMInternalLibManager::clearStaleTemporaries(root.string(), "pancake"), 2);
    EXPECT_TRUE(fs::exists(album / "holiday.jpg.tmp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(album), fs::directory_iterator()), 1);
}

TEST_F(AlbumSave, BeforeTheJavaSideRegistersTheStorageRootIsEmptyAndTheSaveFails) {
    // Emptied first, so that the comparison below sees only the message from this one call.
    engine::platform::clearAndroidLog();
    EXPECT_EQ(QLMInternalLibManager::getInstance()->getSDCardPath(), "");
    EXPECT_EQ(engine::platform::androidLogTexts("from jni", 6),
              (std::vector<std::string>{"SystemFunctionJNI::getSdCardPath() failed!"}));
    std::vector<bool> results;
    // No root is passed here; the instance gets the empty path checked above, and the save reports
    // false just as it does for a refused root.
    QLMInternalLibManager::getInstance()->saveToAlbum(
        image, [&](bool ok) { results.push_back(ok); }, "pancake");
    EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace
