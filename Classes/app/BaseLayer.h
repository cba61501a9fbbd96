#pragma once
// The layer of every full screen made from a layout file: the layout root
// stretched over the visible area at z 30 with its timeline attached; every
// layout button reports its tap to touchEnd, "btn_next" and "btn_back" first
// to nextClick and preClick. Buttons and the back key (respond) are wired when
// the transition into the scene has finished and unwired when the transition
// out starts; outside that window taps reach nobody. The screen is the
// listener of the dialogs it opens.

#include <string>

#include "app/onButtonClickListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Timeline;
}

class BaseLayer : public engine::Layer, public onButtonClickListener {
  public:
    ~BaseLayer() override;

    using engine::Layer::init;
    /// Loads the layout (none for an empty name). A layout that cannot be
    /// loaded leaves the screen without root, timeline and next button; the
    /// screen is still valid. False only when the layer itself fails.
    bool init(const std::string& layoutName);

    /// Also drops the textures nothing uses any more.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    /// The back-key handler: the press is consumed, nothing else happens.
    virtual bool respond();
    void onYesClickd(engine::Ref*) override {}
    void onNoClickd(engine::Ref*) override {}
    void onOKClickd(engine::Ref*) override {}
    /// Every tapped layout button.
    virtual void touchEnd(engine::ui::Widget* widget);
    virtual void nextClick();
    virtual void preClick();
    /// Gives every button of the subtree the tap listener touchBtn.
    virtual void addLis(engine::Node* node);
    /// Clears the touch listener of every widget of the subtree.
    void removeLis(engine::Node* node);
    void touchBtn(engine::Ref* sender, engine::ui::TouchPhase type);

    /// Plays "in" once, then loops "standby" (needs the next button and a timeline).
    void showNextBtn();
    /// Switches the pressed zoom of every button of the subtree.
    void setPressAction(engine::Node* node, bool enabled);

    engine::Node* getRoot() const { return m_root; }
    engine::ui::Timeline* getTimeline() const { return m_timeline; }
    engine::ui::Widget* getNextButton() const { return m_nextButton; }
    bool isTouchLocked() const { return m_touchLocked; }

    static constexpr int kRootZOrder = 30;

  protected:
    BaseLayer() = default;

    engine::ui::Widget* m_nextButton = nullptr;
    engine::Node* m_root = nullptr;
    bool m_touchLocked = true;
    engine::ui::Timeline* m_timeline = nullptr;
    std::string m_nextName = "btn_next";
    std::string m_backName = "btn_back";

  private:
    void playStandby();
};
