#pragma once
// A picture button that takes touches only over the non-transparent pixels of
// its picture (and of any overlay pictures laid over it).

#include "engine/base/RefVector.h"
#include "widgets/MyButton.h"

class TranslantEventBtn : public MyButton {
  public:
    static TranslantEventBtn* create(const std::string& path);
    static TranslantEventBtn* createWithTex(engine::Texture* texture);
    static TranslantEventBtn* createWithSpriteFrame(engine::SpriteFrame* frame);

    /// The alpha (0 ... 255) of the picture's pixel at the point of the
    /// button's own space, rendered with the overlays.
    int getPixelAt(const engine::Vec2& point);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    /// Pictures laid over the button's own picture for the probe.
    engine::Vector<engine::Sprite*>& overlaySprites() { return m_overlaySprites; }

  private:
    engine::Vector<engine::Sprite*> m_overlaySprites;
};
