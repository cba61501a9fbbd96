#pragma once
// Builds the broken parts of one kind from the parts catalogue, gives each
// its kind's repair action, and builds the pictures of a kind's repaired state.

#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "juice/RepairTypes.h"

namespace engine {
class Sprite;
}

class RepairThing;

class CreateRepairThing {
  public:
    /// Every part of the kind, placed, with its sound and kind; wire ends
    /// paired. Entries the catalogue cannot place or pair are logged.
    static engine::Vector<RepairThing*> create(thing_type type);
    /// One part of the picture with its kind's repair action; null when the
    /// picture cannot be loaded.
    static RepairThing* create(const std::string& path, thing_type type);
    /// The repaired-state pictures of the kind, placed at their end positions.
    static engine::Vector<engine::Sprite*> createEnds(thing_type type);
    static bool hasType(const std::vector<thing_type>& types, thing_type type);
    /// The fruit catalogue's numbers as kinds; numbers outside 0 … 7 dropped (logged).
    static std::vector<thing_type> toTypes(const std::vector<int>& numbers);

    static constexpr int kPromptTag = 9875;
    static constexpr int kSwitchPromptTag = 5412;
};
