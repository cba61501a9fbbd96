#pragma once
// A picture widget: its size is the picture's unless one is set, which
// stretches the picture. Not touch-enabled by default.

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class PictureSlot;

class ImageView : public Widget {
  public:
    ENGINE_CREATE_FUNC(ImageView)
    /// Null (logged) when the picture cannot be loaded.
    static ImageView* create(const std::string& file);
    ImageView();
    ~ImageView() override;

    /// False (logged) when the picture cannot be loaded; the view is then empty.
    bool loadTexture(const std::string& file);
    const std::string& getFile() const;
    void setContentSize(const Size& s) override;

  private:
    std::unique_ptr<PictureSlot> picture_;
    bool sizeSet_ = false;
};

}  // namespace engine::ui
