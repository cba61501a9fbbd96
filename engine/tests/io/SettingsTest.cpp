/*
 * Checks the settings store against a real file in a temporary directory: typed reads with
 * fallbacks, explicit flushing, files that fail to load, and a flush that fails. The store is one
 * object for the whole process, so the fixture points the writable path at a fresh directory and
 * reloads around the tests. reloadFromDisk plays the part of a restart, because it drops what
 * memory holds and reads the file again. Some tests write through the store and inspect the file;
 * others write the file by hand and read it through the store.
 */
#include "engine/io/Settings.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/testing/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
  protected:
    // The process id and the test name keep test processes that run side by side out of each
    // other's files. The path has to be set before the reload, which reads from it.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("settings-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        FileUtils::getInstance().setWritablePath(dir_.string());
        store().reloadFromDisk();
        // Cleared after the reload, so that contains() in a test cannot match a line logged
        // earlier.
        LogSink::instance().clear();
    }
    void TearDown() override {
        // The path is reset before the reload; otherwise the store would read this test's file
        // again and carry its values into the next test.
        FileUtils::getInstance().resetForTests();
        store().reloadFromDisk();
        fs::remove_all(dir_);
    }
    static Settings& store() { return Settings::getInstance(); }
    void writeFile(const std::string& text) { std::ofstream(dir_ / "settings.plist") << text; }
    // A missing file reads as an empty string, just like an empty file, so this alone cannot prove
    // that a file exists.
    std::string readFile(const std::string& name = "settings.plist") {
        std::ifstream in(dir_ / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir_;
};

TEST_F(SettingsTest, DefaultsThenPersistenceAcrossARestart) {
    EXPECT_TRUE(store().getBool("AllAudio", true));
    EXPECT_EQ(store().getInt("curentUnlockStep", 1), 1);
    EXPECT_FALSE(store().getBool("Strawberry juice", false));

    store().setBool("BgMusic", false);
    store().setInt("curentUnlockStep", 3);
    store().setBool("Strawberry juice", true);
    EXPECT_FALSE(store().getBool("BgMusic", true)) << "reads see writes at once";
    EXPECT_TRUE(store().isDirty());
    EXPECT_FALSE(fs::exists(Settings::filePath())) << "nothing written before flush";

    EXPECT_TRUE(store().flush());
    EXPECT_FALSE(store().isDirty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "no temporary left";
    store().reloadFromDisk();
    // The fallbacks differ from the stored values, so a lost key cannot pass: without its entry,
    // curentUnlockStep would read 1 instead of 3.
    EXPECT_FALSE(store().getBool("BgMusic", true));
    EXPECT_EQ(store().getInt("curentUnlockStep", 1), 3);
    EXPECT_TRUE(store().getBool("Strawberry juice", false));
}

TEST_F(SettingsTest, UnflushedWritesAreLostAndACleanStoreWritesNothing) {
    store().setInt("n", 5);
    store().reloadFromDisk();
    EXPECT_EQ(store().getInt("n", 1), 1);
    // The reload dropped the pending write together with the dirty state. With nothing to save,
    // flush reports success and creates no file.
    EXPECT_TRUE(store().flush());
    EXPECT_FALSE(fs::exists(Settings::filePath()));
}

TEST_F(SettingsTest, CrossTypeReads) {
    writeFile(R"(<plist><dict>
        <key>i</key><integer>2</integer>
        <key>zero</key><integer>0</integer>
        <key>t</key><true/>
        <key>text</key><string>12abc</string>
        <key>word</key><string>abc</string>
        <key>list</key><array><integer>1</integer></array>
        <key>big</key><integer>99999999999</integer>
    </dict></plist>)");
    store().reloadFromDisk();
    EXPECT_TRUE(store().getBool("i", false));
    EXPECT_FALSE(store().getBool("zero", true));
    // A stored true reads as 1; the fallback 7 would mean that the type was not converted.
    EXPECT_EQ(store().getInt("t", 7), 1);
    // A string yields its leading number, 12 from "12abc". One without leading digits, such as
    // "abc", yields the fallback.
    EXPECT_EQ(store().getInt("text", 7), 12);
    EXPECT_TRUE(store().getBool("text", false));
    EXPECT_EQ(store().getInt("word", 7), 7);
    EXPECT_TRUE(store().getBool("word", true));
    EXPECT_EQ(store().getInt("list", 7), 7) << "unknown types are skipped";
    // A number too large for a 32-bit int is held at the maximum and does not wrap round.
    EXPECT_EQ(store().getInt("big", 0), 2147483647);
}

TEST_F(SettingsTest, AFileOtherToolsWroteIsReadAndWrittenBackInAFormTheyRead) {
    // UTF-16 with its mark, a hexadecimal integer and a data value.
    const std::u16string text =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<plist version=\"1.0\"><dict>"
        u"<key>AllAudio</key><false/><key>curentUnlockStep</key><integer>0x1F</integer>"
        u"<key>blob</key><data>aGVsbG8=</data></dict></plist>";
    std::string bytes = "\xFF\xFE";
    // The low byte goes first, to match the little-endian mark FF FE: '<' becomes 3C 00. The
    // two-element list appends the zero byte as well, which a C string would drop.
    for (char16_t c : text) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    writeFile(bytes);
    store().reloadFromDisk();
    EXPECT_FALSE(LogSink::instance().contains("settings: load failed"));
    EXPECT_FALSE(fs::exists(dir_ / "settings.plist.corrupt"));
    EXPECT_FALSE(store().getBool("AllAudio", true));
    EXPECT_EQ(store().getInt("curentUnlockStep", 1), 31);

    // A change is needed before the flush, since a store that is not dirty writes nothing.
    store().setBool("BgMusic", false);
    ASSERT_TRUE(store().flush());
    const std::string written = readFile();
    EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    // The data value passes through load and save although nothing here asks the store for it,
    // while the integer read as 0x1F comes back in decimal.
    EXPECT_NE(written.find("<key>blob</key>\n\t<data>aGVsbG8=</data>"), std::string::npos) << written;
    EXPECT_NE(written.find("<integer>31</integer>"), std::string::npos);
}

TEST_F(SettingsTest, ACorruptFileIsSetAsideWithTheEarlierOnesAndDefaultsApply) {
    // Four ways to fail: a document cut short, a root that is not a dict, an empty file, and a
    // binary plist header with no usable content.
    const std::vector<std::string> bad{"<plist><dict><key>a</key>", "<plist><array/></plist>", "",
                                       "bplist00xx"};
    for (const std::string& text : bad) {
        fs::create_directories(dir_);
        writeFile(text);
        // Cleared in each round, so the failure message has to come from this round's reload.
        LogSink::instance().clear();
        store().reloadFromDisk();
        EXPECT_EQ(store().getInt("a", 9), 9) << text;
        EXPECT_TRUE(LogSink::instance().contains("settings: load failed")) << text;
        EXPECT_FALSE(fs::exists(Settings::filePath())) << text;
        EXPECT_EQ(readFile("settings.plist.corrupt"), text);
    }
    // The newest three are kept, newest first; the oldest went.
    ASSERT_EQ(Settings::kKeptCorruptCopies, 3);
    EXPECT_EQ(Settings::corruptCopyPath(1), Settings::filePath() + ".corrupt.1");
    // Each new failure moves the earlier copies up by one. After four rounds bad[3] has no number,
    // bad[2] is .1, bad[1] is .2, and bad[0] has been pushed out.
    EXPECT_EQ(readFile("settings.plist.corrupt.1"), bad[2]);
    EXPECT_EQ(readFile("settings.plist.corrupt.2"), bad[1]);
    // Three entries also prove that .corrupt.1 exists, which comparing it with the empty bad[2]
    // cannot do.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
    // Setting a file aside must not block later saves: the next flush creates a new file under the
    // usual name.
    store().setInt("a", 1);
    EXPECT_TRUE(store().flush());
    store().reloadFromDisk();
    EXPECT_EQ(store().getInt("a", 9), 1);
}

TEST_F(SettingsTest, AFailedFlushLeavesTheOldFileAndStaysDirty) {
    store().setInt("a", 1);
    ASSERT_TRUE(store().flush());
    std::string before = readFile();
    store().setInt("a", 2);
    {
        // The disk is full: the write fails before touching the file.
        testing::FileSizeLimit full(16);
        // The limit ends with this block, so the retry below can write. If it were not in force,
        // the flush would succeed and the test would show nothing.
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(store().flush());
    }
    EXPECT_TRUE(LogSink::instance().contains("settings: flush failed"));
    EXPECT_TRUE(store().isDirty());
    EXPECT_EQ(readFile(), before);
    // The value 2 is not set again: the retry works because the failed flush kept both the value
    // and the dirty state.
    EXPECT_TRUE(store().flush());
    store().reloadFromDisk();
    EXPECT_EQ(store().getInt("a", 9), 2);
}

}  // namespace
}  // namespace engine
