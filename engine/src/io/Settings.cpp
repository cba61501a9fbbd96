/*
 * Holds the program's settings as a map in memory, backed by one property list file in the
 * writable directory. The first read or write of a key loads the file; setters change only the map
 * and mark it dirty, and flush writes it out when it is dirty. A file that does not parse to a
 * dict is renamed aside and the settings start empty. Nothing here locks, so callers must not use
 * the instance from several threads at once.
 */
#include "engine/io/Settings.h"

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace engine {

namespace {

/// The stored value as a number, when it is one (or numeric text).
bool numberOf(const Value& v, double& out) {
    switch (v.getType()) {
        case Value::Type::BOOLEAN:
        case Value::Type::INTEGER:
        case Value::Type::UNSIGNED:
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE:
            out = v.asDouble();
            return true;
        case Value::Type::STRING:
        case Value::Type::DATA:
            // Text counts as a number when parseRealPrefix accepts it, so a value stored as a
            // string can still answer getBool and getInt.
            return parseRealPrefix(v.asString(), out);
        default:
            return false;
    }
}

// Types taken over from the file. Other entries, such as nested dicts and arrays, never enter the
// map, so the next successful flush drops them from the file too.
bool isKept(const Value& v) {
    switch (v.getType()) {
        case Value::Type::BOOLEAN:
        case Value::Type::INTEGER:
        case Value::Type::DOUBLE:
        case Value::Type::STRING:
        case Value::Type::DATA:
            return true;
        default:
            return false;
    }
}

}  // namespace

Settings& Settings::getInstance() {
    // Allocated once and never deleted, so it stays usable while other static objects are being
    // destroyed.
    static Settings* instance = new Settings;
    return *instance;
}

std::string Settings::filePath() {
    return FileUtils::getInstance().writablePath() + kFileName;
}

void Settings::loadIfNeeded() {
    if (!loaded_) load();
}

void Settings::load() {
    // Set before anything can fail, so a missing or bad file is tried once and not again at each
    // access.
    loaded_ = true;
    dirty_ = false;
    values_.clear();
    FileUtils& files = FileUtils::getInstance();
    std::string path = filePath();
    if (!files.isFile(path)) return;

    std::vector<std::uint8_t> bytes = files.readData(path);
    Value root = PropertyList::parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
    // A failed parse gives null, so it takes this branch together with a root of another type.
    if (root.getType() != Value::Type::MAP) {
        warn("settings: load failed: %s", path.c_str());
        setAside(path);
        return;
    }
    for (const auto& [key, value] : root.asValueMap()) {
        if (isKept(value)) values_.emplace(key, value);
    }
}

std::string Settings::corruptCopyPath(int age) {
    std::string path = filePath() + ".corrupt";
    if (age > 0) path += '.' + std::to_string(age);
    return path;
}

void Settings::setAside(const std::string& path) {
    // The bad file is kept for inspection, out of the way of the next flush;
    // each earlier one moves one place older, over the oldest, which goes.
    FileUtils& files = FileUtils::getInstance();
    // Goes from the oldest place down so that no copy is overwritten before it has moved. With
    // three copies kept, ".corrupt.1" goes to ".corrupt.2", then ".corrupt" to ".corrupt.1", which
    // frees ".corrupt" for the new file.
    for (int age = kKeptCorruptCopies - 1; age > 0; --age) {
        const std::string younger = corruptCopyPath(age - 1);
        if (files.isFile(younger)) files.renameFile(younger, corruptCopyPath(age));
    }
    files.renameFile(path, corruptCopyPath(0));
}

// The pointer leads into values_ and must not be kept across a reload, which clears the map.
const Value* Settings::find(const std::string& key) {
    loadIfNeeded();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool Settings::getBool(const std::string& key, bool defaultValue) {
    const Value* v = find(key);
    double n;
    if (!v || !numberOf(*v, n)) return defaultValue;
    return n != 0;
}

int Settings::getInt(const std::string& key, int defaultValue) {
    const Value* v = find(key);
    double n;
    if (!v || !numberOf(*v, n)) return defaultValue;
    return Value(n).asInt();
}

void Settings::setBool(const std::string& key, bool value) {
    // Loading has to come first: a load triggered by a later read would clear the map and lose
    // this value.
    loadIfNeeded();
    values_[key] = Value(value);
    dirty_ = true;
}

void Settings::setInt(const std::string& key, int value) {
    loadIfNeeded();
    values_[key] = Value(value);
    dirty_ = true;
}

bool Settings::flush() {
    // With no changes pending the file is not touched. After a failed write dirty_ stays set, so
    // the next flush tries again.
    if (!dirty_) return true;
    if (!FileUtils::getInstance().writeValueMap(values_, filePath())) {
        warn("settings: flush failed: %s", filePath().c_str());
        return false;
    }
    dirty_ = false;
    return true;
}

void Settings::reloadFromDisk() {
    // Loads even when already loaded, which discards changes not yet flushed.
    load();
}

}  // namespace engine
