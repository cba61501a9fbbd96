#pragma once
// A variant for data read from property lists and settings: null, bool,
// integer (64-bit), unsigned, float, double, text, a vector of values, a map
// of values with text keys (iterated in key order) and data (bytes, as a
// property list's <data> holds them).
//
// The as...() conversions never fail: numbers convert between each other (reals
// truncated toward zero, saturated to the target range), text is parsed as a
// decimal prefix independent of the locale ("12abc" gives 12, "abc" gives 0),
// bools are 1/0; data converts as its bytes read as text. Containers give an
// empty container when the value is not one.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
  public:
    enum class Type { NONE, BOOLEAN, INTEGER, UNSIGNED, FLOAT, DOUBLE, STRING, VECTOR, MAP, DATA };

    /// A shared null value (what the checked lookups return for a miss).
    static const Value Null;

    Value();
    Value(bool v);
    Value(int v);
    Value(std::int64_t v);
    Value(unsigned v);
    Value(float v);
    Value(double v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    /// Data: the bytes kept apart from text, so a writer keeps them as data.
    static Value data(std::string bytes);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    /// Saturated to the 32-bit range.
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    /// Numbers: non-zero; text: "true", "yes" or a non-zero number.
    bool asBool() const;
    /// Integers in decimal, reals in their shortest round-trip form,
    /// "true"/"false", data's bytes; "" for null and containers.
    std::string asString() const;
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    /// Same type and equal contents.
    bool operator==(const Value& other) const;

  private:
    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;

    Type type_ = Type::NONE;
    union {
        bool b;
        std::int64_t i;
        unsigned u;
        float f;
        double d;
    } num_{};
    std::string text_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

/// Checked lookups: the shared null value when the key or index is missing.
const Value& valueAt(const ValueMap& map, const std::string& key);
const Value& valueAt(const ValueVector& vector, std::size_t index);

}  // namespace engine
