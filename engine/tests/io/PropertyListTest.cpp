/*
 * Checks the property list reader and writer against literal XML, mostly by parsing, serializing
 * and parsing again. The reader takes bytes and a source name, which shows up in the log when the
 * input is refused, and then returns an empty container. The writer has to give the same bytes
 * again for what was read from its own output. Where XML cannot hold a text, the writer turns a
 * value into data but leaves out the whole entry for a key, so the first trip may change a map
 * while later ones do not.
 */
#include "engine/io/PropertyList.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Wraps a body in the usual header and root element. Cases about the wrapper itself, such as
// "<plist/>" or binary input, spell out their bytes instead.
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
    // Outer spaces belong to the value, and references are decoded: &#233; is U+00E9, in UTF-8 the
    // two bytes C3 A9.
    EXPECT_EQ(valueAt(m, "s").asString(), "  a & b <c> \xC3\xA9 ");
    EXPECT_EQ(valueAt(m, "blank").asString(), " ");
    // An element without content is still a string value, so the type is checked and not just the
    // text.
    EXPECT_EQ(valueAt(m, "empty").getType(), Value::Type::STRING);
    EXPECT_EQ(valueAt(m, "i").asInt(), -42);
    // Twenty nines do not fit into 64 bits; the result stops at the largest value and does not
    // wrap around.
    EXPECT_EQ(valueAt(m, "big").asInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_DOUBLE_EQ(valueAt(m, "r").asDouble(), 0.25);
    EXPECT_EQ(valueAt(m, "r").getType(), Value::Type::DOUBLE);
    EXPECT_EQ(valueAt(m, "t"), Value(true));
    EXPECT_EQ(valueAt(m, "f"), Value(false));
    EXPECT_EQ(valueAt(m, "d").asString(), "2014-05-01T10:00:00Z");
    // The line breaks and blanks around the base64 text are skipped. AAEC/w== is 00 01 02 FF, and
    // the length 4 is needed because the first byte is NUL.
    EXPECT_EQ(valueAt(m, "bytes"), Value::data(std::string("\x00\x01\x02\xff", 4)));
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
    // The dict counts as a level too: 1 + 63 arrays = 64 levels still parse, while the 65 arrays
    // above are one too many.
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
        // Cleared for each case, so that a line naming bad.plist from an earlier one cannot
        // satisfy the check.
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
               {"key\rwith\tcontrols", Value(1)},
               {"l", Value(ValueVector{Value(false), Value(ValueMap{{"k", Value(-3)}})})}};
    std::string text = PropertyList::serialize(m);
    // Finding the escaped text shows that markup in keys is escaped, and its position before "z"
    // shows the sorting.
    EXPECT_LT(text.find("<key>a &amp; &lt;b&gt;</key>"), text.find("<key>z</key>"));
    // An empty Value has no form in a property list, so its key is dropped together with it.
    EXPECT_EQ(text.find("skip"), std::string::npos);

    ValueMap back = PropertyList::parseMap(text, "round");
    EXPECT_EQ(valueAt(back, "a & <b>").asString(), "x < y & \"q\"");
    // Only the bytes are compared, not the type: XML cannot hold a NUL, so a text with one is
    // written as data.
    EXPECT_EQ(valueAt(back, "ctl").asString(), std::string("a\rb\0c", 5));
    EXPECT_EQ(valueAt(back, "r"), Value(0.1));
    EXPECT_EQ(valueAt(back, "u").asInt(), 7);
    EXPECT_EQ(valueAt(back, "b"), Value(true));
    EXPECT_EQ(valueAt(back, "l"), valueAt(m, "l"));
    // An XML parser turns a raw carriage return into a line feed, so the key survives only if it
    // was written as a reference.
    EXPECT_EQ(valueAt(back, "key\rwith\tcontrols").asInt(), 1);
    // Writing what was read gives the same bytes.
    EXPECT_EQ(PropertyList::serialize(back), text);
}

TEST(PropertyListTest, IntegersReadAsPlistReadersReadThem) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // A sign and blanks may come before the number, and "0x" in either case selects hexadecimal,
    // but a leading zero does not mean octal: "017" is 17. Reading stops at the first character
    // that is no digit, so "12abc" is 12 and "0xg" is 0. Values out of range are clamped:
    // 0x8000000000000000 is one above the maximum and gives kMax, while with a minus it is exactly
    // kMin.
    const struct {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"0x1F", 31},
        {"0X1f", 31},
        {" -0x10 ", -16},
        {"+0x10", 16},
        {"017", 17},
        {"12abc", 12},
        {"0x", 0},
        {"0xg", 0},
        {"0x1Fg", 31},
        {"0x7FFFFFFFFFFFFFFF", kMax},
        {"0x8000000000000000", kMax},
        {"-0x8000000000000000", kMin},
        {"0x123456789ABCDEF0123", kMax},
    };
    for (const auto& c : cases) {
        ValueMap m = PropertyList::parseMap(
            plist(std::string("<dict><key>n</key><integer>") + c.text + "</integer></dict>"), "integers");
        EXPECT_EQ(valueAt(m, "n"), Value(c.value)) << c.text;
    }
}

TEST(PropertyListTest, Utf16AndUtf32FilesReadLikeUtf8) {
    // The header names no encoding, so the reader must tell it from the mark or the first bytes.
    // The character U+1F353 lies beyond 16 bits and makes the UTF-16 cases use a surrogate pair.
    const std::u32string text =
        U"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>cr\u00e8me \U0001F353</key>"
        U"<string>fra\u00eeche</string><key>curentUnlockStep</key><integer>4</integer></dict></plist>";
    // Code units of the text, each written in the given order of bytes.
    auto encode = [&](int unitBytes, bool bigEndian, bool mark) {
        std::vector<std::uint32_t> units;
        // The mark is added as an ordinary unit and so gets the byte order of the rest: FE FF in
        // big-endian, FF FE in little-endian UTF-16.
        if (mark) units.push_back(0xFEFF);
        for (char32_t c : text) {
            if (unitBytes == 2 && c > 0xFFFF) {
                // For U+1F353 the offset is 0xF353. Its upper bits, 0x3C, give D83C and its lower
                // ten, 0x353, give DF53.
                units.push_back(0xD800 + ((c - 0x10000) >> 10));
                units.push_back(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                units.push_back(c);
            }
        }
        std::string bytes;
        for (std::uint32_t u : units)
            for (int b = 0; b < unitBytes; ++b)
                bytes += static_cast<char>(u >> (8 * (bigEndian ? unitBytes - 1 - b : b)));
        return bytes;
    };
    // The literal is split before "che" because a hex escape has no fixed length: "\xAEc" would be
    // read as one escape.
    const ValueMap expected{{"cr\xC3\xA8me \xF0\x9F\x8D\x93", Value("fra\xC3\xAE"
                                                                    "che")},
                            {"curentUnlockStep", Value(4)}};
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + PropertyList::serialize(expected)},
        {"UTF-16 little-endian with a mark", encode(2, false, true)},
        {"UTF-16 big-endian with a mark", encode(2, true, true)},
        {"UTF-16 little-endian without a mark", encode(2, false, false)},
        {"UTF-32 big-endian with a mark", encode(4, true, true)},
    };
    for (const auto& c : cases) EXPECT_EQ(PropertyList::parseMap(c.bytes, c.what), expected) << c.what;
}

TEST(PropertyListTest, WriterWritesOnlyWhatXmlCanHoldAndKeepsDataAsData) {
    const std::string raw("\x00\x01\x02\xff", 4);
    ValueMap m = PropertyList::parseMap(plist(R"(<dict>
  <key>bytes</key><data>AAEC/w==</data>
  <key>text in data</key><data>aGVsbG8=</data>
  <key>bad&#1;key</key><integer>1</integer>
</dict>)"),
                                        "read");
    // Three entries show that the reader accepted the key with &#1;, a character the writer will
    // not write.
    ASSERT_EQ(m.size(), 3u);
    // The next four values each break a different rule: a lone byte E9 that is no UTF-8, the
    // control character 01, the non-character U+FFFF and an encoded surrogate, U+D800.
    m["not UTF-8"] = Value("caf\xE9");
    m["control"] = Value("a\x01b");
    m["non-character"] = Value("\xEF\xBF\xBF");
    m["surrogate"] = Value("\xED\xA0\x80");
    m["carriage return"] = Value("a\rb");
    m["bad\xFFkey"] = Value(2);
    m["bad\xC0\xAFkey"] = Value(3);  // an overlong "/"
    m["\xEF\xBF\xBEkey"] = Value(4);
    m["cr\xC3\xA8me"] = Value(
        "br\xC3\xBBl\xC3\xA9"
        "e");

    LogSink::instance().clear();
    const std::string text = PropertyList::serialize(m);
    // The four are the key read with character 1 and those with the byte FF, the overlong slash
    // and U+FFFE. Of 12 entries, 8 remain, as the size of `back` confirms.
    EXPECT_EQ(LogSink::instance().count("plist: key left out"), 4);
    // What XML forbids appears neither raw nor as a reference: all that is not
    // UTF-8 text went out as base64, and the one text beyond ASCII is the valid one.
    std::string rest = text;
    // With the two valid texts beyond ASCII cut out, whatever is left must be plain ASCII, so the
    // range check can be strict.
    for (const char* valid : {"cr\xC3\xA8me",
                              "br\xC3\xBBl\xC3\xA9"
                              "e"})
        rest.erase(rest.find(valid), strlen(valid));
    EXPECT_TRUE(std::all_of(rest.begin(), rest.end(), [](unsigned char c) {
        return c == '\t' || c == '\n' || (c >= 0x20 && c < 0x7F);
    })) << text;
    size_t reference = text.find("&#");
    EXPECT_EQ(text.substr(reference, 5), "&#13;");
    EXPECT_EQ(text.find("&#", reference + 1), std::string::npos);
    EXPECT_NE(text.find("<key>bytes</key>\n\t<data>AAEC/w==</data>"), std::string::npos) << text;
    EXPECT_NE(text.find("<key>text in data</key>\n\t<data>aGVsbG8=</data>"), std::string::npos);
    EXPECT_NE(text.find("<string>a&#13;b</string>"), std::string::npos);

    ValueMap back = PropertyList::parseMap(text, "back");
    EXPECT_EQ(back.size(), 8u) << "the keys XML cannot hold are left out";
    EXPECT_EQ(valueAt(back, "bytes"), Value::data(raw));
    // The bytes are readable as "hello", yet the value stays data: the type follows the element it
    // was read from, not the content.
    EXPECT_EQ(valueAt(back, "text in data"), Value::data("hello"));
    // These went in as strings and come back as data with the same bytes, so `back` is not equal
    // to `m` here.
    for (const char* key : {"not UTF-8", "control", "non-character", "surrogate"})
        EXPECT_EQ(valueAt(back, key), Value::data(m[key].asString())) << key;
    EXPECT_EQ(valueAt(back, "carriage return"), Value("a\rb"));
    EXPECT_EQ(valueAt(back, "cr\xC3\xA8me"), m["cr\xC3\xA8me"]);
    // After that one change of type the output is stable: data is written as data again.
    EXPECT_EQ(PropertyList::serialize(back), text);
}

}  // namespace
}  // namespace engine
