// A touch press walking 500 scene-graph listeners in draw order: every
// listener declines, so each press computes the whole order and calls all.

#include <benchmark/benchmark.h>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

void TouchDispatchOverListeners(benchmark::State& state) {
    Harness h;
    Scene* scene = Scene::create();
    Director::instance().runScene(scene);
    h.step();
    const int count = static_cast<int>(state.range(0));
    // Ten layers of fifty nodes at mixed z, so the traversal meets both sides
    // of each parent.
    int calls = 0;
    for (int layer = 0; layer < count / 50; ++layer) {
        Node* parent = Node::create();
        scene->addChild(parent, layer % 3 - 1);
        for (int i = 0; i < 50; ++i) {
            Node* n = Node::create();
            parent->addChild(n, i % 5 - 2);
            auto* l = EventListenerTouchOneByOne::create();
            l->onTouchBegan = [&calls](Touch*, Event*) {
                ++calls;
                return false;
            };
            EventDispatcher::instance().addListener(l, n);
        }
    }
    h.step();
    EventDispatcher& dispatcher = EventDispatcher::instance();
    for (auto _ : state) {
        dispatcher.dispatchTouch(EventDispatcher::TouchPhase::Began, 0, {10, 10});
        dispatcher.dispatchTouch(EventDispatcher::TouchPhase::Ended, 0, {10, 10});
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(TouchDispatchOverListeners)->Arg(500);

}  // namespace
