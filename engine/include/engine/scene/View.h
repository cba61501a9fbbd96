#pragma once
// The headless stand-in for the GL view: a frame in device pixels and a
// design resolution fitted into it by the show-all policy (one uniform scale,
// the viewport centred with letterbox bars). Visible size = design size and
// visible origin = (0, 0) under this policy.

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {

class View : public Ref {
  public:
    enum class Policy { ShowAll };

    /// A view of the given name with no frame size yet.
    static View* create(const std::string& name);
    View() = default;

    const std::string& getViewName() const { return name_; }

    /// Device pixels; the host or the harness sets it.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }

    void setDesignResolution(float width, float height, Policy policy = Policy::ShowAll);
    bool hasDesignResolution() const { return designSize_.width > 0 && designSize_.height > 0; }
    /// The design size, or the frame size before one is set.
    Size getDesignResolutionSize() const { return hasDesignResolution() ? designSize_ : frameSize_; }
    Size getVisibleSize() const { return getDesignResolutionSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    /// Pixels per design point (1 before a design size is set).
    float getScale() const { return scale_; }
    /// The letterboxed area the design resolution fills, in frame pixels (y up).
    const Rect& getViewport() const { return viewport_; }
    /// A frame pixel (origin top-left, y down) in design points (y up).
    Vec2 frameToDesign(const Vec2& pixel) const;
    /// The inverse of frameToDesign.
    Vec2 designToFrame(const Vec2& point) const;

  private:
    void fit();

    std::string name_;
    Size frameSize_;
    Size designSize_;
    float scale_ = 1;
    Rect viewport_;
};

}  // namespace engine
