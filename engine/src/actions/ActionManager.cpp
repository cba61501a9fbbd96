// Placeholder bodies; the real action manager replaces this file.
#include "engine/actions/ActionManager.h"

namespace engine {
struct ActionManager::Impl {};
ActionManager::ActionManager() : impl_(new Impl) {}
ActionManager& ActionManager::instance() { static auto* m = new ActionManager; return *m; }
void ActionManager::addAction(Action*, Node*) {}
void ActionManager::removeAction(Action*) {}
void ActionManager::removeActionByTag(int, Node*) {}
void ActionManager::removeAllActionsByTag(int, Node*) {}
void ActionManager::removeAllActionsFromTarget(Node*) {}
Action* ActionManager::getActionByTag(int, const Node*) const { return nullptr; }
size_t ActionManager::getNumberOfRunningActionsInTarget(const Node*) const { return 0; }
size_t ActionManager::runningActionCount() const { return 0; }
void ActionManager::pauseTarget(Node*) {}
void ActionManager::resumeTarget(Node*) {}
bool ActionManager::isTargetPaused(const Node*) const { return false; }
void ActionManager::update(float) {}
void ActionManager::resetForTests() {}
}  // namespace engine
