#pragma once
// A test node that logs its lifecycle hooks as "<name>.<hook>" into a list.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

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

}  // namespace engine::test
