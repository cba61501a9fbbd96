#pragma once
// A running root node on a manual clock: each tick runs the scheduler (and
// with it the action manager) and then drains the autorelease pool, as a
// frame does.

#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine::testing_support {

class Stage : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        ActionManager::instance().resetForTests();
        Scheduler::instance().resetForTests();
        LogSink::instance().clear();
        root = Node::create();
        root->retain();
        root->onEnter();
        AutoreleasePool::instance().drain();
    }

    void TearDown() override {
        root->onExit();
        root->cleanup();
        root->release();
        AutoreleasePool::instance().drain();
        ActionManager::instance().resetForTests();
        Scheduler::instance().resetForTests();
        AutoreleasePool::instance().drain();
    }

    /// A running child of the root.
    Node* addNode(Vec2 position = {}) {
        Node* n = Node::create();
        n->setPosition(position);
        root->addChild(n);
        return n;
    }

    void tick(float dt = kFrame) {
        Scheduler::instance().update(dt);
        AutoreleasePool::instance().drain();
    }

    void ticks(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) tick(dt);
    }

    Node* root = nullptr;
};

}  // namespace engine::testing_support
