#pragma once
// A test node that logs its lifecycle hooks as "<name>.<hook>" into a list,
// and a fixture that runs frames on fresh engine services.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine::test {

/// Logs every hook on entry, before the base runs, so a parent logs before its children.
template <class Base>
class RecorderOf : public Base {
  public:
    static RecorderOf* create(const std::string& name, std::vector<std::string>* log) {
        RecorderOf* r = createObject<RecorderOf>([](RecorderOf* o) { return o->init(); });
        r->setName(name);
        r->log_ = log;
        return r;
    }
    void onEnter() override {
        add("enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        add("finish");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        add("exitStart");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        add("exit");
        Base::onExit();
    }
    void cleanup() override {
        add("cleanup");
        Base::cleanup();
    }
    ~RecorderOf() override {
        if (log_) log_->push_back(this->getName() + ".destroyed");
    }

    /// Runs right after a hook is logged (before the base hook), when set.
    std::function<void(const std::string& hook)> then;

  private:
    void add(const char* hook) {
        log_->push_back(this->getName() + "." + hook);
        if (then) then(hook);
    }
    std::vector<std::string>* log_ = nullptr;
};

using Recorder = RecorderOf<Node>;
using RecorderScene = RecorderOf<Scene>;
using HookLog = std::vector<std::string>;

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override { resetServices(); }
    void TearDown() override { resetServices(); }
    void frame(float dt = 1.0f / 60) { director.mainLoop(dt); }
    RecorderScene* scene(const std::string& name) { return RecorderScene::create(name, &log); }
    /// The hooks logged since the last call.
    HookLog take() {
        HookLog out;
        out.swap(log);
        return out;
    }

    Director& director = Director::instance();
    HookLog log;

  private:
    static void resetServices() {
        Director::instance().resetForTests();
        Scheduler::instance().resetForTests();
        ActionManager::instance().resetForTests();
        EventDispatcher::instance().resetForTests();
        EventDispatcher::instance().setEnabled(true);
        AutoreleasePool::instance().drain();
    }
};

}  // namespace engine::test
