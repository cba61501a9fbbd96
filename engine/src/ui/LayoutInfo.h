#pragma once
// What a layout file says about a node beyond its properties: the id that
// binds timeline tracks, and the layout parameters the layout pass applies.
// Kept on the node as a component, so it lives and dies with it.

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace engine::ui {

class LayoutInfo : public Component {
  public:
    static constexpr const char* kName = "ui.layoutInfo";
    ENGINE_CREATE_FUNC(LayoutInfo)
    LayoutInfo() { setName(kName); }

    /// The node's info, or null.
    static LayoutInfo* of(const Node* node);
    /// The id of a node: the file's id, else its name.
    static std::string idOf(const Node* node);

    std::string id;
    // <percent>: fractions of the parent's content size.
    std::optional<float> percentX, percentY, percentWidth, percentHeight;
    // <pin>: distances of the bounding box edges from the parent's edges.
    std::optional<float> pinLeft, pinRight, pinBottom, pinTop;

    bool hasParameters() const {
        return percentX || percentY || percentWidth || percentHeight || pinLeft || pinRight || pinBottom ||
               pinTop;
    }
};

}  // namespace engine::ui
