#pragma once
// A reference-counted string, for user objects and retaining containers.

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class RefString : public Ref {
  public:
    static RefString* create(const std::string& text);
    /// printf formatting (C locale); pass outside text as an argument.
    static RefString* format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    RefString() = default;

    const std::string& getString() const { return text_; }
    const char* getCString() const { return text_.c_str(); }
    size_t length() const { return text_.size(); }
    /// atoi: leading blanks, a sign, digits; anything else gives 0 (clamped to int).
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    /// False for "", "0" and "false"; true otherwise.
    bool boolValue() const;
    /// strcmp order: negative, zero or positive.
    int compare(const std::string& other) const { return text_.compare(other); }

  private:
    std::string text_;
};

}  // namespace engine
