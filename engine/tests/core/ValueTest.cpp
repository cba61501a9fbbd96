/*
 * Checks Value, which holds null, a number, a bool, text, data, a vector or a map and converts
 * between them on request. Conversions never fail: what has no sensible reading comes out as 0,
 * false, an empty string or an empty container, and numbers out of range stop at the nearest
 * limit. Lookups in containers follow the same idea and give null for a missing key or index, so
 * callers can chain them without checking each step.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(ValueTest, TypesAndNull) {
    EXPECT_TRUE(Value().isNull());
    EXPECT_EQ(Value(true).getType(), Value::Type::BOOLEAN);
    EXPECT_EQ(Value(3).getType(), Value::Type::INTEGER);
    // 64-bit integers share the INTEGER type with int; the width shows only when the value is read
    // back.
    EXPECT_EQ(Value(std::int64_t(1) << 40).getType(), Value::Type::INTEGER);
    EXPECT_EQ(Value(3u).getType(), Value::Type::UNSIGNED);
    EXPECT_EQ(Value(1.5f).getType(), Value::Type::FLOAT);
    EXPECT_EQ(Value(1.5).getType(), Value::Type::DOUBLE);
    EXPECT_EQ(Value("text").getType(), Value::Type::STRING);
    EXPECT_EQ(Value(ValueVector{}).getType(), Value::Type::VECTOR);
    EXPECT_EQ(Value(ValueMap{}).getType(), Value::Type::MAP);
    // Data is kept apart from text, and converts as its bytes read as text.
    EXPECT_EQ(Value::data("12").getType(), Value::Type::DATA);
    EXPECT_NE(Value::data("12"), Value("12"));
    EXPECT_EQ(Value::data("12"), Value::data("12"));
    EXPECT_EQ(Value::data("12").asString(), "12");
    EXPECT_EQ(Value::data("12").asInt(), 12);
    EXPECT_TRUE(Value::data("yes").asBool());
}

// Fractions are cut toward zero, so 3.99 gives 3 and -3.99 gives -3. Values beyond int stop at its
// limits instead of wrapping: 4000000000u gives 2147483647. NaN has no nearest limit and gives 0.
// Text is read up to the first character that cannot continue the number, so "12abc" gives 12.
TEST(ValueTest, AsInt) {
    struct Case {
        Value value;
        int expected;
    } cases[] = {
        {Value(42), 42},
        {Value(3.99), 3},
        {Value(-3.99f), -3},
        {Value(true), 1},
        {Value(false), 0},
        {Value("12abc"), 12},
        {Value("  -7"), -7},
        {Value("+5"), 5},
        {Value("3.7"), 3},
        {Value("abc"), 0},
        {Value(""), 0},
        {Value(std::int64_t(1) << 40), std::numeric_limits<int>::max()},
        {Value(-(std::int64_t(1) << 40)), std::numeric_limits<int>::min()},
        {Value(4000000000u), std::numeric_limits<int>::max()},
        {Value(1e30), std::numeric_limits<int>::max()},
        {Value(std::nan("")), 0},
        {Value("99999999999999999999999"), std::numeric_limits<int>::max()},
        {Value(ValueMap{{"a", Value(1)}}), 0},
        {Value(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.asInt(), c.expected) << c.value.asString();
    EXPECT_EQ(Value("-99999999999999999999").asInt64(), std::numeric_limits<std::int64_t>::min());
    // 2^40 is 1099511627776, which asInt has to clamp but asInt64 returns unchanged.
    EXPECT_EQ(Value(std::int64_t(1) << 40).asInt64(), std::int64_t(1) << 40);
}

TEST(ValueTest, AsRealAndBool) {
    EXPECT_DOUBLE_EQ(Value("1.5abc").asDouble(), 1.5);
    EXPECT_DOUBLE_EQ(Value(" -2.5e2").asDouble(), -250);
    EXPECT_DOUBLE_EQ(Value("+.5").asDouble(), 0.5);
    EXPECT_DOUBLE_EQ(Value("x1").asDouble(), 0);
    // One sign is accepted; a second one means that no number was read at all.
    EXPECT_DOUBLE_EQ(Value("--1").asDouble(), 0);
    EXPECT_FLOAT_EQ(Value("0.25").asFloat(), 0.25f);
    EXPECT_FLOAT_EQ(Value(7).asFloat(), 7.f);
    EXPECT_DOUBLE_EQ(Value(true).asDouble(), 1);

    // Text is true when it is "true", "yes" or a nonzero number. Words must match in case, so
    // "TRUE" is false, and "2.5" is true by its numeric value.
    struct Case {
        Value value;
        bool expected;
    } cases[] = {
        {Value(2), true},       {Value(0), false},       {Value(0.0), false},  {Value(0.1), true},
        {Value("true"), true},  {Value("yes"), true},    {Value("1"), true},   {Value("2.5"), true},
        {Value("0"), false},    {Value("false"), false}, {Value("no"), false}, {Value(""), false},
        {Value("TRUE"), false}, {Value(), false},        {Value(1u), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.asBool(), c.expected) << c.value.asString();
}

TEST(ValueTest, AsString) {
    EXPECT_EQ(Value(-12).asString(), "-12");
    EXPECT_EQ(Value(7u).asString(), "7");
    EXPECT_EQ(Value(0.1).asString(), "0.1");
    // A float is written with the digits a float needs. Widened to double first, 0.1f would show
    // up as 0.10000000149.
    EXPECT_EQ(Value(0.1f).asString(), "0.1");
    EXPECT_EQ(Value(2.0).asString(), "2");
    // The text must carry enough digits to read back as exactly the same double, not merely a
    // close one.
    EXPECT_EQ(std::stod(Value(1.0 / 3).asString()), 1.0 / 3) << "round trip";
    EXPECT_EQ(Value(true).asString(), "true");
    EXPECT_EQ(Value(false).asString(), "false");
    EXPECT_EQ(Value().asString(), "");
    EXPECT_EQ(Value(ValueVector{Value(1)}).asString(), "");
}

TEST(ValueTest, ContainersAndCheckedLookup) {
    ValueMap inner{{"n", Value(5)}};
    Value v(ValueMap{{"list", Value(ValueVector{Value("a"), Value(inner)})}, {"x", Value(1.5)}});
    const ValueVector& list = valueAt(v.asValueMap(), "list").asValueVector();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(valueAt(list, 0).asString(), "a");
    EXPECT_EQ(valueAt(valueAt(list, 1).asValueMap(), "n").asInt(), 5);

    EXPECT_TRUE(valueAt(v.asValueMap(), "missing").isNull());
    // The address is compared because a failed lookup returns a reference to the shared null
    // itself, not to a temporary or to an entry newly added to the map.
    EXPECT_EQ(&valueAt(v.asValueMap(), "missing"), &Value::Null);
    EXPECT_TRUE(valueAt(list, 2).isNull());
    // This is the largest possible index. A bounds check that added 1 to it would wrap to 0 and
    // let it through.
    EXPECT_TRUE(valueAt(list, static_cast<std::size_t>(-1)).isNull());
    // A non-container gives empty containers.
    EXPECT_TRUE(Value(3).asValueMap().empty());
    EXPECT_TRUE(Value("x").asValueVector().empty());
}

TEST(ValueTest, CopyMoveAndEquality) {
    Value a(ValueMap{{"k", Value(ValueVector{Value(1), Value("two")})}});
    Value b = a;
    EXPECT_EQ(a, b);
    Value c = std::move(b);
    EXPECT_EQ(a, c);
    EXPECT_TRUE(b.isNull());  // NOLINT: moved-from is null
    // Assigning a value its own element deep-copies first.
    c = valueAt(c.asValueMap(), "k");
    // The source lay inside the map that c held until then. Had c dropped its old content before
    // copying, the source would have been destroyed first; finding both elements shows the copy
    // came first.
    EXPECT_EQ(c.asValueVector().size(), 2u);
    // Equality looks at the type before the content, so signed 1, unsigned 1, true and "1" all
    // differ from one another.
    EXPECT_NE(Value(1), Value(1u));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_NE(Value("1"), Value(1));
    // A map iterates in key order.
    ValueMap m{{"b", Value(2)}, {"a", Value(1)}, {"c", Value(3)}};
    std::string keys;
    for (const auto& [k, val] : m) keys += k;
    EXPECT_EQ(keys, "abc");
}

}  // namespace
}  // namespace engine
