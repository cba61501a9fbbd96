/*
 * Checks name lookup, reading, atomic writing and folder handling of the one shared FileUtils,
 * against real files in a temporary folder. Each test starts with an empty asset root and a
 * writable path beside it, both below base_. Names to be read go through the search paths and then
 * the asset root, while relative names to be written belong to the writable folder. Failures come
 * back as an empty result, false or -1, and often as a log line too, so many tests look at LogSink
 * to tell a refusal from a result that is merely empty.
 */
#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/testing/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A fresh asset root and writable folder under a temporary folder.
class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep runs that share the temporary folder apart. The remove_all
        // that follows clears what a broken-off run with the same name may have left.
        base_ = fs::temp_directory_path() / ("fileutils-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base_);
        fs::create_directories(base_ / "assets");
        // The instance outlives each test, so roots and search paths of the previous test have to
        // go before this test sets its own.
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

    // Puts a file below the asset root, with its parent folders, and returns the absolute path
    // that lookups are compared with. The stream is a temporary object, closed at the end of its
    // statement, so the content is on disk before the path is returned.
    std::string asset(const std::string& rel, const std::string& content = "x") {
        fs::path p = base_ / "assets" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }

    /// The names in a folder, sorted.
    static std::vector<std::string> names(const std::string& folder) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        // directory_iterator promises no order, so without sorting the comparisons with fixed
        // lists could fail at random.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Parent of both the assets and the writable folder. A file placed directly in it lies outside
    // both, which the tests on refused names rely on.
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

    // a.png lies in both "juice" and "juice/sound"; the earlier search path wins.
    EXPECT_EQ(files().fullPathForFilename("a.png"), inJuice);
    EXPECT_EQ(files().fullPathForFilename("fry.mp3"), fry);
    // There is no juice/sound/drink.mp3, so the first search path misses and the second gives
    // juice/sound/sound/drink.mp3.
    EXPECT_EQ(files().fullPathForFilename("sound/drink.mp3"), drink);
    EXPECT_EQ(files().fullPathForFilename("home/hand.png"), hand);
    // Joined to a search path this would need velaUI/velaUI/pop_up.csb, so it is the asset root,
    // tried last, that finds it. The bare name on the next line is found through the third search
    // path instead.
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
    // Several of these would reach a real file if they were followed: from "inside",
    // "../secret.txt" leads to the secret.txt made above. The length 6 keeps the NUL in the name;
    // built without it, the string would end after "x.png", which exists in "inside" and would be
    // found.
    for (std::string name :
         {std::string(""), std::string("../secret.txt"), std::string("inside/../secret.txt"),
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

TEST_F(FileUtilsTest, NamesFromAssetFilesStayUnderTheAssetRoot) {
    // The file really exists, so a refusal below is due to where it lies and not to a failed
    // lookup.
    std::string outside = (base_ / "outside.png").string();
    std::ofstream(outside) << "x";
    struct Case {
        std::string name;
        bool kept;
    };
    // The kept names have no files behind them: assetName judges the name alone. An empty name is
    // kept as well, and since a refusal also returns "", only the log count of 0 or 1 tells the
    // two apart.
    for (const Case& c : {Case{"a@2x.png", true}, Case{"juice/a..b.png", true}, Case{"", true},
                          Case{outside, false}, Case{"/etc/passwd", false}, Case{"../outside.png", false},
                          Case{"juice/../../outside.png", false}, Case{std::string("a.png\0", 6), false}}) {
        LogSink::instance().clear();
        EXPECT_EQ(files().assetName(c.name, "plist/fx.plist"), c.kept ? c.name : "") << c.name;
        EXPECT_EQ(LogSink::instance().count("files: asset name refused"), c.kept ? 0 : 1) << c.name;
        EXPECT_EQ(LogSink::instance().count("(in plist/fx.plist)"), c.kept ? 0 : 1) << c.name;
    }
    // A hostile name is told in one short line: no line of its own, not whole.
    LogSink::instance().clear();
    // The leading slash is what gets this name refused. It is over 100000 characters long, so the
    // bound of 400 below can hold only if the log shortens it.
    EXPECT_EQ(files().assetName("/x\nfiles: a line of its own" + std::string(100000, 'a'), "fx.plist"), "");
    ASSERT_EQ(LogSink::instance().lines().size(), 1u);
    const std::string line = LogSink::instance().lines().front();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_LT(line.size(), 400u);
}

TEST_F(FileUtilsTest, MissesAreNotCachedAndHitsFollowTheSearchPaths) {
    EXPECT_EQ(files().fullPathForFilename("late.png"), "");
    std::string late = asset("late.png");
    // Had the miss above been remembered, this would still give "".
    EXPECT_EQ(files().fullPathForFilename("late.png"), late);

    std::string inA = asset("a/late.png");
    files().setSearchPaths({"a"});
    // The lookup before found late.png in the root. Setting new search paths must discard that
    // remembered hit, or the copy in "a" would stay hidden.
    EXPECT_EQ(files().fullPathForFilename("late.png"), inA);
    // A cached hit that disappeared falls back to the next place.
    fs::remove(inA);
    EXPECT_EQ(files().fullPathForFilename("late.png"), late);
}

TEST_F(FileUtilsTest, ReadsWholeFiles) {
    // The length has to be given: the second of the four bytes is NUL, and a reader that handled
    // the content as a C string would stop after "a".
    std::string bytes("a\0b\xff", 4);
    asset("data.bin", bytes);
    std::vector<std::uint8_t> data = files().readData("data.bin");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(files().readText("data.bin"), bytes);
    EXPECT_EQ(files().fileSize("data.bin"), 4);
    // -1 marks a missing file, since 0 is the size of an existing empty one.
    EXPECT_EQ(files().fileSize("none.bin"), -1);
    // An empty vector is also what a file without bytes amounts to, so the failure is confirmed by
    // the log line.
    EXPECT_TRUE(files().readData("none.bin").empty());
    EXPECT_TRUE(LogSink::instance().contains("files: readData failed: none.bin"));

    // Over the limit: refused (a sparse file, so nothing is really written).
    std::string big = asset("big.bin");
    fs::resize_file(big, FileUtils::kMaxReadBytes + 1);
    EXPECT_TRUE(files().readData("big.bin").empty());
    EXPECT_TRUE(LogSink::instance().contains("files: readData failed: big.bin"));
}

TEST_F(FileUtilsTest, PropertyListsByName) {
    files().setSearchPaths({"plist"});
    asset("plist/fruitsPist.plist", "<plist><dict><key>n</key><integer>3</integer></dict></plist>");
    asset("plist/list.plist", "<plist><array><string>a</string></array></plist>");
    EXPECT_EQ(valueAt(files().readValueMap("plist/fruitsPist.plist"), "n").asInt(), 3);
    // The same file as on the line before: there the name was found from the asset root, here
    // through the search path "plist".
    EXPECT_EQ(valueAt(files().readValueMap("fruitsPist.plist"), "n").asInt(), 3);
    EXPECT_EQ(files().readValueVector("list.plist").size(), 1u);
    // The file is sound, but its root is an array; asking for a map gives an empty map, not a
    // converted one.
    EXPECT_TRUE(files().readValueMap("list.plist").empty());
    EXPECT_TRUE(files().readValueMap("missing.plist").empty());

    ValueMap m{{"k", Value("v")}};
    EXPECT_TRUE(files().writeValueMap(m, "out.plist"));
    // The relative name was written to the writable folder, so the file is read back by its
    // absolute path there. The comparison covers the whole map.
    EXPECT_EQ(files().readValueMap(files().writablePath() + "out.plist"), m);
}

TEST_F(FileUtilsTest, WritableFolderIsCreatedAbsoluteWithSlash) {
    std::string w = files().writablePath();
    // SetUp gave the path without a slash. Callers append file names directly to the result, so
    // the slash at the end is part of the contract.
    EXPECT_EQ(w, (base_ / "writable").string() + "/");
    EXPECT_TRUE(fs::is_directory(w));
}

TEST_F(FileUtilsTest, AtomicWritesUnderTheWritableFolder) {
    EXPECT_TRUE(files().writeText("temp.txt", "first"));
    std::string path = files().writablePath() + "temp.txt";
    EXPECT_EQ(files().readText(path), "first");
    // An absolute path below the writable folder is accepted like the relative name used first,
    // and it replaces the existing file.
    EXPECT_TRUE(files().writeText(path, "second"));
    EXPECT_EQ(files().readText(path), "second");
    EXPECT_EQ(names(files().writablePath()), std::vector<std::string>{"temp.txt"}) << "no temporary left";

    // The parent must exist; refused paths write nothing.
    EXPECT_FALSE(files().writeText("no/such/folder/x.txt", "x"));
    EXPECT_FALSE(files().writeText("../escape.txt", "x"));
    // One step up from the writable folder is base_, so this is where the refused write would have
    // landed.
    EXPECT_FALSE(fs::exists(base_ / "escape.txt"));
    EXPECT_FALSE(files().writeText("", "x"));

    // A write that fails half-way (the disk full) leaves the old file whole.
    {
        // "third" has five characters against a limit of 2, so the write starts and cannot finish.
        // The inner block ends the limit before the later writes, which would otherwise fail for
        // the wrong reason.
        testing::FileSizeLimit full(2);
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(files().writeText(path, "third"));
    }
    EXPECT_EQ(files().readText(path), "second");
    // Replacing a folder fails and removes the temporary.
    fs::create_directory(files().writablePath() + "dir");
    // A file cannot be renamed over a folder, so this fails at the last step, after the temporary
    // was written. The list of names below shows that the temporary was removed.
    EXPECT_FALSE(files().writeText("dir", "x"));
    EXPECT_EQ(names(files().writablePath()), (std::vector<std::string>{"dir", "temp.txt"}));
}

TEST_F(FileUtilsTest, AWriteNeitherFollowsNorMindsWhatLiesAtTheOldTemporaryName) {
    // What an earlier version's fixed "<name>.tmp" may have been left as.
    std::string w = files().writablePath();
    std::string outside = asset("outside.txt", "keep");
    struct Case {
        const char* what;
        std::function<void(const std::string&)> leave;
    } cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }},
        {"a link to a file elsewhere", [&](const std::string& p) { fs::create_symlink(outside, p); }},
        {"a dangling link", [&](const std::string& p) { fs::create_symlink(w + "gone", p); }},
        {"a file", [](const std::string& p) { std::ofstream(p) << "half"; }},
    };
    // Each case puts something else at the fixed temporary name, then writes twice: once to create
    // settings.plist and once to replace it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string leftover = w + "settings.plist.tmp";
        c.leave(leftover);
        EXPECT_TRUE(files().writeText("settings.plist", c.what));
        EXPECT_TRUE(files().writeText("settings.plist", c.what)) << "and again";
        EXPECT_EQ(files().readText(w + "settings.plist"), c.what);
        // Writing through the link would have put the new text into this file. For the dangling
        // link, the next check does the same: following it would have created "gone".
        EXPECT_EQ(files().readText(outside), "keep");
        EXPECT_FALSE(fs::exists(w + "gone"));
        // The leftover itself stays, because a write does not clean up names it did not make.
        EXPECT_EQ(names(w), (std::vector<std::string>{"settings.plist", "settings.plist.tmp"}));
        // Removes the link and not its target, and frees the name: the next case could not create
        // its own entry there otherwise.
        fs::remove(leftover);
    }
}

TEST_F(FileUtilsTest, StaleTemporariesOfOwnedNamesAreRemovedLinksNotFollowed) {
    struct Name {
        const char* name;
        const char* target;
    } table[] = {
        {"a.png.0c1d2e3f.tmp", "a.png"},
        {"a.png.tmp", "a.png"},
        {"a.png.0C1D2E3F.tmp", "a.png.0C1D2E3F"},
        {"a.png.0c1d2e.tmp", "a.png.0c1d2e"},
        {"a.png", ""},
        {".tmp", ""},
        {"a.png.tmp ", ""},
        {"a.png.tmp.png", ""},
        {"", ""},
    };
    // The target is the name without ".tmp" and without a dot and exactly eight lower-case hex
    // digits before it. Upper-case or six digits remain part of the target: "a.png.0c1d2e.tmp"
    // gives "a.png.0c1d2e". An empty result means that the name is not a temporary at all, as for
    // ".tmp", which has nothing in front.
    for (const Name& n : table) EXPECT_EQ(FileUtils::temporaryTarget(n.name), n.target) << n.name;

    std::string w = files().writablePath();
    std::string outside = asset("outside.png", "keep");
    for (const char* name : {"a.png.0c1d2e3f.tmp", "a.png.tmp", "b.png.tmp", "a.png", "c.txt.tmp"})
        std::ofstream(w + name) << "x";
    fs::create_symlink(outside, w + "a.png.12345678.tmp");
    fs::create_directory(w + "b.png.0c1d2e3f.tmp");
    fs::create_directories(w + "sub");
    std::ofstream(w + "sub/a.png.tmp") << "x";

    // Gets the target's name, not the temporary's: "a.png" and "b.png" have five characters and
    // pass, "c.txt" does not, so c.txt.tmp stays.
    auto pictures = [](const std::string& name) { return name.size() == 5 && name.substr(1) == ".png"; };
    // The four are a.png.0c1d2e3f.tmp, a.png.tmp, b.png.tmp and the link a.png.12345678.tmp, which
    // is removed itself while its target is kept. The folder b.png.0c1d2e3f.tmp has a fitting name
    // but is not a file, so it stays.
    EXPECT_EQ(files().removeStaleTemporaries(w, pictures), 4);
    EXPECT_EQ(names(w), (std::vector<std::string>{"a.png", "b.png.0c1d2e3f.tmp", "c.txt.tmp", "sub"}));
    EXPECT_EQ(files().readText(outside), "keep");
    EXPECT_TRUE(fs::exists(w + "sub/a.png.tmp")) << "not below the folder";
    EXPECT_TRUE(LogSink::instance().contains("files: removed 4 unfinished writes"));
    EXPECT_EQ(files().removeStaleTemporaries(w, pictures), 0);
    EXPECT_EQ(files().removeStaleTemporaries(w + "missing", pictures), 0);
}

TEST_F(FileUtilsTest, Folders) {
    std::string w = files().writablePath();
    ::umask(0077);
    // Under the mask 0077 a plain mkdir would give 0700. The 0755 expected below therefore has to
    // be set by createDirectory itself, on the folders in between as well as on the last. The mask
    // belongs to the whole process, which is why it is changed back at once.
    EXPECT_TRUE(files().createDirectory("a/b/c"));
    ::umask(0022);
    EXPECT_EQ(fs::status(w + "a/b").permissions(), fs::perms(0755));
    EXPECT_EQ(fs::status(w + "a/b/c").permissions(), fs::perms(0755));
    EXPECT_TRUE(files().createDirectory(w + "a/b/c")) << "exists already";
    files().writeText("a/file.txt", "x");
    EXPECT_FALSE(files().createDirectory("a/file.txt"));
    fs::create_symlink(w + "a/file.txt", w + "a/link");

    using E = FileUtils::EntryType;
    // The link points to a file but is reported as a link. Comparing whole vectors fixes the order
    // of the entries too.
    std::vector<FileUtils::DirectoryEntry> expected{
        {"b", E::Directory}, {"file.txt", E::File}, {"link", E::Link}};
    EXPECT_EQ(files().listDirectory("a"), expected);
    EXPECT_TRUE(files().listDirectory("none").empty());

    EXPECT_FALSE(files().removeFile("a/b")) << "not a folder";
    EXPECT_TRUE(files().removeFile("a/link"));
    EXPECT_TRUE(fs::exists(w + "a/file.txt")) << "link removed, target kept";
    EXPECT_TRUE(files().renameFile("a/file.txt", "a/moved.txt"));
    EXPECT_TRUE(fs::exists(w + "a/moved.txt"));
    EXPECT_TRUE(files().removeFile(w + "a/moved.txt"));
    // The file went on the line before; removing a missing file counts as a failure.
    EXPECT_FALSE(files().removeFile("a/moved.txt"));
}

TEST_F(FileUtilsTest, RemoveDirectoryNeverFollowsLinksAndGuardsTheRoot) {
    std::string keep = asset("keep/precious.png");
    std::string w = files().writablePath();
    files().createDirectory("tree/sub");
    files().writeText("tree/sub/f.txt", "x");
    // The link leads out of the tree into the assets. Removing the tree must delete the link
    // alone; if it descended, precious.png would be lost.
    fs::create_directory_symlink(base_ / "assets" / "keep", w + "tree/sub/to-assets");
    EXPECT_TRUE(files().removeDirectory(w + "tree"));
    EXPECT_FALSE(fs::exists(w + "tree"));
    EXPECT_TRUE(fs::exists(keep));

    // The asset root appears in three spellings, plain, with a slash and with "/.", so comparing
    // the text as given would not be enough. base_ is refused because the asset root lies inside
    // it.
    for (std::string refused : {std::string(""), std::string("/"), std::string("//"), std::string("tree"),
                                (base_ / "assets").string(), (base_ / "assets").string() + "/",
                                base_.string(), (base_ / "assets" / ".").string()}) {
        EXPECT_FALSE(files().removeDirectory(refused)) << refused;
    }
    // Has to be checked before the next line, which deletes this folder on purpose.
    EXPECT_TRUE(fs::exists(keep));
    EXPECT_TRUE(files().removeDirectory((base_ / "assets" / "keep").string())) << "below the root is fine";
}

}  // namespace
}  // namespace engine
