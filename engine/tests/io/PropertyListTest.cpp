#include "engine/io/PropertyList.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
           "1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">" +
           body + "</plist>";
}

TEST(PropertyListTest, EveryValueType) {
    ValueMap m = PropertyList::parseMap(plist(R"(
<dict>
  <key>s</key><string>  a &amp; b &lt;c&gt; &#233; </string>
  <key>blank</key><string> </string>
  <key>empty</key><string/>
  <key>i</key><integer>-42</integer>
  <key>big</key><integer>99999999999999999999</integer>
  <key>r</key><real>2.5e-1</real>
  <key>t</key><true/>
  <key>f</key><false/>
  <key>d</key><date>2014-05-01T10:00:00Z</date>
  <key>bytes</key><data>
    AAEC/w==
  </data>
  <key>list</key><array><integer>1</integer><string>two</string><array/></array>
  <key>nested</key><dict><key>x</key><real>1</real></dict>
  <key>dup</key><integer>1</integer>
  <key>dup</key><integer>2</integer>
</dict>)"),
                                        "every");
    EXPECT_EQ(valueAt(m, "s").asString(), "  a & b <c> \xC3\xA9 ");
    EXPECT_EQ(valueAt(m, "blank").asString(), " ");
    EXPECT_EQ(valueAt(m, "empty").getType(), Value::Type::STRING);
    EXPECT_EQ(valueAt(m, "i").asInt(), -42);
    EXPECT_EQ(valueAt(m, "big").asInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_DOUBLE_EQ(valueAt(m, "r").asDouble(), 0.25);
    EXPECT_EQ(valueAt(m, "r").getType(), Value::Type::DOUBLE);
    EXPECT_EQ(valueAt(m, "t"), Value(true));
    EXPECT_EQ(valueAt(m, "f"), Value(false));
    EXPECT_EQ(valueAt(m, "d").asString(), "2014-05-01T10:00:00Z");
    EXPECT_EQ(valueAt(m, "bytes").asString(), std::string("\x00\x01\x02\xff", 4));
    const ValueVector& list = valueAt(m, "list").asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_EQ(list[2].getType(), Value::Type::VECTOR);
    EXPECT_DOUBLE_EQ(valueAt(valueAt(m, "nested").asValueMap(), "x").asDouble(), 1.0);
    EXPECT_EQ(valueAt(m, "dup").asInt(), 2) << "the last key wins";
}

TEST(PropertyListTest, BadInputGivesEmptyResultsAndALogLine) {
    std::string deep;
    for (int i = 0; i < 65; ++i) deep += "<array>";
    for (int i = 0; i < 65; ++i) deep += "</array>";
    std::string justDeepEnough = "<dict><key>k</key>";
    for (int i = 0; i < 63; ++i) justDeepEnough += "<array>";
    for (int i = 0; i < 63; ++i) justDeepEnough += "</array>";
    justDeepEnough += "</dict>";
    EXPECT_EQ(PropertyList::parseMap(plist(justDeepEnough), "ok").size(), 1u);

    struct Case {
        std::string bytes;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"bplist00\x01\x02", "binary"},
        {plist("<dict><key>a</key><string>x</dict>"), "malformed"},
        {"<plist><dict><key>a</key></dict></plist>", "key without value"},
        {"<plist><dict><string>a</string></dict></plist>", "value without key"},
        {plist("<array><string>x</string></array>"), "root not a dict"},
        {plist(deep), "too deep"},
        {std::string(PropertyList::kMaxInputBytes + 1, ' '), "too large"},
        {"<plist/>", "no root value"},
    };
    for (const Case& c : cases) {
        LogSink::instance().clear();
        EXPECT_TRUE(PropertyList::parseMap(c.bytes, "bad.plist").empty()) << c.why;
        EXPECT_TRUE(LogSink::instance().contains("bad.plist")) << c.why;
    }
    EXPECT_TRUE(PropertyList::parseVector(plist("<dict/>"), "v").empty());
    EXPECT_EQ(PropertyList::parseVector(plist("<array><true/></array>"), "v").size(), 1u);
}

TEST(PropertyListTest, WriterRoundTripsWithSortedKeysAndEqualBytes) {
    ValueMap m{{"z", Value(1)},
               {"a & <b>", Value("x < y & \"q\"")},
               {"ctl", Value(std::string("a\rb\0c", 5))},
               {"r", Value(0.1)},
               {"u", Value(7u)},
               {"b", Value(true)},
               {"skip", Value()},
               {"key\rwith\x01controls", Value(1)},
               {"l", Value(ValueVector{Value(false), Value(ValueMap{{"k", Value(-3)}})})}};
    std::string text = PropertyList::serialize(m);
    EXPECT_LT(text.find("<key>a &amp; &lt;b&gt;</key>"), text.find("<key>z</key>"));
    EXPECT_EQ(text.find("skip"), std::string::npos);

    ValueMap back = PropertyList::parseMap(text, "round");
    EXPECT_EQ(valueAt(back, "a & <b>").asString(), "x < y & \"q\"");
    EXPECT_EQ(valueAt(back, "ctl").asString(), std::string("a\rb\0c", 5));
    EXPECT_EQ(valueAt(back, "r"), Value(0.1));
    EXPECT_EQ(valueAt(back, "u").asInt(), 7);
    EXPECT_EQ(valueAt(back, "b"), Value(true));
    EXPECT_EQ(valueAt(back, "l"), valueAt(m, "l"));
    EXPECT_EQ(valueAt(back, "key\rwith\x01controls").asInt(), 1);
    // Writing what was read gives the same bytes.
    EXPECT_EQ(PropertyList::serialize(back), text);
}

}  // namespace
}  // namespace engine
