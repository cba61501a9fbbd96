#pragma once
// A pop-up offering three mixing tools (0 the whisk, 1 the red hand mixer,
// 2 the blue hand mixer) over a dimmed screen that takes every touch. A tap on
// a tool plays "select.mp3", reports the tool to the callback and closes the
// pop-up. The batter steps pick the whisk themselves and never show it.

#include <functional>

#include "engine/events/EventListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"

class ChooseMachien : public engine::ColorLayer {
  public:
    ENGINE_CREATE_FUNC(ChooseMachien)
    ChooseMachien() = default;
    ~ChooseMachien() override;

    using engine::ColorLayer::init;
    bool init() override;
    void setClickedCallback(const std::function<void(int tool)>& callback) { m_clickedCallback = callback; }
    void onBtnClicked(engine::Ref* sender, engine::ui::TouchPhase type);

    static constexpr int kFirstToolTag = 100;

  private:
    engine::ui::Widget* m_toolButtons[3] = {nullptr, nullptr, nullptr};
    std::function<void(int tool)> m_clickedCallback;
    engine::EventListener* m_touchGuard = nullptr;
};
