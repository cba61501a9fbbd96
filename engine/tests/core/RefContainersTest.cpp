/*
 * Checks how RefString converts between text and numbers, and how Map counts references to the
 * objects it holds. Objects from create start with one reference that the autorelease pool gives
 * up at drain, so the tests drain at their end, and the map test must not drain while it is still
 * comparing counts.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefMap.h"
#include "engine/base/RefString.h"
#include "engine/testing/CommaDecimals.h"

using namespace engine;

TEST(RefString, NumberAndTruthConversions) {
    struct Case {
        const char* text;
        int i;
        double d;
        bool b;
    };
    // Numbers are read from the leading part of the text after spaces, so "  42abc" gives 42, and
    // a value too large for int stops at 2147483647. Truth follows another rule: "abc" is true
    // although it reads as 0, while "", "0" and "false" are false.
    const Case cases[] = {
        {"  42abc", 42, 42, true}, {"-7", -7, -7, true}, {"+3.5", 3, 3.5, true},
        {"abc", 0, 0, true},       {"", 0, 0, false},    {"0", 0, 0, false},
        {"false", 0, 0, false},    {"true", 0, 0, true}, {"99999999999", 2147483647, 99999999999.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RefString* s = RefString::create(c.text);
        EXPECT_EQ(s->intValue(), c.i);
        EXPECT_DOUBLE_EQ(s->doubleValue(), c.d);
        EXPECT_FLOAT_EQ(s->floatValue(), static_cast<float>(c.d));
        EXPECT_EQ(s->boolValue(), c.b);
    }
    RefString* f = RefString::format("%d", 17);
    EXPECT_EQ(f->getString(), "17");
    EXPECT_STREQ(f->getCString(), "17");
    EXPECT_EQ(f->length(), 2u);
    EXPECT_EQ(f->compare("17"), 0);
    EXPECT_LT(f->compare("18"), 0);
    // Long output must arrive whole, not cut to the size of some formatting buffer.
    EXPECT_EQ(RefString::format("%s", std::string(5000, 'x').c_str())->length(), 5000u);
    AutoreleasePool::instance().drain();
}

TEST(RefString, NumbersAreReadAndWrittenWithAPointWhateverTheProcessLocale) {
    engine::testing::CommaDecimals comma;
    // Without a locale that really writes decimal commas, the checks below would pass without
    // proving anything.
    ASSERT_TRUE(comma.active());
    EXPECT_EQ(RefString::format("%.2f|%g", 2.5, 0.125)->getString(), "2.50|0.125");
    RefString* text = RefString::create("2.5");
    EXPECT_EQ(text->floatValue(), 2.5f);
    EXPECT_EQ(text->doubleValue(), 2.5);
    EXPECT_EQ(RefString::create("2,5")->doubleValue(), 2.0) << "a comma ends the number";
    AutoreleasePool::instance().drain();
}

TEST(RefMap, RetainsWhileHeldAndReleasesOnEraseReplaceAndDestruction) {
    AutoreleasePool::instance().drain();
    RefString* a = RefString::create("a");
    RefString* b = RefString::create("b");
    {
        Map<int, RefString*> map;
        map.insert(1, a);
        map.insert(2, b);
        // One reference from create and one from the map.
        EXPECT_EQ(a->getReferenceCount(), 2u);
        EXPECT_EQ(map.at(1), a);
        EXPECT_EQ(map.at(3), nullptr);
        EXPECT_EQ(map.keys(), (std::vector<int>{1, 2}));

        map.insert(1, b);  // replace releases the old one
        EXPECT_EQ(a->getReferenceCount(), 1u);
        // The reference from create plus one for each of the keys 1 and 2, which now both hold b.
        EXPECT_EQ(b->getReferenceCount(), 3u);
        Map<int, RefString*> copy = map;
        // A copy retains every entry again: 3 + 2 = 5.
        EXPECT_EQ(b->getReferenceCount(), 5u);
        EXPECT_TRUE(copy.erase(1));
        // The second erase finds no entry and must not release anything, so b drops just once,
        // from 5 to 4.
        EXPECT_FALSE(copy.erase(1));
        EXPECT_EQ(b->getReferenceCount(), 4u);
    }
    // Closing the scope gives back two references from map and the one left in copy: 4 - 3 = 1.
    EXPECT_EQ(b->getReferenceCount(), 1u);
    AutoreleasePool::instance().drain();
}
