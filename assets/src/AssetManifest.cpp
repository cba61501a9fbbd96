/*
 * Turns the manifest text into a checked list of entries plus a name index. Text flows from load
 * to parse, which hands each line to parseLine; that splits it into words, reads the verb and
 * options, expands ranges and lists into separate entries, and passes each to addEntry, the one
 * place where entries are validated and stored. Lists defined by "let" are kept between lines, so
 * a list must be defined above the line that uses it. The first error stops the parse, and the
 * entries stored up to then remain.
 */
#include "assets/AssetManifest.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace assets {
namespace {

// The size test must come first: the subtraction is unsigned and would wrap for a tail longer than
// the string.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Words separated by blanks; a double-quoted stretch (quotes dropped) keeps its
// blanks, so `"baking powder0.png"` and `label="tap to eat"` are one word each.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A quote starts a word even if nothing follows, so "" yields an empty word instead of
            // vanishing.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return !quoted;
}

// The whole text must be one decimal number: from_chars stops at the first odd character, so
// comparing end refuses "12px". A minus sign is accepted, so callers check the sign themselves; a
// value too large for int fails.
bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "a<sep>b" into two integers.
bool parsePair(const std::string& text, char sep, int& a, int& b) {
    // Splits at the first separator, so "2-5" gives 2 and 5, while "-2-5" fails because its left
    // part is empty.
    size_t at = text.find(sep);
    return at != std::string::npos && parseInt(text.substr(0, at), a) && parseInt(text.substr(at + 1), b);
}

bool parseFill(const std::string& word, Fill& fill) {
    static const std::pair<const char*, Fill> names[] = {
        {"opaque", Fill::Opaque}, {"transparent", Fill::Transparent}, {"ellipse", Fill::Ellipse},
        {"disc", Fill::Ellipse},  {"rounded", Fill::Rounded},         {"bar", Fill::Bar},
        {"mask", Fill::Mask},     {"background", Fill::Background},   {"rim", Fill::Rim},
    };
    for (const auto& [name, value] : names) {
        if (word == name) {
            fill = value;
            return true;
        }
    }
    return false;
}

// Takes exactly "#" and six hex digits; "#ff8000" is read as 0xff8000 and gives 255, 128, 0. On
// failure the colour is left untouched.
bool parseColour(const std::string& word, engine::Color3& colour) {
    if (word.size() != 7 || word[0] != '#') return false;
    unsigned v = 0;
    auto [end, ec] = std::from_chars(word.data() + 1, word.data() + 7, v, 16);
    if (ec != std::errc() || end != word.data() + 7) return false;
    colour = {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    return true;
}

// A pleasant colour of its own for every label, so neighbours differ.
engine::Color3 colourFor(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    // Scales a hash byte into 90 to 240, so no channel is very dark or fully bright: 0 gives 90,
    // 128 gives 165, 255 gives 240. The hash depends on the text alone, so a label keeps its
    // colour from run to run.
    auto channel = [&](int shift) { return uint8_t(90 + ((h >> shift) & 0xff) * 150 / 255); };
    return {channel(0), channel(8), channel(16)};
}

std::string baseLabel(const std::string& name) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name. "juice/image/egg.png" becomes "egg".
    std::string base = name.substr(name.find_last_of('/') + 1);
    size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not expanded again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The first "${NAME}" in the text, or "".
std::string firstVariable(const std::string& text) {
    // The result keeps its "${" and "}" because lists_ is keyed in that form. A "${" that is never
    // closed counts as plain text.
    size_t at = text.find("${");
    if (at == std::string::npos) return "";
    size_t end = text.find('}', at);
    return end == std::string::npos ? "" : text.substr(at, end + 1 - at);
}

// Keeps names and paths below the asset root by refusing absolute paths and "." or ".." parts. The
// trailing slash needs its own test, since getline yields no empty last part for "a/"; the empty
// part in "a//b" is caught in the loop.
bool safeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

}  // namespace

bool ManifestEntry::isJpeg() const {
    return endsWith(path, ".jpg") || endsWith(path, ".jpeg");
}

std::string AssetManifest::defaultFolder(const std::string& name) {
    if (endsWith(name, ".png") || endsWith(name, ".jpg")) return "juice/image";
    if (endsWith(name, ".csb")) return "juice/studio";
    if (endsWith(name, ".mp3")) return "juice/sound";
    return "";
}

// If the file cannot be opened, this returns before parse, so entries from an earlier load stay in
// place.
bool AssetManifest::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

bool AssetManifest::parse(const std::string& text, std::string& error) {
    // Everything is reset so the object can be reused; pointers handed out by find before this are
    // no longer valid.
    entries_.clear();
    byName_.clear();
    paths_.clear();
    lists_.clear();
    std::stringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!parseLine(line, number, error)) {
            error = "manifest line " + std::to_string(number) + ": " + error;
            return false;
        }
    }
    // Aliases are checked after all lines are read, so an alias may stand above its target. The
    // target may not itself be an alias, which means one lookup of source reaches an entry that
    // has a file.
    for (const ManifestEntry& e : entries_) {
        if (e.kind == AssetKind::Alias && (!find(e.source) || find(e.source)->kind == AssetKind::Alias)) {
            error = "manifest line " + std::to_string(e.line) + ": alias of unknown entry " + e.source;
            return false;
        }
    }
    return true;
}

bool AssetManifest::parseLine(const std::string& line, int number, std::string& error) {
    std::vector<std::string> words;
    if (!splitWords(line, words)) {
        error = "unclosed quote";
        return false;
    }
    if (words.empty() || words[0][0] == '#') return true;

    const std::string& verb = words[0];
    if (verb == "let") {
        // Four words guarantee at least one list item. The expansion below relies on that: an
        // empty list would leave no entries, and expanded.front() would then be invalid.
        if (words.size() < 4 || words[2] != "=" || words[1].empty()) {
            error = "expected: let NAME = word...";
            return false;
        }
        // Stored with the braces to match what firstVariable returns. Defining a name again
        // replaces the list for the lines that follow.
        lists_["${" + words[1] + "}"] = std::vector<std::string>(words.begin() + 3, words.end());
        return true;
    }

    ManifestEntry entry;
    entry.line = number;
    bool explicitColour = false;
    size_t next = 2;  // first word after the name
    if (words.size() < 2) {
        error = "missing name";
        return false;
    }
    entry.name = words[1];
    if (verb == "picture") {
        entry.kind = AssetKind::Picture;
        if (words.size() < 4 || !parsePair(words[2], 'x', entry.width, entry.height) ||
            !parseFill(words[3], entry.fill)) {
            error = "expected: picture NAME WxH FILL [#rrggbb] [options]";
            return false;
        }
        next = 4;
        // A colour is recognised only directly after the fill; further on it would reach the
        // option loop and be refused for having no "=".
        if (next < words.size() && words[next][0] == '#') {
            if (!parseColour(words[next], entry.colour)) {
                error = "bad colour " + words[next];
                return false;
            }
            explicitColour = true;
            ++next;
        }
    } else if (verb == "sound") {
        entry.kind = AssetKind::Sound;
    } else if (verb == "particle") {
        entry.kind = AssetKind::Particle;
        if (words.size() < 3 || (words[2] != "burst" && words[2] != "continuous")) {
            error = "expected: particle NAME burst|continuous";
            return false;
        }
        entry.continuous = words[2] == "continuous";
        next = 3;
    } else if (verb == "copy" || verb == "alias") {
        entry.kind = verb == "copy" ? AssetKind::Copy : AssetKind::Alias;
        if (words.size() < 3) {
            error = "expected: " + verb + " NAME SOURCE";
            return false;
        }
        entry.source = words[2];
        next = 3;
    } else if (verb == "file") {
        entry.kind = AssetKind::File;
    } else {
        error = "unknown line kind " + verb;
        return false;
    }

    bool hasLabel = false;
    std::string folder;
    bool hasFolder = false;
    // An empty interval means no range was given. The range option insists on first <= last, so
    // last >= first later tells whether one was present, even for "0-0".
    int first = 0, last = -1;
    for (; next < words.size(); ++next) {
        const std::string& w = words[next];
        size_t eq = w.find('=');
        // Only the first "=" splits, so a label may contain more of them.
        std::string key = eq == std::string::npos ? w : w.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : w.substr(eq + 1);
        bool ok = eq != std::string::npos;
        if (!ok) {
        } else if (key == "in") {
            // "in=." selects the asset root itself; hasFolder separates this from no "in" at all,
            // where the default folder applies.
            folder = value == "." ? "" : value;
            hasFolder = true;
        } else if (key == "range") {
            ok = parsePair(value, '-', first, last) && first <= last;
        } else if (key == "label") {
            entry.label = value;
            hasLabel = true;
        } else if (key == "style") {
            ok = value == "tone" || value == "loop" || value == "music";
            entry.soundStyle = value == "loop"    ? SoundStyle::Loop
                               : value == "music" ? SoundStyle::Music
                                                  : SoundStyle::Tone;
        } else if (key == "margin") {
            ok = parseInt(value, entry.margin) && entry.margin >= 0;
        } else if (key == "window") {
            std::vector<int> v;
            std::stringstream parts(value);
            std::string part;
            int n = 0;
            while (std::getline(parts, part, ',') && parseInt(part, n)) v.push_back(n);
            ok = v.size() == 4;
            if (ok) entry.window = {v[0], v[1], v[2], v[3]};
        } else {
            ok = false;
        }
        if (!ok) {
            error = "bad option " + w;
            return false;
        }
    }
    // Both sides must agree: "%d" without a range would stay in the name, and a range without "%d"
    // would produce the same name repeatedly.
    if ((entry.name.find("%d") != std::string::npos) != (last >= first)) {
        error = "a name with %d needs range=A-B, and range=A-B needs %d";
        return false;
    }

    // Expand "%d" over the range and each "$LIST" over its words.
    std::vector<ManifestEntry> expanded{entry};
    if (last >= first) {
        expanded.clear();
        for (int i = first; i <= last; ++i) {
            ManifestEntry e = entry;
            // Only name and label are expanded; source stays as written, so each alias made from a
            // range points to the same target.
            replaceAll(e.name, "%d", std::to_string(i));
            replaceAll(e.label, "%d", std::to_string(i));
            expanded.push_back(e);
        }
    }
    // Each pass replaces one variable with every word of its list, multiplying the entries: a
    // range of 3 with lists of 2 and 4 words gives 24. The first entry can stand for the rest
    // because they share one pattern.
    for (std::string var = firstVariable(entry.name); !var.empty();
         var = firstVariable(expanded.front().name)) {
        auto list = lists_.find(var);
        if (list == lists_.end()) {
            error = "unknown list " + var;
            return false;
        }
        std::vector<ManifestEntry> out;
        for (const ManifestEntry& e : expanded) {
            for (const std::string& word : list->second) {
                ManifestEntry x = e;
                replaceAll(x.name, var, word);
                replaceAll(x.label, var, word);
                out.push_back(x);
            }
        }
        expanded = std::move(out);
    }

    for (ManifestEntry& e : expanded) {
        // Runs after expansion, so "egg%d.png" gets labels "egg1", "egg2" and so on. The label
        // must be settled before the colour, which is derived from it.
        if (!hasLabel) e.label = baseLabel(e.name);
        if (e.kind == AssetKind::Picture && !explicitColour) e.colour = colourFor(e.label);
        bool bare = e.name.find('/') == std::string::npos;
        // A name with a slash and no "in" already counts from the root. "egg1.png" goes to
        // "juice/image/egg1.png"; with "in=x" it goes to "x/egg1.png".
        std::string dir = hasFolder ? folder : (bare ? defaultFolder(e.name) : "");
        e.path = dir.empty() ? e.name : dir + "/" + e.name;
        if (!addEntry(std::move(e), error)) return false;
    }
    return true;
}

bool AssetManifest::addEntry(ManifestEntry entry, std::string& error) {
    if (!safeRelative(entry.name) || !safeRelative(entry.path)) {
        error = "bad name " + entry.name;
        return false;
    }
    if (entry.kind == AssetKind::Picture) {
        if (entry.width < 1 || entry.height < 1 || entry.width > 8192 || entry.height > 8192) {
            error = "bad size for " + entry.name;
            return false;
        }
        // JPEG has no alpha channel, so it is allowed only for fills that cover every pixel; a
        // background qualifies while it has no window.
        bool opaque = entry.fill == Fill::Opaque || (entry.fill == Fill::Background && entry.window.empty());
        if (entry.isJpeg() && !opaque) {
            error = "a JPEG cannot be transparent: " + entry.name;
            return false;
        }
        const PixelBox& w = entry.window;
        // A window may touch the picture's edges but not cross them. One with zero width or height
        // counts as absent and skips this check.
        if (!w.empty() && (entry.fill != Fill::Background || w.x < 0 || w.y < 0 ||
                           w.x + w.width > entry.width || w.y + w.height > entry.height)) {
            error = "window outside the picture or not on a background: " + entry.name;
            return false;
        }
        // Margins lie on both sides, so the default of 4 needs a picture at least 9 px wide and
        // high.
        if ((entry.fill == Fill::Bar || entry.fill == Fill::Mask || entry.fill == Fill::Rim) &&
            (2 * entry.margin >= entry.width || 2 * entry.margin >= entry.height)) {
            error = "margin leaves no interior: " + entry.name;
            return false;
        }
    }
    if (byName_.count(entry.name)) {
        error = "duplicate name " + entry.name;
        return false;
    }
    // The insert both tests and claims the path. Aliases write no file, so they claim none.
    if (entry.kind != AssetKind::Alias && !paths_.insert(entry.path).second) {
        error = "two entries write " + entry.path;
        return false;
    }
    // The size before push_back is the new entry's index. Indexes are stored because growing the
    // vector would invalidate pointers.
    byName_[entry.name] = entries_.size();
    entries_.push_back(std::move(entry));
    return true;
}

// The pointer leads into entries_ and is valid only until the next parse or load changes the list.
const ManifestEntry* AssetManifest::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

}  // namespace assets
