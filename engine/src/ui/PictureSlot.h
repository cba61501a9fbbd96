#pragma once
// One picture a widget shows, as a child of the widget: loaded by file name,
// centred in a box and stretched to it, shown or hidden. The slot keeps its
// own reference to the picture node, so removing the widget's children
// cannot leave it dangling.

#include <string>

#include "engine/scene/Node.h"

namespace engine::ui {

class PictureSlot {
  public:
    /// The picture is added to owner at z (below the owner's content).
    PictureSlot(Node* owner, int z) : owner_(owner), z_(z) {}
    ~PictureSlot();
    PictureSlot(const PictureSlot&) = delete;
    PictureSlot& operator=(const PictureSlot&) = delete;

    /// Shows the named picture ("" clears). False when it cannot be loaded:
    /// logged, and the slot is left empty.
    bool load(const std::string& file);
    /// As load, but a named picture that cannot be loaded is replaced by the
    /// StandInPicture (logged); still false then, and file() is empty.
    bool loadOrStandIn(const std::string& file);
    const std::string& file() const { return file_; }
    bool empty() const { return picture_ == nullptr; }
    /// The picture's own size (zero when empty).
    Size naturalSize() const;
    /// Centres the picture in (0, 0, box) and stretches it to the box, times zoom.
    void fit(const Size& box, float zoom = 1);
    /// Scales the picture to zoom × its fitted scale in `seconds` (at once when 0).
    void zoomTo(float zoom, float seconds);
    void setShown(bool shown);
    Node* node() const { return picture_; }

    /// A node showing the named picture at its own size, or null (logged).
    static Node* createPicture(const std::string& file);

  private:
    void drop();
    void hold(Node* picture, bool shown);

    Node* owner_;
    int z_;
    std::string file_;
    Node* picture_ = nullptr;
    Size box_;
    Vec2 fitScale_{1, 1};
};

}  // namespace engine::ui
