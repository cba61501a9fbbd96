#pragma once
// A window-sized black layer at opacity 125 that takes every touch reaching
// it, anywhere in the window, so nothing below reacts. It blocks from init
// until it leaves the scene; added again later it no longer blocks.

#include <functional>

#include "engine/scene/ColorLayer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class EventLayer : public engine::ColorLayer {
  public:
    ENGINE_CREATE_FUNC(EventLayer)
    ~EventLayer() override;

    using engine::ColorLayer::init;
    bool init() override;
    void onExit() override;

    /// Takes every touch.
    bool touchBegine(engine::Touch* touch, engine::Event* event);
    /// Reports the end of a taken touch with the layer's tag, when the callback is set.
    void touchEnd(engine::Touch* touch, engine::Event* event);
    void setTouchEnable(bool enabled);

    std::function<void(EventLayer* layer, int tag, engine::Touch* touch)> m_touchEndCallback;

    static constexpr uint8_t kDimOpacity = 125;

  private:
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
