#pragma once
// A recorded sequence of compositor commands: quads, scissors and clip levels,
// replayed in order onto a render target. The node side visits its tree into
// a list and executes it; textures referenced by the quads must stay alive
// until then.

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Quad.h"

namespace engine {

class RenderTarget;

class DrawList {
  public:
    void quad(const Quad& q);
    void clear(const Color4& premultipliedColor);
    void pushScissor(const PixelRect& rect);
    void popScissor();
    void beginClip(float alphaThreshold, bool inverted);
    void beginClipContent();
    void endClip();

    void executeOn(RenderTarget& target) const;
    void reset() { commands_.clear(); }
    size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }

  private:
    enum class Kind { Quad, Clear, PushScissor, PopScissor, BeginClip, BeginClipContent, EndClip };
    struct Command {
        Kind kind;
        Quad quad;
        PixelRect rect;
        Color4 color;
        float threshold = 1;
        bool inverted = false;
    };
    std::vector<Command> commands_;
};

}  // namespace engine
