/*
 * Parses the text of an input script into checked steps. parseScript cuts the text into lines and
 * words, parseLine turns the words of one line into a ScriptStep by way of kCommands, and
 * fitsFingers checks that step against the set of fingers held down by the lines before it. That
 * set lives through the whole parse, so the order of lines matters. The first bad line ends the
 * parse with its number and a reason, and no steps are returned.
 */
#include "Script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>

#include "engine/base/Log.h"

namespace desktop {
namespace {

// The longest wait or gesture a script may ask for (an hour of frames).
constexpr double kMaxSeconds = 3600;
// The most of a word or line that messages and progress lines repeat.
constexpr size_t kEchoedBytes = 40;
constexpr size_t kEchoedLineBytes = 120;

// A plain decimal: an optional sign, digits with at most one point ("12",
// "-0.5", ".5"); no hex, exponent, inf or nan, whatever the locale.
bool parseNumber(const std::string& word, double& out) {
    const char* begin = word.data();
    const char* end = begin + word.size();
    // Skips one sign only, so the loop refuses a second one: "+-5" fails on its '-'.
    const char* digits = begin != end && (*begin == '+' || *begin == '-') ? begin + 1 : begin;
    bool anyDigit = false;
    bool point = false;
    for (const char* c = digits; c != end; ++c) {
        if (*c >= '0' && *c <= '9')
            anyDigit = true;
        else if (*c == '.' && !point)
            point = true;
        else
            return false;
    }
    // Refuses the empty word, a lone sign and a lone point, which all pass the loop.
    if (!anyDigit) return false;
    // from_chars takes no '+'.
    auto [p, ec] = std::from_chars(*begin == '+' ? begin + 1 : begin, end, out, std::chars_format::fixed);
    // Within the float range: points are stored as floats.
    return ec == std::errc() && p == end && std::fabs(out) <= std::numeric_limits<float>::max();
}

// A word of the script as a message repeats it: quoted and cut short, one line.
std::string quoted(const std::string& word) {
    std::string text = engine::logExcerpt(word, kEchoedBytes);
    text.insert(text.begin(), '"');
    text.push_back('"');
    return text;
}

struct Command {
    const char* name;
    ScriptStep::Kind kind;
    const char* arguments;  // what the usage error names
    // Number of words after the command name. parseLine compares it before reading an argument, so
    // the indexing that follows relies on these counts being right.
    size_t count;
};

constexpr Command kCommands[] = {
    {"tap", ScriptStep::Kind::Tap, "X Y", 2},
    {"drag", ScriptStep::Kind::Drag, "X1 Y1 X2 Y2 SECONDS", 5},
    {"wait", ScriptStep::Kind::Wait, "SECONDS", 1},
    {"back", ScriptStep::Kind::Back, "nothing", 0},
    {"tilt", ScriptStep::Kind::Tilt, "X SECONDS", 2},
    {"shot", ScriptStep::Kind::Shot, "NAME", 1},
    {"down", ScriptStep::Kind::Down, "FINGER X Y", 3},
    {"move", ScriptStep::Kind::Move, "FINGER X Y", 3},
    {"up", ScriptStep::Kind::Up, "FINGER X Y", 3},
    {"cancel", ScriptStep::Kind::Cancel, "FINGER", 1},
    {"background", ScriptStep::Kind::Background, "nothing", 0},
    {"foreground", ScriptStep::Kind::Foreground, "nothing", 0},
};

bool isFingerLine(ScriptStep::Kind kind) {
    return kind == ScriptStep::Kind::Down || kind == ScriptStep::Kind::Move || kind == ScriptStep::Kind::Up ||
           kind == ScriptStep::Kind::Cancel;
}

// One line's step; false with the reason in `why`.
bool parseLine(const std::vector<std::string>& words, ScriptStep& step, std::string& why) {
    const Command* command = nullptr;
    for (const Command& c : kCommands)
        if (words[0] == c.name) command = &c;
    if (!command) {
        why = "unknown command " + quoted(words[0]);
        return false;
    }
    if (words.size() - 1 != command->count) {
        why = std::string(command->name) + " takes " + command->arguments;
        return false;
    }
    step.kind = command->kind;
    // The argument is a name and not a number, so this case returns before the number parsing
    // below.
    if (step.kind == ScriptStep::Kind::Shot) {
        step.name = words[1];
        if (!isShotName(step.name)) {
            why = "bad shot name " + quoted(step.name) + ": use letters, digits, '-', '_' and '.'";
            return false;
        }
        return true;
    }
    std::vector<double> n;
    if (isFingerLine(step.kind)) {
        double finger = 0;
        // Takes whole values in range only, checked before the cast to int: "0.0" is finger 0,
        // while "1.5" and "-1" are refused.
        if (!parseNumber(words[1], finger) || finger != std::floor(finger) || finger < 0 ||
            finger > kMaxFinger) {
            why = "bad finger " + quoted(words[1]) + ": use 0 to " + std::to_string(kMaxFinger);
            return false;
        }
        step.finger = int(finger);
    }
    for (size_t i = isFingerLine(step.kind) ? 2 : 1; i < words.size(); ++i) {
        double value = 0;
        if (!parseNumber(words[i], value)) {
            why = "bad number " + quoted(words[i]);
            return false;
        }
        n.push_back(value);
    }
    // The last number of drag, wait and tilt is a duration.
    if (step.kind == ScriptStep::Kind::Drag || step.kind == ScriptStep::Kind::Wait ||
        step.kind == ScriptStep::Kind::Tilt) {
        // The count check above means n is not empty here. For "drag 10 20 30 40 0.5" n holds five
        // numbers and the last, 0.5, is the duration.
        step.seconds = n.back();
        if (step.seconds < 0 || step.seconds > kMaxSeconds) {
            why = "seconds must be 0 to 3600";
            return false;
        }
    }
    switch (step.kind) {
        case ScriptStep::Kind::Tap:
        case ScriptStep::Kind::Down:
        case ScriptStep::Kind::Move:
        case ScriptStep::Kind::Up:
            step.from = {float(n[0]), float(n[1])};
            break;
        case ScriptStep::Kind::Drag:
            step.from = {float(n[0]), float(n[1])};
            step.to = {float(n[2]), float(n[3])};
            break;
        case ScriptStep::Kind::Tilt:
            step.tiltX = n[0];
            break;
        default:
            break;
    }
    return true;
}

// Whether the step fits the fingers down before it; then it updates them.
bool fitsFingers(const ScriptStep& step, std::set<int>& down, std::string& why) {
    const bool isDown = down.count(step.finger) > 0;
    switch (step.kind) {
        case ScriptStep::Kind::Tap:
        case ScriptStep::Kind::Drag:
            // Only finger 0 stands in the way: after "down 1 50 50" a tap passes, after "down 0 50
            // 50" it is refused. The set stays as it was.
            if (!down.count(0)) return true;
            why = "finger 0 is down: " + std::string(step.kind == ScriptStep::Kind::Tap ? "tap" : "drag") +
                  " uses it";
            return false;
        case ScriptStep::Kind::Down:
            if (!isDown) return down.insert(step.finger), true;
            why = "finger " + std::to_string(step.finger) + " is already down";
            return false;
        case ScriptStep::Kind::Move:
        case ScriptStep::Kind::Up:
        case ScriptStep::Kind::Cancel:
            if (isDown) {
                // A move keeps the finger down; up and cancel free it, so the same id may go down
                // again.
                if (step.kind != ScriptStep::Kind::Move) down.erase(step.finger);
                return true;
            }
            why = "finger " + std::to_string(step.finger) + " is not down";
            return false;
        // After this line, an "up 0" for a finger pressed earlier is refused until a new down.
        case ScriptStep::Kind::Background:
            down.clear();  // cancelled, as when the window loses focus
            return true;
        default:
            return true;
    }
}

}  // namespace

bool isShotName(const std::string& name) {
    // A leading '.' is refused, which rules out "." and ".."; '/' fails in the loop, so an
    // accepted name holds no path separator.
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

ParsedScript parseScript(const std::string& text) {
    ParsedScript parsed;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::set<int> fingersDown;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number matches the line in the text.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Cuts at the first '#' wherever it stands, even inside a word: "shot a#b" reads as "shot
        // a". With no '#', find gives npos and the whole line stays.
        const std::string code = line.substr(0, line.find('#'));
        std::istringstream in(code);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;
        ScriptStep step;
        std::string why;
        // parseLine must run first, as it fills the kind and finger that fitsFingers reads; when
        // it fails, fingersDown is not touched.
        if (!parseLine(words, step, why) || !fitsFingers(step, fingersDown, why)) {
            parsed.error = "line " + std::to_string(number) + ": " + why;
            parsed.steps.clear();
            return parsed;
        }
        step.line = number;
        // Rebuilt from the words, so comments and extra spaces are gone: "tap  10   20 # x" is
        // kept as "tap 10 20".
        std::string text = words[0];
        for (size_t i = 1; i < words.size(); ++i) text += " " + words[i];
        step.text = engine::logExcerpt(text, kEchoedLineBytes);
        parsed.steps.push_back(std::move(step));
    }
    parsed.ok = true;
    return parsed;
}

}  // namespace desktop
