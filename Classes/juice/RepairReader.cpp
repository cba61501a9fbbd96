/*
 * Looks up one part kind's entry in a dictionary read from file and turns it into file names or
 * points. The getters go through field, by way of texts for name lists and points for coordinates,
 * so a missing entry comes out as an empty result.
 */
#include "juice/RepairReader.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "widgets/VelaHelper.h"

// The local static is built on the first call, and its constructor reads the catalogue then.
RepairReader* RepairReader::getInstance() {
    static RepairReader reader;
    return &reader;
}

RepairReader::RepairReader() {
    readFile(kCatalogue);
}

bool RepairReader::readFile(const std::string& file) {
    // Replaces the old contents even when the read fails, so after a false result the lookups find
    // nothing rather than older data.
    m_root = engine::FileUtils::getInstance().readValueMap(file);
    m_file = file;
    if (m_root.empty()) {
        engine::log("RepairReader: no parts in %s", file.c_str());
        return false;
    }
    return true;
}

engine::Value RepairReader::field(thing_type type, const char* key) const {
    // Sixteen bytes fit any 32-bit number: -2147483648 takes 11 characters and the terminator.
    char name[16];
    std::snprintf(name, sizeof name, "%d", int(type));
    auto kind = m_root.find(name);
    if (kind == m_root.end() || kind->second.getType() != engine::Value::Type::MAP) {
        engine::log("RepairReader: no part kind %s", name);
        return engine::Value();
    }
    const engine::ValueMap dict = kind->second.asValueMap();
    auto value = dict.find(key);
    if (value == dict.end()) {
        engine::log("RepairReader: part kind %s has no %s", name, key);
        return engine::Value();
    }
    return value->second;
}

std::string RepairReader::fileNamed(const engine::Value& name) const {
    return engine::FileUtils::getInstance().assetName(name.asString(), m_file);
}

std::vector<std::string> RepairReader::texts(thing_type type, const char* key) const {
    std::vector<std::string> result;
    engine::Value value = field(type, key);
    if (value.getType() != engine::Value::Type::VECTOR) {
        // field has already logged a null value, so this reports just an entry of the wrong type.
        if (!value.isNull()) engine::log("RepairReader: %s of kind %d is not a list", key, int(type));
        return result;
    }
    // A refused name stays in the list as an empty string, so the entries after it keep their
    // places.
    for (const engine::Value& entry : value.asValueVector()) result.push_back(fileNamed(entry));
    return result;
}

std::vector<engine::Vec2> RepairReader::points(thing_type type, const char* key) const {
    engine::Value value = field(type, key);
    if (value.isNull()) return {};
    // The catalogue stores all points of a key as one string.
    return VelaHelper::stringToPoints(value.asString());
}

std::vector<std::string> RepairReader::getThingPaths(thing_type type) const {
    return texts(type, "paths");
}
std::vector<engine::Vec2> RepairReader::getThingPositions(thing_type type) const {
    return points(type, "positions");
}
std::vector<std::string> RepairReader::getEndFilePath(thing_type type) const {
    return texts(type, "endFile");
}
std::vector<engine::Vec2> RepairReader::getEndPositions(thing_type type) const {
    return points(type, "endPositions");
}
std::string RepairReader::getSoundPath(thing_type type) const {
    engine::Value value = field(type, "musicPath");
    return value.isNull() ? std::string() : fileNamed(value);
}
std::vector<std::string> RepairReader::getParticlePath(thing_type type) const {
    return texts(type, "dragParticle");
}
