#pragma once
// Runs the actions of every node. An action's first step is in the next
// update, counting that tick's dt; it advances only while its target is
// running and not explicitly paused. Targets are kept in the order of their
// first action, actions in run order. The target and the action are retained
// during each step, so a step may remove or free its own target.

#include <cstddef>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager& instance();

    /// Refused with a log line when the action is already running.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t runningActionCount() const;

    /// Explicit pause; a resumed action goes on where it stopped.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);
    /// Tests only.
    void resetForTests();

private:
    ActionManager();
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
