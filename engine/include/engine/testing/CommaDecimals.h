#pragma once
// For tests of number reading and writing: while a CommaDecimals lives, the
// process's number format (LC_NUMERIC) writes and reads a decimal comma, as
// many device locales do. The locale is compiled from a one-category
// definition into a private temporary folder (localedef, LOCPATH), so no
// installed locale is needed; the folder goes with the CommaDecimals (the C
// library keeps a locale it has loaded).

#include <stdlib.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace engine::testing {

class CommaDecimals {
  public:
    CommaDecimals() : folder_(makeFolder()) {
        ::setenv("LOCPATH", folder_.c_str(), 1);
        active_ = std::setlocale(LC_NUMERIC, "comma.UTF-8") != nullptr;
    }
    ~CommaDecimals() {
        std::setlocale(LC_NUMERIC, "C");
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    CommaDecimals(const CommaDecimals&) = delete;
    CommaDecimals& operator=(const CommaDecimals&) = delete;

    /// False when the locale could not be made; the test should fail then.
    bool active() const { return active_; }
    /// The folder the locale was compiled into (empty when none could be made).
    const std::string& folder() const { return folder_; }

  private:
    static std::string makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "comma-locale-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return std::string();
        const std::string source = pattern + "/comma.def";
        std::ofstream(source) << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                 "grouping 3;3\nEND LC_NUMERIC\n";
        const std::string command =
            "localedef -c -i '" + source + "' -f UTF-8 '" + pattern + "/comma.UTF-8' >/dev/null 2>&1";
        (void)std::system(command.c_str());  // warns of the missing categories; setlocale tells
        return pattern;
    }

    std::string folder_;
    bool active_ = false;
};

}  // namespace engine::testing
