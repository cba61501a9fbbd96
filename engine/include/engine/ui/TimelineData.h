#pragma once
// The parsed content of a layout file's timeline: named frame ranges,
// property tracks with keyed values, and frame events. Shared, unchanging
// data; every Timeline built from it keeps its own play state.

#include <map>
#include <string>
#include <vector>

namespace engine::ui {

struct TimelineData {
    enum class Property { POSITION, SCALE, ROTATION, OPACITY, VISIBLE, COLOR, TEXTURE };
    enum class Ease { LINEAR, STEP, QUAD_IN, QUAD_OUT, QUAD_IN_OUT };

    struct Key {
        int frame = 0;
        /// Up to three numbers (x,y / sx,sy / angle / opacity / r,g,b; visible 1 or 0).
        float v[3] = {0, 0, 0};
        std::string text;  // texture keys
        Ease ease = Ease::LINEAR;
    };
    struct Track {
        std::string target;  // node id
        Property property = Property::POSITION;
        std::vector<Key> keys;  // sorted by frame
    };
    struct Range {
        int start = 0;
        int end = 0;
    };
    struct FrameEvent {
        int frame = 0;
        std::string name;
    };

    int duration = 0;
    float fps = 60;
    std::map<std::string, Range> animations;
    std::vector<Track> tracks;
    std::vector<FrameEvent> events;  // sorted by frame
};

}  // namespace engine::ui
