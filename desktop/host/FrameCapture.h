#pragma once
// The one seam between the host and the renderer: the running scene drawn
// into a straight-RGBA image of the frame size.
//
// Until the engine draws nodes itself, this draws a stand-in: the frame's
// letterbox bars, colour layers filled with their colour and every other
// visible node's box outlined, all through the view's fit.

namespace engine {
class Image;
class Scene;
}  // namespace engine

namespace desktop {

/// A new image (the caller owns its one reference) of width × height pixels;
/// null when the size is refused.
engine::Image* captureFrame(engine::Scene* running, int width, int height);

}  // namespace desktop
