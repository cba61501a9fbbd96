// The asset generator run on small manifests: a good run replaces the root as
// a whole (stale files go), a failing run leaves the previous root untouched
// and no staging folder behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class AssetGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/asset_generator_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "files" / "plist");
        write(dir_ / "files" / "plist" / "a.plist", "<plist><dict/></plist>");
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    // Runs the generator on the manifest text; its exit status.
    int generate(const std::string& manifest) {
        write(dir_ / "manifest.txt", manifest);
        std::string command = "'" KG_ASSET_GENERATOR "' '" + (dir_ / "manifest.txt").string() + "' '" +
                              (dir_ / "files").string() + "' '" + root().string() + "' >/dev/null 2>&1";
        return std::system(command.c_str());
    }
    fs::path root() const { return dir_ / "root"; }

    fs::path dir_;
};

TEST_F(AssetGeneratorTest, AGoodRunReplacesTheWholeRoot) {
    ASSERT_EQ(generate("picture \"old.png\" 10x10 opaque\nfile \"plist/a.plist\"\n"), 0);
    EXPECT_TRUE(fs::is_regular_file(root() / "juice/image/old.png"));
    EXPECT_TRUE(fs::is_regular_file(root() / "plist/a.plist"));

    ASSERT_EQ(generate("picture \"new.jpg\" 10x10 background\nsound \"a.mp3\"\nfile \"plist/a.plist\"\n"), 0);
    EXPECT_FALSE(fs::exists(root() / "juice/image/old.png")) << "a file no longer in the manifest stays";
    EXPECT_TRUE(fs::is_regular_file(root() / "juice/image/new.jpg"));
    EXPECT_TRUE(fs::is_regular_file(root() / "juice/sound/a.mp3"));
    EXPECT_FALSE(fs::exists(dir_ / "root.new"));
}

TEST_F(AssetGeneratorTest, AFailedRunLeavesThePreviousRootAsItWas) {
    ASSERT_EQ(generate("picture \"kept.png\" 10x10 opaque\nfile \"plist/a.plist\"\n"), 0);
    const char* failing[] = {
        "picture \"kept.png\" 10x10 opaque\nfile \"plist/a.plist\"\nfile \"plist/missing.plist\"\n",  // no
                                                                                                      // such
                                                                                                      // file
        "picture \"kept.png\" 10x10 sparkly\nfile \"plist/a.plist\"\n",  // bad line
        "picture \"kept.png\" 10x10 opaque\n",  // a hand-written file left out of the manifest
    };
    for (const char* manifest : failing) {
        EXPECT_NE(generate(manifest), 0) << manifest;
        EXPECT_TRUE(fs::is_regular_file(root() / "juice/image/kept.png")) << manifest;
        EXPECT_TRUE(fs::is_regular_file(root() / "plist/a.plist")) << manifest;
        EXPECT_FALSE(fs::exists(dir_ / "root.new")) << manifest;
    }
}

}  // namespace
