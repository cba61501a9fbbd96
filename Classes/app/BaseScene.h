#pragma once
// The scene of one juice step: the step layer at z 0 and, above it at z 20,
// an optional next and previous picture button. Both start hidden and
// disabled (the next one with a stand-in when its picture is lost: it is the
// only way on); the scene-flow controller shows the next button once the
// following step scene is prepared, and pressing it hides the button and asks
// the controller to change. A subclass sets the pictures and positions in
// initButton.

#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Scene.h"

namespace engine {
class Texture;
class Touch;
}  // namespace engine

class BaseStepLayer;
class EventSprite;
class MyButton;

class BaseScene : public engine::Scene {
  public:
    /// A scene holding `layer` (when not null) at z 0; null when init fails.
    static BaseScene* create(BaseStepLayer* layer);
    /// Logs "release scene".
    ~BaseScene() override;

    using engine::Scene::init;
    /// initButton, then the buttons whose pictures are set and load.
    bool init() override;

    /// Hides the button and changes to the prepared next scene with the fade.
    virtual void nextClick(EventSprite* sprite, int tag, engine::Touch* touch);
    /// Hides the button and goes back to the kept previous scene with the fade.
    virtual void preClick(EventSprite* sprite, int tag, engine::Touch* touch);
    /// Visible, enabled and swallowing, or hidden and disabled; nothing without the button.
    virtual void showNextButton(bool show);
    virtual void showPreButton(bool show);
    /// Sets the pictures and positions of the buttons; empty here.
    virtual void initButton();

    MyButton* getNextButton() const { return m_nextButton; }
    MyButton* getPreButton() const { return m_preButton; }
    void setNextBtnPosition(const engine::Vec2& position);
    void setPreBtnPosition(const engine::Vec2& position);

    static constexpr int kButtonZOrder = 20;

    BaseScene() = default;

  protected:
    MyButton* m_nextButton = nullptr;
    MyButton* m_preButton = nullptr;
    engine::Vec2 m_nextBtnPos;
    engine::Vec2 m_preBtnPos;
    std::string m_nextBtnImage;
    std::string m_preBtnImage;

  private:
    /// The button of the picture at `position`, reporting to `onEnded`, hidden; null without a picture.
    MyButton* addButton(engine::Texture* picture, const engine::Vec2& position,
                        void (BaseScene::*onEnded)(EventSprite*, int, engine::Touch*));
    static void show(MyButton* button, bool show);
};
