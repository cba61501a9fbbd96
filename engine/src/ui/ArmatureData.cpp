/*
 * Loads armature descriptions from files into one registry for the whole process, where find()
 * looks them up by name. addFile() validates a file through readArmature() and readAnimation()
 * into a local map, and moves the result into the registry once every entry has passed.
 */
#include "engine/ui/ArmatureData.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine::ui {
namespace {

std::map<std::string, ArmatureData::Armature>& registry() {
    // Allocated and not destroyed, so it can still be used while other statics are being torn down
    // at exit.
    static auto* all = new std::map<std::string, ArmatureData::Armature>;
    return *all;
}

// A frame whose picture name is refused (out of the assets) is left out.
bool readAnimation(const Value& v, const std::string& file, ArmatureData::Animation& out) {
    if (v.getType() != Value::Type::MAP) return false;
    const ValueMap& m = v.asValueMap();
    const Value& frames = valueAt(m, "frames");
    const Value& delay = valueAt(m, "delay");
    if (frames.getType() != Value::Type::VECTOR || frames.asValueVector().empty() || delay.isNull())
        return false;
    for (const Value& f : frames.asValueVector()) {
        if (f.getType() != Value::Type::STRING || f.asString().empty()) return false;
        std::string picture = FileUtils::getInstance().assetName(f.asString(), file);
        if (!picture.empty()) out.frames.push_back(std::move(picture));
    }
    // Some pictures may be left out, but an animation that lost them all is invalid.
    if (out.frames.empty()) return false;
    out.delay = delay.asDouble();
    out.loop = valueAt(m, "loop").asBool();
    return out.delay > 0;
}

bool readArmature(const Value& v, const std::string& file, ArmatureData::Armature& out) {
    const Value& animations =
        v.getType() == Value::Type::MAP ? valueAt(v.asValueMap(), "animations") : Value::Null;
    if (animations.getType() != Value::Type::MAP || animations.asValueMap().empty()) return false;
    // One bad animation fails its armature, and through addFile() the whole file.
    for (const auto& [name, a] : animations.asValueMap())
        if (!readAnimation(a, file, out.animations[name])) return false;
    return true;
}

}  // namespace

bool ArmatureData::addFile(const std::string& name) {
    if (FileUtils::getInstance().fullPathForFilename(name).empty()) {
        warn("ArmatureData: addFile failed: %s", name.c_str());
        return false;
    }
    ValueMap root = FileUtils::getInstance().readValueMap(name);
    const Value& armatures = valueAt(root, "armatures");
    std::map<std::string, Armature> read;
    bool ok = armatures.getType() == Value::Type::MAP && !armatures.asValueMap().empty();
    if (ok) {
        for (const auto& [armatureName, a] : armatures.asValueMap()) {
            if (!readArmature(a, name, read[armatureName])) {
                ok = false;
                break;
            }
        }
    }
    if (!ok) {
        warn("ArmatureData: addFile failed (invalid): %s", name.c_str());
        return false;
    }
    // A name already registered is overwritten in its existing map node, so a pointer from find()
    // stays valid but sees the new data.
    for (auto& [armatureName, a] : read) registry()[armatureName] = std::move(a);
    return true;
}

const ArmatureData::Armature* ArmatureData::find(const std::string& armatureName) {
    auto it = registry().find(armatureName);
    return it == registry().end() ? nullptr : &it->second;
}

void ArmatureData::clear() {
    // Ends the life of the entries: pointers returned earlier by find() must not be used after
    // this.
    registry().clear();
}

}  // namespace engine::ui
