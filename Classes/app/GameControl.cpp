#include "app/GameControl.h"

#include <memory>

#include "app/BaseScene.h"
#include "app/SceneChange.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {
// Cleared when the instance is destroyed at process exit, so a scene torn
// down after it does not reach into it.
bool s_controlAlive = true;

void releaseHeld(BaseScene*& scene) {
    if (scene) scene->release();
    scene = nullptr;
}
}  // namespace

// Ends its change when destroyed: the completion task holds it, so the change
// ends however that task goes.
struct GameControl::ChangeEnd {
    unsigned id = 0;
    ~ChangeEnd() { endChange(id); }
};

GameControl::~GameControl() {
    s_controlAlive = false;
}

void GameControl::setNextScene(BaseScene* scene) {
    if (!scene || scene == m_curentScene || scene == m_nextScene) {
        engine::log("pScene is null or curentScene or nextScene");
        return;
    }
    if (m_curentScene) m_curentScene->showNextButton(true);
    engine::assignRetained(m_nextScene, scene);
}

void GameControl::change(bool keepPre, bool withTransition) {
    if (m_changing) {
        engine::log("changing");
        return;
    }
    if (!m_nextScene || m_nextScene == m_curentScene) {
        engine::log("nextScene is null or curentScene");
        return;
    }
    if (keepPre) {
        engine::assignRetained(m_preScene, m_curentScene);
        m_nextScene->showPreButton(true);
    } else {
        releaseHeld(m_preScene);
    }
    BaseScene* next = m_nextScene;
    m_nextScene = nullptr;
    runChange(next, withTransition);
    // The running scene changes at the frame boundary; the director holds the
    // old one until then. The reference taken by setNextScene passes over.
    releaseHeld(m_curentScene);
    m_curentScene = next;
}

void GameControl::gotoPreScene(bool withTransition) {
    if (m_changing) {
        engine::log("changing");
        return;
    }
    if (m_curentScene) m_curentScene->showPreButton(false);
    if (!m_preScene || m_preScene == m_curentScene) {
        engine::log("preScene is null or curentScene");
        return;
    }
    BaseScene* previous = m_preScene;
    m_preScene = nullptr;
    releaseHeld(m_nextScene);
    runChange(previous, withTransition);
    releaseHeld(m_curentScene);
    m_curentScene = previous;
}

void GameControl::resetForTests() {
    releaseHeld(m_curentScene);
    releaseHeld(m_preScene);
    releaseHeld(m_nextScene);
    m_changing = false;
    ++m_changeId;
}

std::function<void()> GameControl::beginChange() {
    m_changing = true;
    auto end = std::make_shared<ChangeEnd>();
    end->id = ++m_changeId;
    return [end] { endChange(end->id); };
}

void GameControl::endChange(unsigned changeId) {
    if (!s_controlAlive) return;
    GameControl* control = getInstance();
    if (control->m_changeId == changeId) control->m_changing = false;
}

void GameControl::runChange(BaseScene* scene, bool withTransition) {
    std::function<void()> done = beginChange();
    SceneChange* fade =
        withTransition ? SceneChange::create(kFadeSeconds, scene, engine::Color3::WHITE) : nullptr;
    if (withTransition && !fade) engine::log("GameControl: the fade could not be made, changing without it");
    if (fade) {
        fade->finishCallback = std::move(done);
        engine::Director::instance().replaceScene(fade);
    } else {
        engine::Director::instance().replaceScene(scene);
        // A timer of the controller's own, not an action on the scene: it
        // fires on the next frame even if the scene is replaced before it runs.
        engine::Scheduler::instance().schedule([done](float) { done(); }, static_cast<void*>(this), 0, 0, 0,
                                               false, kChangeDoneKey);
    }
}
