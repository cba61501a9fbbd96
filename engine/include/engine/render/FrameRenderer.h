#pragma once
// The main frame: the running scene composited into a frame-sized target
// through the view's show-all fit (design points → frame pixels, letterbox
// bars black). Nothing is composited unless asked: renderFrame() does it now,
// and setRenderEveryFrame(true) makes the director do it after every frame
// (the window host). Frame statistics are never drawn here.

#include <memory>

#include "engine/base/AffineTransform.h"

namespace engine {

class Image;
class Node;
class RenderTarget;

class FrameRenderer {
  public:
    static FrameRenderer& instance();

    /// World (design points, y up) to the pixels of a frame `height` rows high
    /// under the director's view (no view: 1:1, y flipped).
    static AffineTransform frameMapping(int height);

    /// Composites `root` (any node, drawn with its ancestors' transform; null
    /// draws nothing) over opaque black into a new straight-RGBA image of
    /// width × height, rows top first. The caller owns the one reference (not
    /// autoreleased). Null, logged, when the size is refused.
    static Image* capture(Node* root, int width, int height);
    /// The same composite into a target the caller keeps (a window host
    /// reuses one from frame to frame): cleared to opaque black, then `root`.
    static void captureInto(Node* root, RenderTarget& target);

    /// Composites the running scene (a transition while one runs) into the
    /// main frame now, at the view's frame size. False, logged, without a view
    /// or with a refused size.
    bool renderFrame();
    /// A new straight image of the last main frame (the caller owns the one
    /// reference); null before the first renderFrame.
    Image* captureFrame() const;
    /// The last main frame, premultiplied (the window host presents it); null
    /// before the first renderFrame.
    const RenderTarget* frame() const { return frame_.get(); }

    /// On: the director's render hook composites every frame. Off (default,
    /// and after Director::resetForTests): ticks only update.
    void setRenderEveryFrame(bool on);

  private:
    FrameRenderer() = default;
    bool renderInto(RenderTarget& target, Node* root);

    std::unique_ptr<RenderTarget> frame_;
};

}  // namespace engine
