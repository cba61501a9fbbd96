#pragma once
// The juice recipe's scene flow: the current step scene, the prepared next
// one and, on request, the one left behind, each held (retained) while set.
// A step prepares its successor with setNextScene, which shows the current
// scene's next button; the button calls change, which replaces the scene,
// with a 1.0 s fade through white when asked. While a change runs further
// requests are refused with a log line.
//
// The change flag clears when the change completes, and also when the fade or
// the scene carrying the completion is torn down before that, so a change cut
// short never blocks later ones.

#include <functional>

#include "app/SingleTon.h"

namespace engine {
class Scene;
}

class BaseScene;

class GameControl : public SingleTon<GameControl> {
  public:
    ~GameControl();

    /// Holds `scene` as the next scene (releasing the one held before) and
    /// shows the current scene's next button. Refused (logged) for null, the
    /// current or the already prepared scene.
    void setNextScene(BaseScene* scene);
    /// Replaces the running scene with the prepared one, which becomes current;
    /// `keepPre` keeps the current scene to go back to.
    void change(bool keepPre, bool withTransition);
    /// Back to the kept previous scene.
    void gotoPreScene(bool withTransition);

    BaseScene* getCurentScene() const { return m_curentScene; }
    BaseScene* getNextScene() const { return m_nextScene; }
    BaseScene* getPreScene() const { return m_preScene; }
    bool isChanging() const { return m_changing; }

    /// Tests only: releases the held scenes and clears the flag.
    void resetForTests();

    static constexpr float kFadeSeconds = 1.0f;
    static constexpr const char* kChangeDoneKey = "GameControl.changeDone";

  private:
    friend class SingleTon<GameControl>;
    GameControl() = default;
    struct ChangeEnd;

    /// Starts a change; the task it returns ends that change when it runs or
    /// when it is dropped unrun, whichever comes first.
    std::function<void()> beginChange();
    static void endChange(unsigned changeId);
    /// Replaces the running scene with `scene`, through the fade or not; the
    /// change ends after the hand-over, or on the next frame without the fade.
    void runChange(BaseScene* scene, bool withTransition);

    BaseScene* m_curentScene = nullptr;
    BaseScene* m_preScene = nullptr;
    BaseScene* m_nextScene = nullptr;
    bool m_changing = false;
    unsigned m_changeId = 0;
};
