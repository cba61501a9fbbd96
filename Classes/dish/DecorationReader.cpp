/*
 * Answers questions about decoration categories from one plist, which is parsed into a value map
 * when the single instance is built. Each getter goes through find, directly for numbers or by way
 * of text and fileNamed for strings, and the pictures of items take a last step in which the index
 * is filled in. reload swaps the whole map, so later calls answer from the new file.
 */
#include "dish/DecorationReader.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "widgets/VelaHelper.h"

DecorationReader* DecorationReader::getInstance() {
    static DecorationReader instance;
    return &instance;
}

void DecorationReader::reload() {
    m_data = engine::FileUtils::getInstance().readValueMap(kFile);
}

// The result points into m_data, so it must not be kept across a reload. The type test comes
// before asValueMap because an entry that is no map has no fields; such an entry ends in the same
// log line as a missing category or key.
const engine::Value* DecorationReader::find(const std::string& category, const char* key) const {
    const auto entry = m_data.find(category);
    if (entry != m_data.end() && entry->second.getType() == engine::Value::Type::MAP) {
        const engine::ValueMap& fields = entry->second.asValueMap();
        if (const auto field = fields.find(key); field != fields.end()) return &field->second;
    }
    engine::log("DecorationReader: no \"%s\" for the category \"%s\"", key, category.c_str());
    return nullptr;
}

std::string DecorationReader::text(const std::string& category, const char* key) const {
    const engine::Value* value = find(category, key);
    return value ? value->asString() : std::string();
}

std::string DecorationReader::fileNamed(const std::string& category, const char* key) const {
    return engine::FileUtils::getInstance().assetName(text(category, key), kFile);
}

std::string DecorationReader::formatIndex(const std::string& path, int index) {
    const size_t at = path.find("%d");
    // The marker is two characters long, hence at + 2: "dec_%d_%d.png" with index 3 gives
    // "dec_3_%d.png".
    if (at == std::string::npos) return path;
    return path.substr(0, at) + std::to_string(index) + path.substr(at + 2);
}

std::vector<std::string> DecorationReader::itemPaths(const std::string& category, const char* key) const {
    const engine::Value* end = find(category, "endIndex");
    const std::string path = fileNamed(category, key);
    std::vector<std::string> paths;
    if (!end || path.empty()) return paths;
    // endIndex is inclusive: 4 gives five paths, 0 gives one and a negative value gives none. A
    // path without "%d" is repeated unchanged for each index.
    for (int i = 0; i <= end->asInt(); ++i) paths.push_back(formatIndex(path, i));
    return paths;
}

std::vector<std::string> DecorationReader::getIconPath(const std::string& category) const {
    return itemPaths(category, "iconPath");
}

std::vector<std::string> DecorationReader::getDecPaths(const std::string& category) const {
    return itemPaths(category, "decPath");
}

std::string DecorationReader::getDecPath(const std::string& category, int index) const {
    const std::string path = fileNamed(category, "decPath");
    return path.empty() ? path : formatIndex(path, index);
}

std::string DecorationReader::getCategoryIcon(const std::string& category) const {
    return fileNamed(category, "categoryIcon");
}

std::string DecorationReader::getCategoryIcon_h(const std::string& category) const {
    return fileNamed(category, "categoryIcon_h");
}

int DecorationReader::getZorder(const std::string& category) const {
    const engine::Value* value = find(category, "zorder");
    return value ? value->asInt() : 0;
}

engine::Vec2 DecorationReader::getPosition(const std::string& category) const {
    return VelaHelper::stringToPoint(text(category, "position"), ",");
}
