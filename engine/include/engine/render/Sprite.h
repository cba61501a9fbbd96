#pragma once
// A node showing a region of a texture stretched over its content size, with
// colour, opacity and blend function. An empty sprite draws nothing.

#include <string>

#include "engine/base/Rect.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

class Sprite : public Node {
  public:
    /// No texture; the content size is settable.
    static Sprite* create();
    /// The whole picture through the texture cache; null when not loadable.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithFrame(SpriteFrame* frame);

    Sprite();
    ~Sprite() override;
    bool init() override;
    /// Anchor centred, texture and rect as given (null texture: empty).
    bool initWithTexture(Texture* texture, const Rect& rect);

    /// Shows the named picture: rect := whole picture, content size := its
    /// size. An unloadable file keeps the current picture (logged); false then.
    bool setTexture(const std::string& file);
    /// Keeps the current rect (the whole texture when the sprite had none).
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }

    /// The region shown (texels, top-left origin); content size := its size.
    /// Parts beyond the texture read the edge texels.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    /// Texture, rect and content size from the frame.
    void setFrame(SpriteFrame* frame);
    /// A new frame of the current texture and rect (null when empty).
    SpriteFrame* frame() const;

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    Texture* texture_ = nullptr;
    Rect rect_;
    BlendFunc blend_ = BlendFunc::PREMULTIPLIED;
};

}  // namespace engine
