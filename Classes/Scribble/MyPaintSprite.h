#pragma once
// A painting node that tells how much of its target picture has been painted:
// painted canvas pixels over the target's pixels (both counted as food
// pixels are: alpha above 10, not pure black; each count starts at 1).

#include <string>

#include "Scribble/ScribbleNode.h"

namespace engine {
class Image;
class RenderTexture;
}  // namespace engine

class MyPaintSprite : public ScribbleNode {
  public:
    static MyPaintSprite* create(int width, int height);

    /// Counts the picture's pixels, then makes it the target.
    bool useTarget(const std::string& path) override;
    /// Painted pixels of the canvas / the target's pixels.
    float getPecent();
    /// 1 + the counted pixels; releases the image.
    static int calcute(engine::Image* image);
    engine::RenderTexture* getRender() const { return m_canvas; }
    int getTargetCount() const { return m_targetCount; }

  protected:
    int m_targetCount = 1;
};
