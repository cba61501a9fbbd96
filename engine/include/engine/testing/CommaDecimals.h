#pragma once
// For tests of number reading and writing: while a CommaDecimals lives, the
// process's number format (LC_NUMERIC) writes and reads a decimal comma, as
// many device locales do. The locale is compiled once per process from a
// one-category definition into a private folder (localedef, LOCPATH), so no
// installed locale is needed.

#include <stdlib.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::testing {

class CommaDecimals {
  public:
    CommaDecimals() {
        ::setenv("LOCPATH", folder().c_str(), 1);
        active_ = std::setlocale(LC_NUMERIC, "comma.UTF-8") != nullptr;
    }
    ~CommaDecimals() { std::setlocale(LC_NUMERIC, "C"); }
    CommaDecimals(const CommaDecimals&) = delete;
    CommaDecimals& operator=(const CommaDecimals&) = delete;

    /// False when the locale could not be made; the test should fail then.
    bool active() const { return active_; }

  private:
    static const std::string& folder() {
        static const std::string dir = [] {
            std::string pattern = (std::filesystem::temp_directory_path() / "comma-locale-XXXXXX").string();
            if (!::mkdtemp(pattern.data())) return std::string();
            const std::string source = pattern + "/comma.def";
            std::ofstream(source) << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                     "grouping 3;3\nEND LC_NUMERIC\n";
            const std::string command =
                "localedef -c -i '" + source + "' -f UTF-8 '" + pattern + "/comma.UTF-8' >/dev/null 2>&1";
            (void)std::system(command.c_str());  // warns of the missing categories; the folder tells
            return pattern;
        }();
        return dir;
    }

    bool active_ = false;
};

}  // namespace engine::testing
