#pragma once
// A running scene on the harness and listeners that record their calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {

class EventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = Scene::create();
        Director::instance().runScene(scene);
        h.step();
    }

    EventDispatcher& dispatcher() { return EventDispatcher::instance(); }

    /// A node added to `parent` (the scene by default) at z.
    Node* addNode(const std::string& name, int z = 0, Node* parent = nullptr) {
        Node* n = Node::create();
        n->setName(name);
        (parent ? parent : scene)->addChild(n, z);
        return n;
    }

    /// A touch listener that logs "tag:phase" and claims when `claims` is true.
    EventListenerTouchOneByOne* recorder(const std::string& tag, bool claims = true, bool swallow = false) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, tag, claims](Touch* t, Event*) {
            calls.push_back(tag + ":began" + std::to_string(t->getID()));
            return claims;
        };
        l->onTouchMoved = [this, tag](Touch* t, Event*) {
            calls.push_back(tag + ":moved" + std::to_string(t->getID()));
        };
        l->onTouchEnded = [this, tag](Touch* t, Event*) {
            calls.push_back(tag + ":ended" + std::to_string(t->getID()));
        };
        l->onTouchCancelled = [this, tag](Touch* t, Event*) {
            calls.push_back(tag + ":cancelled" + std::to_string(t->getID()));
        };
        return l;
    }

    /// Calls recorded so far, then forgotten.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }

    using Calls = std::vector<std::string>;

    Harness h;
    Scene* scene = nullptr;
    Calls calls;
};

}  // namespace engine
