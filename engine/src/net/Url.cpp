/*
 * Splits a URL into a lower-case scheme, an authority and the rest, without decoding anything. The
 * output is written only on success.
 */
#include "engine/net/Url.h"

#include <cctype>

namespace engine {

bool Url::parse(const std::string& text, Url& out) {
    for (unsigned char c : text) {
        // Refuses spaces, control characters and DEL; bytes above 0x7F pass.
        if (c <= 0x20 || c == 0x7F) return false;
    }
    size_t colon = text.find("://");
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    Url url;
    for (size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
        url.scheme += static_cast<char>(std::tolower(c));
    }
    size_t start = colon + 3;
    size_t end = text.find_first_of("/?#", start);
    if (end == std::string::npos) end = text.size();
    url.authority = text.substr(start, end - start);
    url.rest = text.substr(end);
    // A host must remain after any user info and port.
    std::string host = url.authority.substr(url.authority.rfind('@') + 1);
    // Without an '@', rfind() gives npos, and adding 1 wraps to 0, so the whole authority is
    // examined.
    if (host.empty() || host[0] == ':') return false;
    out = url;
    return true;
}

bool Url::resolve(const Url& base, const std::string& location, Url& out) {
    // A single leading slash keeps the base's scheme and authority and replaces all that follows.
    // Other forms must be complete URLs: "//h/a" has no scheme, so parse() refuses it.
    if (location.size() > 1 && location[0] == '/' && location[1] != '/') {
        Url url = base;
        url.rest = location;
        for (unsigned char c : location) {
            if (c <= 0x20 || c == 0x7F) return false;
        }
        out = url;
        return true;
    }
    return parse(location, out);
}

}  // namespace engine
