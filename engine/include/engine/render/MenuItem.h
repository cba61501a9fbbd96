#pragma once
// A tappable item of a menu: enabled or not, selected while a finger is on it,
// and a callback run when it is activated. Cascades colour and opacity. The
// menu asks it whether a world point lies on it (its rect 0, 0, w, h in item
// space, edges included).

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref* sender)>;

    MenuItem();
    bool init() override;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Runs the callback, only when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool containsWorldPoint(const Vec2& worldPoint) const;

  private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
