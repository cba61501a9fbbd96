#pragma once
// The parts of an absolute URL that the network code checks: scheme and host.
// Text with blanks or control characters is not a URL here.

#include <string>

namespace engine {

struct Url {
    std::string scheme;     // lower case
    std::string authority;  // host, optional user info and port, as written
    std::string rest;       // path, query and fragment ("" or starting with '/', '?' or '#')

    /// False for text that is not "scheme://authority[rest]" with a host.
    static bool parse(const std::string& text, Url& out);
    /// A redirect target: absolute, or a path on the same scheme and host.
    static bool resolve(const Url& base, const std::string& location, Url& out);

    std::string toString() const { return scheme + "://" + authority + rest; }
};

}  // namespace engine
