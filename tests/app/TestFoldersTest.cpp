// The temporary folder of the shell and dish fixtures goes whole with its
// test, a parameterised test's too (its name holds a slash).

#include <unistd.h>

#include <filesystem>
#include <set>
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

// Names in the temporary folder that start "<prefix>-<pid>-".
std::set<std::string> mine(const std::string& prefix) {
    const std::string start = prefix + "-" + std::to_string(::getpid()) + "-";
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (entry.path().filename().string().rfind(start, 0) == 0) names.insert(entry.path().string());
    return names;
}

// Nothing of that prefix and this process is left that was not there before
// (an earlier process of the same number may have left its own).
template <class Fixture>
void expectTheFolderGoesWhole(const std::string& prefix) {
    const std::set<std::string> before = mine(prefix);
    Probe<Fixture> probe;
    probe.SetUp();
    EXPECT_TRUE(std::filesystem::is_directory(probe.root())) << prefix;
    probe.TearDown();
    for (const std::string& left : mine(prefix)) EXPECT_TRUE(before.count(left)) << left << " is left";
}

class TestFolders : public ::testing::TestWithParam<int> {};

TEST_P(TestFolders, GoWholeWithTheirTest) {
    expectTheFolderGoesWhole<AppTest>("app");
    expectTheFolderGoesWhole<DishTest>("dish");
}

INSTANTIATE_TEST_SUITE_P(Named, TestFolders, ::testing::Values(1));

}  // namespace
