/*
 * Runs the change from one scene to another as a scene of its own, holding a reference to both.
 * The two are entered, drawn and exited along with it, and touch input is off meanwhile. finish()
 * schedules the swap, and handOver() gives the incoming scene to the Director. handedOver_ then
 * tells onExit() and cleanup() whether that scene lives on or must be torn down too.
 */
#include "engine/scene/Transition.h"

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
const char* const kSetNewSceneKey = "Transition::setNewScene";
}

Transition* Transition::create(float duration, Scene* inScene) {
    return createObject<Transition>([&](Transition* t) { return t->init(duration, inScene); });
}

Transition::~Transition() {
    if (_inScene) _inScene->release();
    if (_outScene) _outScene->release();
}

bool Transition::init(float duration, Scene* inScene) {
    if (!inScene) {
        warn("Transition: the in-scene is null");
        return false;
    }
    Scene* out = Director::instance().getRunningScene();
    // With nothing running yet, an empty scene stands in, so _outScene is non-null after a
    // successful init().
    if (!out) out = Scene::create();
    if (!out || out == inScene) {
        warn("Transition: the in-scene is the running scene");
        return false;
    }
    if (!Scene::init()) return false;
    _duration = duration;
    assignRetained(_inScene, inScene);
    assignRetained(_outScene, out);
    return true;
}

void Transition::onEnter() {
    Scene::onEnter();
    EventDispatcher::instance().setEnabled(false);
    _outScene->onExitTransitionDidStart();
    _inScene->onEnter();
}

void Transition::onExit() {
    Scene::onExit();
    EventDispatcher::instance().setEnabled(true);
    _outScene->onExit();
    // After a hand-over the incoming scene stays entered; otherwise the onEnter() it got from this
    // transition is undone here.
    if (handedOver_) {
        _inScene->onEnterTransitionDidFinish();
    } else {
        _inScene->onExitTransitionDidStart();
        _inScene->onExit();
    }
}

void Transition::cleanup() {
    Scene::cleanup();
    _outScene->cleanup();
    if (!handedOver_) _inScene->cleanup();
}

void Transition::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    _outScene->visit(renderer, parentToWorld);
    _inScene->visit(renderer, parentToWorld);
    Scene::visit(renderer, parentToWorld);
}

void Transition::hideOutShowIn() {
    _inScene->setVisible(true);
    _outScene->setVisible(false);
}

void Transition::resetScenesAfterTransition() {
    hideOutShowIn();
    for (Scene* s : {_inScene, _outScene}) {
        s->setPosition(Vec2::ZERO);
        s->setScale(1);
        s->setRotation(0);
    }
}

void Transition::finish() {
    resetScenesAfterTransition();
    schedule([this](float dt) { setNewScene(dt); }, kSetNewSceneKey, 0, 0, 0);
}

void Transition::setNewScene(float) {
    handOver();
}

void Transition::handOver() {
    unscheduleAllCallbacks();
    // Set before replaceScene(), so an onExit() or cleanup() reached through that call spares the
    // incoming scene.
    handedOver_ = true;
    Director::instance().replaceScene(_inScene);
    // Undoes the hiding done by hideOutShowIn(), in case the scene is shown again.
    _outScene->setVisible(true);
}

}  // namespace engine
