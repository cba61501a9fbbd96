#pragma once
// A panel: a widget of a given size that may clip its children (for drawing
// and for hits) and may show a background colour or picture stretched to its
// size. Not touch-enabled by default.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class ColorLayer;
}

namespace engine::ui {

class PictureSlot;

class Layout : public Widget {
  public:
    ENGINE_CREATE_FUNC(Layout)
    Layout();
    ~Layout() override;

    void setContentSize(const Size& s) override;
    /// Draws the children inside the clip rectangle while clipping is on.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    /// Children outside (0, 0, w, h) are neither drawn nor hit while on.
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }
    /// The clip rectangle in world space (the node's rect, transformed).
    Rect getClippingRect() const;

    /// A background colour (none by default); nullopt removes it.
    void setBackgroundColor(std::optional<Color3> color, uint8_t opacity = 255);
    /// A background picture stretched to the size; "" removes it. False when
    /// it cannot be loaded (logged).
    bool setBackgroundImage(const std::string& file);

  protected:
    virtual void layoutDecorations();

  private:
    bool clipping_ = false;
    ColorLayer* background_ = nullptr;
    std::unique_ptr<PictureSlot> backgroundImage_;
};

}  // namespace engine::ui
