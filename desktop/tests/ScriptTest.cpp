// Script lines: every command read into its step, and bad lines reported
// with their line number.

#include <gtest/gtest.h>

#include "Script.h"

using desktop::ScriptStep;
using Kind = desktop::ScriptStep::Kind;

// Feeds whole scripts to desktop::parseScript and checks the result it returns: ok, the error text
// and the list of steps. Good scripts must give one step per command, with the kind, numbers, line
// and text filled in. Bad ones must give an error that starts with the line number, and no steps.
// Which fingers are down carries over from line to line, so some lines are good or bad only
// because of those before them.
TEST(Script, GoodLinesBecomeSteps) {
    const auto parsed = desktop::parseScript(
        "# the main road by hand\n"
        "tap 100 200\n"
        "\n"
        "  drag 1.5 2 300 -4 0.5   # a short drag\n"
        "wait 2\r\n"
        "back\n"
        "tilt -0.8 1\n"
        "shot home_1.b-2\n");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // An assertion that ends the test, since the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(parsed.steps.size(), 6u);
    const ScriptStep& tap = parsed.steps[0];
    EXPECT_EQ(tap.kind, Kind::Tap);
    EXPECT_EQ(tap.from, engine::Vec2(100, 200));
    EXPECT_EQ(tap.line, 2);
    EXPECT_EQ(tap.text, "tap 100 200");
    const ScriptStep& drag = parsed.steps[1];
    EXPECT_EQ(drag.kind, Kind::Drag);
    EXPECT_EQ(drag.from, engine::Vec2(1.5f, 2));
    EXPECT_EQ(drag.to, engine::Vec2(300, -4));
    EXPECT_DOUBLE_EQ(drag.seconds, 0.5);
    EXPECT_EQ(drag.line, 4);
    // The kept text has lost its indent, the trailing comment and the spaces before it.
    EXPECT_EQ(drag.text, "drag 1.5 2 300 -4 0.5");
    EXPECT_EQ(parsed.steps[2].kind, Kind::Wait);
    // This line ends in a carriage return and a newline; the carriage return must not become part
    // of the number.
    EXPECT_DOUBLE_EQ(parsed.steps[2].seconds, 2);
    EXPECT_EQ(parsed.steps[3].kind, Kind::Back);
    EXPECT_EQ(parsed.steps[4].kind, Kind::Tilt);
    EXPECT_DOUBLE_EQ(parsed.steps[4].tiltX, -0.8);
    EXPECT_DOUBLE_EQ(parsed.steps[4].seconds, 1);
    EXPECT_EQ(parsed.steps[5].kind, Kind::Shot);
    EXPECT_EQ(parsed.steps[5].name, "home_1.b-2");

    // A script with nothing in it is good and simply has no steps.
    const auto empty = desktop::parseScript("");
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.steps.empty());
}

TEST(Script, BadLinesNameTheirLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Each error is the expected start of the message, so a row may leave out the tail: "down -1 1
    // 2" omits the ": use 0 to 9" that the row for finger 10 spells out.
    const Case cases[] = {
        {"jump 1 2", "line 1: unknown command \"jump\""},
        {"wait 1\nTAP 1 2", "line 2: unknown command \"TAP\""},
        {"tap 1", "line 1: tap takes X Y"},
        {"tap 1 2 3", "line 1: tap takes X Y"},
        {"drag 1 2 3 4", "line 1: drag takes X1 Y1 X2 Y2 SECONDS"},
        {"back now", "line 1: back takes nothing"},
        {"shot", "line 1: shot takes NAME"},
        {"tap one 2", "line 1: bad number \"one\""},
        {"tap 1 2x", "line 1: bad number \"2x\""},
        {"wait nan", "line 1: bad number \"nan\""},
        {"wait inf", "line 1: bad number \"inf\""},
        // Points are floats: a number past the float range would become infinite.
        {"drag 1.5 2e39 300 -4 5", "line 1: bad number \"2e39\""},
        {"tap 1 -1e300", "line 1: bad number \"-1e300\""},
        {"down 2 0 5e38", "line 1: bad number \"5e38\""},
        {"\n\nwait -1", "line 3: seconds must be 0 to 3600"},
        {"wait 3601", "line 1: seconds must be 0 to 3600"},
        {"tilt 0.5 -2", "line 1: seconds must be 0 to 3600"},
        {"shot ../escape", "line 1: bad shot name \"../escape\""},
        {"shot a/b", "line 1: bad shot name"},
        {"shot .hidden", "line 1: bad shot name"},
        {"shot " + std::string(65, 'a'), "line 1: bad shot name"},
        {"down 1 2", "line 1: down takes FINGER X Y"},
        {"cancel", "line 1: cancel takes FINGER"},
        {"down 10 1 2", "line 1: bad finger \"10\": use 0 to 9"},
        {"down -1 1 2", "line 1: bad finger \"-1\""},
        {"down 1.5 1 2", "line 1: bad finger \"1.5\""},
        {"move 1 1 2", "line 1: finger 1 is not down"},
        {"down 1 1 2\nup 1 1 2\nup 1 1 2", "line 3: finger 1 is not down"},
        {"down 1 1 2\ncancel 1\ncancel 1", "line 3: finger 1 is not down"},
        {"down 2 1 2\ndown 2 3 4", "line 2: finger 2 is already down"},
        {"down 0 1 2\ntap 5 5", "line 2: finger 0 is down: tap uses it"},
        {"down 0 1 2\ndrag 1 1 2 2 1", "line 2: finger 0 is down: drag uses it"},
    };
    for (const Case& c : cases) {
        const auto parsed = desktop::parseScript(c.text);
        EXPECT_FALSE(parsed.ok) << c.text;
        // One bad line discards the whole script: in "wait 1\nTAP 1 2" the first line is good, yet
        // no step is returned.
        EXPECT_TRUE(parsed.steps.empty());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.text << " gave: " << parsed.error;
    }
}

// A finger must be down before it moves, lifts or is cancelled, and must be released before it
// goes down again. Finger 0 is up by the time of the tap, which needs it free. Finger 4 may go
// down twice because the background line between the two releases it.
TEST(Script, FingerLinesNameTheirFinger) {
    const auto parsed = desktop::parseScript(
        "down 0 10 20\n"
        "down 1 30 40\n"
        "move 1 35 45\n"
        "up 0 12 22\n"
        "cancel 1\n"
        "tap 1 1\n"
        "down 4 1 1\n"
        "background\n"
        "foreground\n"
        "down 4 2 2\n");
    ASSERT_TRUE(parsed.ok) << parsed.error << " (the background cancels finger 4)";
    ASSERT_EQ(parsed.steps.size(), 10u);
    EXPECT_EQ(parsed.steps[7].kind, Kind::Background);
    EXPECT_EQ(parsed.steps[8].kind, Kind::Foreground);
    const Kind kinds[] = {Kind::Down, Kind::Down, Kind::Move, Kind::Up, Kind::Cancel, Kind::Tap};
    // The last entry is the tap, which names no finger in the script and is given finger 0.
    const int fingers[] = {0, 1, 1, 0, 1, 0};
    // Covers the first six steps; the background and foreground steps are checked above by index.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(parsed.steps[i].kind, kinds[i]) << i;
        EXPECT_EQ(parsed.steps[i].finger, fingers[i]) << i;
    }
    // Move and up carry their point in from, as down and tap do.
    EXPECT_EQ(parsed.steps[2].from, engine::Vec2(35, 45));
    EXPECT_EQ(parsed.steps[3].from, engine::Vec2(12, 22));
    EXPECT_TRUE(desktop::parseScript("down 3 1 1\n").ok) << "a finger may stay down at the end";
}

// Tries each spelling as the tilt value. A leading plus, leading zeros, and a point with digits on
// only one side are accepted. The row for "-0" holds whichever zero comes back, as the comparison
// treats both signs as equal.
TEST(Script, NumbersArePlainDecimals) {
    const std::pair<std::string, double> good[] = {
        {"12", 12}, {"-0.5", -0.5}, {"+3", 3}, {".5", 0.5}, {"5.", 5}, {"007", 7}, {"-0", 0},
    };
    for (const auto& [word, value] : good) {
        // The wait line comes first, so the tilt is steps[1]; the final 1 is its seconds.
        const auto parsed = desktop::parseScript("wait 1\ntilt " + word + " 1");
        ASSERT_TRUE(parsed.ok) << word << ": " << parsed.error;
        EXPECT_DOUBLE_EQ(parsed.steps[1].tiltX, value) << word;
    }
    // Hex, exponents, a decimal comma and stray signs or points are not numbers.
    const char* const bad[] = {"0x10", "0X1p3", "1e3", "2E-1", "1,5",   "+-1",
                               "--1",  "-",     ".",   "1..2", "1.2.3", "٣"};
    for (const char* word : bad) {
        // The last word is a digit outside ASCII, which must be refused and repeated unchanged in
        // the message.
        const auto parsed = desktop::parseScript(std::string("tilt ") + word + " 1");
        EXPECT_FALSE(parsed.ok) << word;
        EXPECT_EQ(parsed.error, "line 1: bad number \"" + std::string(word) + "\"") << word;
    }
    // Finger numbers refuse hex too, with their own message.
    EXPECT_EQ(desktop::parseScript("down 0x1 1 2").error, "line 1: bad finger \"0x1\": use 0 to 9");
}

TEST(Script, RepeatedTextIsCutShort) {
    // A bad word is repeated in its message, and each line in its progress
    // line, cut to a short excerpt that says how long it was.
    const std::string huge(100000, '7');
    // Each row reaches a different message: a bad number, an unknown command, a bad shot name and
    // a bad finger.
    const std::string cases[] = {
        "tap 1 " + huge + "x",
        huge,
        "shot " + huge,
        "down " + huge + " 1 2",
    };
    for (const std::string& text : cases) {
        const auto parsed = desktop::parseScript(text);
        EXPECT_FALSE(parsed.ok);
        EXPECT_LT(parsed.error.size(), 200u) << parsed.error.substr(0, 200);
        // The length follows the dots. The first word is 100001 characters with its x and the
        // others are 100000, so the shared digits "1000" fit both.
        EXPECT_NE(parsed.error.find("... (1000"), std::string::npos) << parsed.error.substr(0, 200);
    }
    // Terminal controls in a repeated word are shown, not sent.
    EXPECT_EQ(desktop::parseScript("tap \x1b[2J 1").error, "line 1: bad number \"?[2J\"");
    // Length alone is no error: 100000 zeros and a 2 still read as 2. Only the text kept for the
    // step is shortened, and it keeps the start of the line.
    const auto longLine = desktop::parseScript("tap 1 " + std::string(100000, '0') + "2");
    ASSERT_TRUE(longLine.ok) << longLine.error.substr(0, 200);
    EXPECT_DOUBLE_EQ(longLine.steps[0].from.y, 2);
    EXPECT_LT(longLine.steps[0].text.size(), 200u);
    EXPECT_EQ(longLine.steps[0].text.rfind("tap 1 000", 0), 0u);
}
