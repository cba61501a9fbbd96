#pragma once
// What nodes draw through. The renderer keeps a stack of active targets, each
// with its mapping from world space (design points, y up) to the target's
// pixels; a node's draw() hands its quads over in node space together with its
// node-to-world transform. Drawing is immediate: when the outermost begin/end
// pair of a target closes, its pixels are complete. With no active target
// (headless ticks) every draw is ignored.

#include <optional>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Quad.h"

namespace engine {

class Node;
class PixelBuffer;
class RenderTarget;

class Renderer {
  public:
    /// The renderer the director and render textures share (main thread).
    static Renderer& instance();

    /// Main frame: (x, y) → (x·scale + offsetX, (designHeight − y)·scale + offsetY).
    static AffineTransform mainFrameMapping(float scale, float offsetX, float offsetY, float designHeight);
    /// Render texture of the given height: (x, y) → (x, height − y).
    static AffineTransform targetMapping(int height);

    /// Draws into target until the matching endTarget. Pairs nest.
    void beginTarget(RenderTarget& target, const AffineTransform& worldToPixel);
    /// The same, the target cleared to the colour first, unless its first
    /// draw covers every pixel opaquely (a screen's full-frame background):
    /// the fill would not be seen, and only the stencil is cleared.
    void beginTarget(RenderTarget& target, const AffineTransform& worldToPixel, const Color4& clear);
    void endTarget();
    /// Draws the node's subtree into the target (y up, no scale) from an
    /// identity parent: the node's own position, anchor, scale and rotation
    /// apply, its ancestors' do not. What a render texture's visit does.
    void visitInto(RenderTarget& target, Node& node);

    /// Closes every open target (the end of a tick); returns how many were open.
    int closeAllTargets();
    RenderTarget* currentTarget() const { return stack_.empty() ? nullptr : stack_.back().target; }
    /// World to pixels of the current target (identity when none).
    AffineTransform worldToPixel() const;

    /// One picture quad: rect in node space (y up) showing texRect of the
    /// texture (texels, top-left origin), with a premultiplied vertex colour.
    void drawTexture(const AffineTransform& nodeToWorld, const Rect& rect, const PixelBuffer& texture,
                     const Rect& texRect, TextureFilter filter, const Color4& vertexColor,
                     const BlendFunc& blend = BlendFunc::PREMULTIPLIED);
    /// One untextured rectangle in the premultiplied vertex colour.
    void drawRect(const AffineTransform& nodeToWorld, const Rect& rect, const Color4& vertexColor,
                  const BlendFunc& blend = BlendFunc::PREMULTIPLIED);
    /// A quad whose transform is node to world (mapped to the target here).
    void drawQuad(Quad quad);

    /// Scissor to the pixels whose centres lie inside the axis-aligned box of
    /// the rect (node space) in target pixels, within the enclosing scissor.
    void pushScissor(const AffineTransform& nodeToWorld, const Rect& rect);
    void popScissor();

    /// Clip levels of the current target (see RenderTarget).
    bool beginClip(float alphaThreshold, bool inverted);
    void beginClipContent();
    void endClip();

    /// Queued drawing runs now: drawing is immediate, so this does nothing.
    void flush() {}

    /// Quads handed to a target since the counter was last reset (statistics).
    int quadCount() const { return quads_; }
    void resetQuadCount() { quads_ = 0; }

  private:
    struct Active {
        RenderTarget* target;
        AffineTransform worldToPixel;
        std::optional<Color4> clear;  // not done yet: the first draw decides
    };
    /// The current target's clear done now, if it waits.
    void settleClear();
    std::vector<Active> stack_;
    int quads_ = 0;
};

}  // namespace engine
