#include "engine/base/RefString.h"

#include <locale.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/base/NumberText.h"

namespace engine {

RefString* RefString::create(const std::string& text) {
    return createObject<RefString>([&](RefString* s) {
        s->text_ = text;
        return true;
    });
}

RefString* RefString::format(const char* fmt, ...) {
    // The C locale for this thread only: numbers are written with a point
    // whatever the process locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = uselocale(cLocale);
    va_list args, copy;
    va_start(args, fmt);
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        text.resize(static_cast<size_t>(n));
        std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    }
    va_end(args);
    uselocale(previous);
    return create(text);
}

int RefString::intValue() const {
    long long v = std::strtoll(text_.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Read in the C locale (see NumberText.h), whatever the process locale.
float RefString::floatValue() const {
    return static_cast<float>(doubleValue());
}
double RefString::doubleValue() const {
    double v = 0;
    parseRealPrefix(text_, v);
    return v;
}
bool RefString::boolValue() const {
    return !(text_.empty() || text_ == "0" || text_ == "false");
}

}  // namespace engine
