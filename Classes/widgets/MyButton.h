#pragma once
// A picture button: tinted with its down colour while pressed (and while the
// finger stays over it) and while disabled; white, the untinted picture,
// otherwise.

#include "engine/base/Color.h"
#include "widgets/EventSprite.h"

class MyButton : public EventSprite {
  public:
    static MyButton* create(const std::string& path);
    static MyButton* createWithTex(engine::Texture* texture);
    static MyButton* createWithNoCache(const std::string& path);

    void onExitTransitionDidStart() override;
    void setEnable(bool enabled) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancle(engine::Touch* touch, engine::Event* event) override;

    void setDownColor(const engine::Color3& color) { m_downColor = color; }
    const engine::Color3& getDownColor() const { return m_downColor; }

  protected:
    /// Sets the colour unless it is already that.
    void tint(const engine::Color3& color);

    engine::Color3 m_downColor = engine::Color3::GRAY;
};
