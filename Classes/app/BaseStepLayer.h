#pragma once
// The layer every juice step derives from: a full-screen background picture
// decoded outside the texture cache, and the back key routed to onBack from
// the end of the enter transition to the start of the exit transition. By
// default onBack leaves the press to the handlers below (the hosting scene's).

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class BaseStepLayer : public engine::Layer {
  public:
    void onEnterTransitionDidFinish() override;
    /// Also drops every other listener registered for this layer itself.
    void onExitTransitionDidStart() override;

    /// False: the press is not consumed.
    virtual bool onBack();
    virtual void stepEnd() {}
    virtual void onResume() {}
    virtual void onPause() {}
    virtual void onDestroy() {}
    /// The picture as a 16-bit texture at the centre of the scene, z 0; false
    /// (nothing added) when it cannot be decoded.
    virtual bool initBgSprite(const std::string& path);

    engine::Sprite* getBgSprite() const { return m_bgSprite; }

  protected:
    BaseStepLayer() = default;

    engine::Sprite* m_bgSprite = nullptr;
};
