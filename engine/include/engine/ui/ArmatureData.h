#pragma once
// The registry of armature descriptions: named armatures, each a set of named
// flip-book animations (picture names, seconds per frame, default loop).
//
// File format: an XML property list whose root dict holds "armatures" →
// armature name → dict with "animations" → animation name → dict {"frames":
// array of picture names, "delay": seconds per frame (> 0), "loop": bool}.
// A picture name that would reach out of the assets (absolute, "..") is
// refused and its frame left out.

#include <map>
#include <string>
#include <vector>

namespace engine::ui {

class ArmatureData {
  public:
    struct Animation {
        std::vector<std::string> frames;
        double delay = 0;
        bool loop = false;
    };
    struct Armature {
        std::map<std::string, Animation> animations;
    };

    /// Registers every armature of the file (replacing ones of the same name).
    /// A missing or invalid file registers nothing; false, logged.
    static bool addFile(const std::string& name);
    /// The registered armature, or null.
    static const Armature* find(const std::string& armatureName);
    /// Forgets everything (tests).
    static void clear();
};

}  // namespace engine::ui
