#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A fresh asset root and writable folder under a temporary folder.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("fileutils-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base_);
        fs::create_directories(base_ / "assets");
        files().resetForTests();
        files().setAssetRoot((base_ / "assets").string());
        files().setWritablePath((base_ / "writable").string());
        LogSink::instance().clear();
    }
    void TearDown() override {
        files().resetForTests();
        fs::remove_all(base_);
    }

    static FileUtils& files() { return FileUtils::getInstance(); }

    std::string asset(const std::string& rel, const std::string& content = "x") {
        fs::path p = base_ / "assets" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }

    fs::path base_;
};

TEST_F(FileUtilsTest, SearchPathsInOrderThenTheRoot) {
    files().setSearchPaths({"juice", "juice/sound", "velaUI"});
    std::string inJuice = asset("juice/a.png");
    asset("juice/sound/a.png");
    std::string fry = asset("juice/sound/fry.mp3");
    std::string drink = asset("juice/sound/sound/drink.mp3");
    std::string hand = asset("home/hand.png");
    std::string popup = asset("velaUI/pop_up.csb");
    std::string rootOnly = asset("b.png");

    EXPECT_EQ(files().fullPathForFilename("a.png"), inJuice);
    EXPECT_EQ(files().fullPathForFilename("fry.mp3"), fry);
    EXPECT_EQ(files().fullPathForFilename("sound/drink.mp3"), drink);
    EXPECT_EQ(files().fullPathForFilename("home/hand.png"), hand);
    EXPECT_EQ(files().fullPathForFilename("velaUI/pop_up.csb"), popup);
    EXPECT_EQ(files().fullPathForFilename("pop_up.csb"), popup);
    EXPECT_EQ(files().fullPathForFilename("b.png"), rootOnly);
    EXPECT_EQ(files().fullPathForFilename("missing.png"), "");
    // A folder is not a file.
    EXPECT_EQ(files().fullPathForFilename("home"), "");
    EXPECT_TRUE(files().isDirectory("home"));
}

TEST_F(FileUtilsTest, NamesAreLiteral) {
    for (const char* name : {"baking powder0.png", "a@2x.png", "screwmask(1).png", "next page.mp3"}) {
        std::string path = asset(name);
        EXPECT_EQ(files().fullPathForFilename(name), path) << name;
    }
    EXPECT_EQ(files().fullPathForFilename("a.png"), "") << "no suffix resolution";
}

TEST_F(FileUtilsTest, UnsafeNamesAreRefused) {
    asset("inside/x.png");
    asset("secret.txt");
    files().setSearchPaths({"inside"});
    for (std::string name : {std::string(""), std::string("../secret.txt"), std::string("inside/../secret.txt"),
                             std::string("x.png\0", 6), std::string("..")}) {
        LogSink::instance().clear();
        EXPECT_EQ(files().fullPathForFilename(name), "") << name;
        EXPECT_TRUE(LogSink::instance().contains("files: fullPath failed")) << name;
    }
    // Dots that are not a ".." component are ordinary names.
    std::string dots = asset("a..b.png");
    EXPECT_EQ(files().fullPathForFilename("a..b.png"), dots);
}

TEST_F(FileUtilsTest, AbsoluteNamesOnlyWhenTheyExist) {
    std::string path = asset("abs.png");
    EXPECT_EQ(files().fullPathForFilename(path), path);
    EXPECT_EQ(files().fullPathForFilename(path + ".missing"), "");
}

TEST_F(FileUtilsTest, MissesAreNotCachedAndHitsFollowTheSearchPaths) {
    EXPECT_EQ(files().fullPathForFilename("late.png"), "");
    std::string late = asset("late.png");
    EXPECT_EQ(files().fullPathForFilename("late.png"), late);

    std::string inA = asset("a/late.png");
    files().setSearchPaths({"a"});
    EXPECT_EQ(files().fullPathForFilename("late.png"), inA);
    // A cached hit that disappeared falls back to the next place.
    fs::remove(inA);
    EXPECT_EQ(files().fullPathForFilename("late.png"), late);
}

TEST_F(FileUtilsTest, ReadsWholeFiles) {
    std::string bytes("a\0b\xff", 4);
    asset("data.bin", bytes);
    std::vector<std::uint8_t> data = files().readData("data.bin");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(files().readText("data.bin"), bytes);
    EXPECT_EQ(files().fileSize("data.bin"), 4);
    EXPECT_EQ(files().fileSize("none.bin"), -1);
    EXPECT_TRUE(files().readData("none.bin").empty());
    EXPECT_TRUE(LogSink::instance().contains("files: readData failed: none.bin"));
}

}  // namespace
}  // namespace engine
