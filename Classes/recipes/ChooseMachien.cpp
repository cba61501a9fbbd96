/*
 * Builds the tool pop-up and turns a tap into a tool number. init gives each button the tag
 * kFirstToolTag plus its number and onBtnClicked subtracts it again, so the tag is the link
 * between button and tool. The touch guard made in init keeps a reference of its own until the
 * destructor removes it from the dispatcher.
 */
#include "recipes/ChooseMachien.h"

#include "app/AudioUtil.h"
#include "app/PictureKit.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "recipes/StepKit.h"

ChooseMachien::~ChooseMachien() {
    // init can fail before the guard is made; then there is nothing to give back.
    if (!m_touchGuard) return;
    engine::EventDispatcher::instance().removeListener(m_touchGuard);
    m_touchGuard->release();
}

bool ChooseMachien::init() {
    const engine::Size window = engine::Director::instance().getWindowSize();
    if (!engine::ColorLayer::init(engine::Color4(0, 0, 0, 125), window.width, window.height)) return false;
    PictureKit::picture(this, "eggs/choose/choose-a-tool.png", 480, 600, 2);
    const struct {
        const char* picture;
        const char* sparkles;
    } tools[3] = {{"eggs/choose/whisk-.png", nullptr},
                  {"eggs/choose/red--hand--mixer.png", "plist/starExplosionOnStarsPopUp.plist"},
                  {"eggs/choose/blue--hand--mixer.png", "plist/bluestar.plist"}};
    for (int i = 0; i < 3; ++i) {
        // The columns stand at x 200, 500 and 800. A button that cannot be created leaves its slot
        // null, and the other tools keep their numbers.
        const float x = 200 + 300 * i;
        PictureKit::picture(this, "eggs/choose/btn.png", x, 300, 1);
        if (engine::ui::Button* button = engine::ui::Button::create(tools[i].picture)) {
            button->setPosition(StepKit::placed(x, 300));
            button->setTouchEnabled(true);
            button->setTouchCallback(
                [this](engine::Ref* sender, engine::ui::TouchPhase type) { onBtnClicked(sender, type); });
            addChild(button, 3, kFirstToolTag + i);
            m_toolButtons[i] = button;
        }
        if (tools[i].sparkles) StepKit::particle(this, tools[i].sparkles, x, 300, 2);
    }
    auto* guard = engine::EventListenerTouchOneByOne::create();
    // Claiming and swallowing each touch keeps taps from reaching the screen underneath.
    guard->setSwallowTouches(true);
    guard->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    guard->retain();
    m_touchGuard = guard;
    engine::EventDispatcher::instance().addListener(guard, this);
    return true;
}

void ChooseMachien::onBtnClicked(engine::Ref* sender, engine::ui::TouchPhase type) {
    if (type != engine::ui::TouchPhase::ENDED) return;
    const engine::Node* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // Tag 102 gives tool 2.
    const int tool = button->getTag() - kFirstToolTag;
    AudioUtil::getInstance()->playEffect("select.mp3", false);
    // The callback is copied: it may replace this pop-up's own.
    if (std::function<void(int)> callback = m_clickedCallback) callback(tool);
    // Comes last, since removal may destroy this pop-up; no member may be used after it.
    removeFromParent();
}
