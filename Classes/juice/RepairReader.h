#pragma once
// The parts catalogue "plist/repairThing.plist": a dictionary keyed by the
// part kind in decimal, each holding the pictures, positions, sound and
// repaired-state pictures of that kind. Read once, on first use.
//
// The catalogue ships with the app. A missing kind or key is logged and read
// as empty, so a broken package shows fewer parts instead of ending the game.

#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/base/Vec2.h"
#include "juice/RepairTypes.h"

class RepairReader {
  public:
    static RepairReader* getInstance();

    /// Reads a catalogue anew, in place of the current one; false (logged)
    /// when it holds no dictionary.
    bool readFile(const std::string& file);

    std::vector<std::string> getThingPaths(thing_type type) const;
    std::vector<engine::Vec2> getThingPositions(thing_type type) const;
    std::vector<std::string> getEndFilePath(thing_type type) const;
    std::vector<engine::Vec2> getEndPositions(thing_type type) const;
    std::string getSoundPath(thing_type type) const;
    std::vector<std::string> getParticlePath(thing_type type) const;

    static constexpr const char* kCatalogue = "plist/repairThing.plist";

  private:
    RepairReader();
    /// The kind's key, or the null value (logged) when the kind or key is missing.
    engine::Value field(thing_type type, const char* key) const;
    /// A picture, sound or particle file the catalogue names; "" (logged) for a
    /// name that would reach out of the assets.
    std::string fileNamed(const engine::Value& name) const;
    /// The kind's list of file names.
    std::vector<std::string> texts(thing_type type, const char* key) const;
    std::vector<engine::Vec2> points(thing_type type, const char* key) const;

    engine::ValueMap m_root;
    std::string m_file;  // the catalogue read, named in refusals
};
