// The shell fixture's temporary folder goes whole with its test, a
// parameterised test's too (its name holds a slash).

#include <unistd.h>

#include <filesystem>
#include <string>

#include "AppFixture.h"

namespace {

class TestFolders : public ::testing::TestWithParam<int> {};

TEST_P(TestFolders, GoWholeWithTheirTest) {
    struct Probe : AppTest {
        void TestBody() override {}
        using AppTest::SetUp;
        using AppTest::TearDown;
        const std::filesystem::path& root() const { return root_; }
    } probe;
    probe.SetUp();
    EXPECT_TRUE(std::filesystem::is_directory(probe.root() / "assets"));
    probe.TearDown();
    const std::string mine = "app-" + std::to_string(::getpid()) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        EXPECT_NE(entry.path().filename().string().rfind(mine, 0), 0u) << entry.path() << " is left";
}

INSTANTIATE_TEST_SUITE_P(Named, TestFolders, ::testing::Values(1));

}  // namespace
