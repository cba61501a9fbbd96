/*
 * Builds the pop-up in init: the dimmed layer, a touch listener that swallows what reaches it,
 * then the panel with its buttons, which grows from nothing. The switches write straight into the
 * flags of the shared AudioUtil and show their state through the button highlight. Closing shrinks
 * the panel first; only then are the flags saved and the layer removed. The listener is held by a
 * reference of its own, given back in onExit or, failing that, in the destructor.
 */
#include "app/SettingLayer.h"

#include "app/AudioUtil.h"
#include "app/WBVisibleFit.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace ui = engine::ui;

SettingLayer::~SettingLayer() {
    // Covers a layer destroyed without having exited, for instance when init fails after the
    // listener was made; onExit clears the pointer, so the reference is not released twice.
    if (m_touchListener) m_touchListener->release();
}

bool SettingLayer::init() {
    const engine::Size window = engine::Director::instance().getWindowSize();
    if (!engine::ColorLayer::init(engine::Color4(0, 0, 0, kDimOpacity), window.width, window.height))
        return false;

    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (!listener) return false;
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return swallowSettingTouch(touch, event);
    };
    // Swallowing takes effect for touches that onTouchBegan claims, which is why
    // swallowSettingTouch returns true for every one.
    listener->setSwallowTouches(true);
    listener->retain();
    m_touchListener = listener;
    engine::EventDispatcher::instance().addListener(listener, this);

    m_panel = engine::Sprite::create(kPanel);
    if (!m_panel) return false;
    // The panel goes through the screen fit, while the buttons below use plain panel coordinates
    // because they are its children.
    visibleFit::WBVisibleFit::setPosition(m_panel, 480, 320);
    addChild(m_panel);

    // A missing close picture does not fail init: the panel then opens without that button.
    if (ui::Button* close = ui::Button::create(kClose)) {
        close->setPosition(535, 300);
        close->setTouchEnabled(true);
        close->setTouchCallback(
            [this](engine::Ref* sender, ui::TouchPhase type) { onCloseClicked(sender, type); });
        m_panel->addChild(close, 1);
    }
    AudioUtil* audio = AudioUtil::getInstance();
    m_musicButton = addSwitch(379, 162, audio->m_bgMusic, &SettingLayer::onMusicClicked);
    m_soundButton = addSwitch(379, 74, audio->m_effectMusic, &SettingLayer::onSoundClicked);

    m_panel->setScale(0);
    m_panel->runAction(engine::ScaleTo::create(kScaleSeconds, 1.0f));
    return true;
}

ui::Button* SettingLayer::addSwitch(float x, float y, bool on,
                                    void (SettingLayer::*handler)(engine::Ref*, ui::TouchPhase)) {
    // The off picture is the button's second, pressed look, so a switch that is off is drawn as
    // highlighted: on = false gives setHighlighted(true).
    ui::Button* button = ui::Button::create(kSwitchOn, kSwitchOff);
    if (!button) return nullptr;
    button->setPosition(x, y);
    button->setTouchEnabled(true);
    button->setTouchCallback(
        [this, handler](engine::Ref* sender, ui::TouchPhase type) { (this->*handler)(sender, type); });
    m_panel->addChild(button, 1);
    button->setHighlighted(!on);
    return button;
}

void SettingLayer::onExit() {
    if (m_touchListener) {
        // Removal comes before the release because the dispatcher call still needs the listener;
        // clearing the pointer tells the destructor that nothing is left to give back.
        engine::EventDispatcher::instance().removeListener(m_touchListener);
        m_touchListener->release();
        m_touchListener = nullptr;
    }
    engine::ColorLayer::onExit();
}

bool SettingLayer::swallowSettingTouch(engine::Touch*, engine::Event*) {
    return true;
}

void SettingLayer::onCloseClicked(engine::Ref*, ui::TouchPhase type) {
    // Further taps during the half second of shrinking are dropped, so saving and removal are
    // queued once.
    if (type != ui::TouchPhase::ENDED || m_closing) return;
    m_closing = true;
    m_panel->runAction(engine::Sequence::create(engine::ScaleTo::create(kScaleSeconds, 0.0f),
                                                engine::CallBack::create([this] { closeAndSaveAudio(); })));
}

void SettingLayer::closeAndSaveAudio() {
    // Saved before leaving the parent, since the removal may destroy this layer and nothing should
    // follow it.
    AudioUtil::getInstance()->saveAudioConfig();
    removeFromParent();
}

void SettingLayer::onMusicClicked(engine::Ref*, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED) return;
    AudioUtil* audio = AudioUtil::getInstance();
    audio->m_bgMusic = !audio->m_bgMusic;
    // Tests the flag after the flip: switching from off to on starts the track, from on to off
    // stops it.
    if (audio->m_bgMusic)
        audio->playBackGroundMusic(kMusic);
    else
        audio->stopBackGroundMusic();
    if (m_musicButton) m_musicButton->setHighlighted(!audio->m_bgMusic);
}

void SettingLayer::onSoundClicked(engine::Ref*, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED) return;
    AudioUtil* audio = AudioUtil::getInstance();
    // Only the flag changes here; unlike the music switch, nothing is started or stopped.
    audio->m_effectMusic = !audio->m_effectMusic;
    if (m_soundButton) m_soundButton->setHighlighted(!audio->m_effectMusic);
}
