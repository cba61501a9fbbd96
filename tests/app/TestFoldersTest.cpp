// The temporary folder of the shell and dish fixtures goes whole with its
// test, a parameterised test's too (its name holds a slash).

#include <unistd.h>

#include <filesystem>
#include <string>

#include "../dish/DishFixture.h"
#include "AppFixture.h"

namespace {

// The fixture set up and torn down as the running test.
template <class Fixture>
struct Probe : Fixture {
    void TestBody() override {}
    using Fixture::SetUp;
    using Fixture::TearDown;
    const std::filesystem::path& root() const { return this->root_; }
};

// Nothing whose name starts "<prefix>-<pid>-" is left in the temporary folder.
template <class Fixture>
void expectTheFolderGoesWhole(const std::string& prefix) {
    Probe<Fixture> probe;
    probe.SetUp();
    EXPECT_TRUE(std::filesystem::is_directory(probe.root())) << prefix;
    probe.TearDown();
    const std::string mine = prefix + "-" + std::to_string(::getpid()) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        EXPECT_NE(entry.path().filename().string().rfind(mine, 0), 0u) << entry.path() << " is left";
}

class TestFolders : public ::testing::TestWithParam<int> {};

TEST_P(TestFolders, GoWholeWithTheirTest) {
    expectTheFolderGoesWhole<AppTest>("app");
    expectTheFolderGoesWhole<DishTest>("dish");
}

INSTANTIATE_TEST_SUITE_P(Named, TestFolders, ::testing::Values(1));

}  // namespace
