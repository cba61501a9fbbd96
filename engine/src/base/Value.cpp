/*
 * Implements a tagged value whose type_ says which storage counts: the num_ union, text_, or an
 * owned vector or map. Copies are deep, and a moved-from value becomes NONE. The as...() readers
 * convert between scalar types instead of failing, and the container readers and valueAt return
 * references to shared constants when there is nothing to return.
 */
#include "engine/base/Value.h"

#include "engine/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Shared empties let the container readers return a reference when the value holds no vector or
// map.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// Casting NaN or an out-of-range double to an integer is undefined behaviour, so those are settled
// before the cast: NaN gives 0, 1e30 gives the largest int64. Other values are cut toward zero, so
// -2.7 gives -2.
std::int64_t saturateReal(double d) {
    if (std::isnan(d)) return 0;
    // 2^63 is exactly representable; anything at or above it saturates.
    if (d >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (d < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

// to_chars without a precision writes the fewest digits that read back as the same T and ignores
// the locale. T matters: 0.1f gives "0.1" as a float but a long tail of digits if widened to
// double first.
template <class T>
std::string shortest(T v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace

const Value Value::Null;

Value::Value() = default;
Value::Value(bool v) : type_(Type::BOOLEAN) {
    num_.b = v;
}
Value::Value(int v) : type_(Type::INTEGER) {
    num_.i = v;
}
Value::Value(std::int64_t v) : type_(Type::INTEGER) {
    num_.i = v;
}
Value::Value(unsigned v) : type_(Type::UNSIGNED) {
    num_.u = v;
}
Value::Value(float v) : type_(Type::FLOAT) {
    num_.f = v;
}
Value::Value(double v) : type_(Type::DOUBLE) {
    num_.d = v;
}
// A null pointer becomes an empty STRING, not a NONE value.
Value::Value(const char* v) : type_(Type::STRING), text_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), text_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}
// DATA shares text_ with STRING, so the bytes are stored as a string and only the tag changes.
// Embedded zero bytes survive because the length is kept.
Value Value::data(std::string bytes) {
    Value v(std::move(bytes));
    v.type_ = Type::DATA;
    return v;
}
Value::Value(const Value& other) {
    copyFrom(other);
}
Value::Value(Value&& other) noexcept {
    moveFrom(other);
}
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copy first: other may live inside this value's own container.
        Value copy(other);
        moveFrom(copy);
    }
    return *this;
}

// Goes through a local because other may sit inside this value's own vector or map: replacing
// vector_ directly would destroy other before its map_ had been read.
Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        Value taken(std::move(other));
        moveFrom(taken);
    }
    return *this;
}

void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    num_ = other.num_;
    text_ = other.text_;
    vector_ = other.vector_ ? std::make_unique<ValueVector>(*other.vector_) : nullptr;
    map_ = other.map_ ? std::make_unique<ValueMap>(*other.map_) : nullptr;
}

void Value::moveFrom(Value& other) noexcept {
    type_ = other.type_;
    num_ = other.num_;
    text_ = std::move(other.text_);
    vector_ = std::move(other.vector_);
    map_ = std::move(other.map_);
    // The source is reset by hand, since a moved-from string has unspecified content and the tag
    // would still name the old type.
    other.type_ = Type::NONE;
    other.num_ = {};
    other.text_.clear();
}

std::int64_t Value::asInt64() const {
    switch (type_) {
        case Type::BOOLEAN:
            return num_.b ? 1 : 0;
        case Type::INTEGER:
            return num_.i;
        case Type::UNSIGNED:
            return num_.u;
        case Type::FLOAT:
            return saturateReal(num_.f);
        case Type::DOUBLE:
            return saturateReal(num_.d);
        case Type::STRING:
        case Type::DATA: {
            std::int64_t v;
            parseIntegerPrefix(text_, v);
            return v;
        }
        default:
            return 0;
    }
}

int Value::asInt() const {
    std::int64_t v = asInt64();
    // Clamps instead of wrapping: an UNSIGNED 4000000000 reads as 2147483647.
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (type_) {
        case Type::BOOLEAN:
            return num_.b ? 1.0 : 0.0;
        case Type::INTEGER:
            return static_cast<double>(num_.i);
        case Type::UNSIGNED:
            return num_.u;
        case Type::FLOAT:
            return num_.f;
        case Type::DOUBLE:
            return num_.d;
        case Type::STRING:
        case Type::DATA: {
            double v;
            parseRealPrefix(text_, v);
            return v;
        }
        default:
            return 0.0;
    }
}

float Value::asFloat() const {
    return type_ == Type::FLOAT ? num_.f : static_cast<float>(asDouble());
}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN:
            return num_.b;
        case Type::STRING:
        case Type::DATA: {
            // Only these two exact words are matched. Other text is true when parseRealPrefix
            // accepts it and the number is neither zero nor NaN.
            if (text_ == "true" || text_ == "yes") return true;
            double v;
            return parseRealPrefix(text_, v) && v != 0 && !std::isnan(v);
        }
        case Type::FLOAT:
        case Type::DOUBLE: {
            double v = asDouble();
            return v != 0 && !std::isnan(v);
        }
        // Vectors and maps end here as well and are false even when they have elements, because
        // asInt64 gives 0 for them.
        default:
            return asInt64() != 0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::BOOLEAN:
            return num_.b ? "true" : "false";
        case Type::INTEGER:
            return std::to_string(num_.i);
        case Type::UNSIGNED:
            return std::to_string(num_.u);
        case Type::FLOAT:
            return shortest(num_.f);
        case Type::DOUBLE:
            return shortest(num_.d);
        case Type::STRING:
        case Type::DATA:
            return text_;
        default:
            return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    return vector_ ? *vector_ : kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    return map_ ? *map_ : kEmptyMap;
}

bool Value::operator==(const Value& other) const {
    // No conversion takes place: INTEGER 1 and DOUBLE 1.0 differ, as do a STRING and a DATA with
    // the same bytes.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::NONE:
            return true;
        case Type::BOOLEAN:
            return num_.b == other.num_.b;
        case Type::INTEGER:
            return num_.i == other.num_.i;
        case Type::UNSIGNED:
            return num_.u == other.num_.u;
        case Type::FLOAT:
            return num_.f == other.num_.f;
        case Type::DOUBLE:
            return num_.d == other.num_.d;
        case Type::STRING:
        case Type::DATA:
            return text_ == other.text_;
        case Type::VECTOR:
            return asValueVector() == other.asValueVector();
        case Type::MAP:
            return asValueMap() == other.asValueMap();
    }
    return false;
}

// A missing key yields Value::Null and inserts nothing. A found entry is returned by reference, so
// the result must not outlive the map or the entry.
const Value& valueAt(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

const Value& valueAt(const ValueVector& vector, std::size_t index) {
    return index < vector.size() ? vector[index] : Value::Null;
}

}  // namespace engine
