#pragma once
// An off-screen target as a node: a premultiplied RGBA plane with its stencil,
// drawn into between begin() and end(), read back as an image or saved, and
// shown on stage through its sprite (a child, upright, anchor (0.5, 0.5) at
// the node's origin, live: always the current content, not in the cache).
//
//   rt->beginWithClear(0, 0, 0, 0);
//   node->visit(Renderer::instance(), AffineTransform::IDENTITY);  // or rt->render(node)
//   rt->end();
//   Image* picture = rt->readImage();  // caller releases
//
// Drawing is immediate: after end() the pixels are complete. A begin left
// open at the end of a frame is closed (logged).

#include <functional>
#include <string>

#include "engine/render/PixelFormat.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;
class Sprite;

class RenderTexture : public Node {
  public:
    /// Only recorded: clipping works in every target.
    enum class DepthStencil { NONE, D24S8 };
    enum class FileFormat { PNG, JPEG };

    /// Integer sides in 1 … 8192, transparent at first; null otherwise (logged).
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 DepthStencil depthStencil = DepthStencil::NONE);
    RenderTexture() = default;
    ~RenderTexture() override;
    // The plain node init stays reachable beside this one.
    using Node::init;
    bool init(int width, int height, PixelFormat format, DepthStencil depthStencil);

    /// Draws into this target until end(), keeping its content. Pairs nest.
    void begin();
    /// begin() after clearing colour and stencil to the straight colour (0 … 1).
    void beginWithClear(float r, float g, float b, float a);
    void end();
    /// Clears colour and stencil (straight colour, 0 … 1), whether begun or not.
    void clear(float r, float g, float b, float a);
    /// begin, the node's subtree from an identity parent, end.
    void render(Node* node);

    /// A new straight RGBA image of the content (rows top first unless
    /// asked otherwise); the caller owns the one reference. Null when empty.
    Image* readImage(bool topRowFirst = true) const;

    /// Told whether the file was written and its full path, before saveFile returns.
    using SaveCallback = std::function<void(bool ok, const std::string& fullPath)>;
    /// Writes the content into the writable folder under `name` (relative,
    /// without "..", its extension naming the format: ".png" or ".jpg"/".jpeg"),
    /// atomically; the texture cache forgets that file. False, logged, when
    /// refused or when writing fails.
    bool saveFile(const std::string& name, FileFormat format, bool withAlpha = true,
                  const SaveCallback& callback = nullptr);

    Sprite* sprite() const { return sprite_; }
    const RenderTarget& target() const { return target_; }
    PixelFormat pixelFormat() const { return format_; }
    DepthStencil depthStencil() const { return depthStencil_; }

  private:
    RenderTarget target_;
    Sprite* sprite_ = nullptr;  // also a child
    PixelFormat format_ = PixelFormat::RGBA8888;
    DepthStencil depthStencil_ = DepthStencil::NONE;
    int open_ = 0;  // begins not yet ended
};

}  // namespace engine
