// One action update over many running actions: each node runs an endless
// move-and-back sequence beside a rotation, the common shape of hint and
// idle animations.

#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace {

using namespace engine;

void ActionUpdateOverRunningActions(benchmark::State& state) {
    ActionManager& manager = ActionManager::instance();
    manager.resetForTests();
    Node* root = Node::create();
    root->retain();
    root->onEnter();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count / 2; ++i) {
        Node* n = Node::create();
        root->addChild(n);
        auto* there = MoveBy::create(0.8f, Vec2(40, 0));
        n->runAction(RepeatForever::create(Sequence::create(there, there->reverse())));
        n->runAction(RepeatForever::create(RotateBy::create(1.5f, 90)));
    }
    AutoreleasePool::instance().drain();
    manager.update(1.0f / 60);  // every action has started
    for (auto _ : state) manager.update(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(manager.runningActionCount()));
    root->onExit();
    root->cleanup();
    root->release();
    manager.resetForTests();
    AutoreleasePool::instance().drain();
}
BENCHMARK(ActionUpdateOverRunningActions)->Arg(1000);

}  // namespace
