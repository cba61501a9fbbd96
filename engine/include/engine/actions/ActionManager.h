#pragma once
// Runs the actions of every node. An action's first step is in the next
// update, counting that tick's dt (nothing runs inside addAction); it starts
// (reads its start values) at that first step. It advances only while its
// target isRunning() and is not explicitly paused (pauseTarget); the two
// conditions are independent and the manager reads isRunning() itself, so
// entering and leaving the stage needs no call here. Targets are kept in the
// order of their first action, actions in run order.
//
// The target and the action are retained during each step, so a step may
// remove, clean up or free its own target, stop itself or every action of
// the target; an action removed during its own step finishes that step and
// is then stopped. The manager holds no lasting reference to targets: when a
// node is destroyed its actions (and pause mark) are dropped.

#include <cstddef>
#include <cstdint>

namespace engine {

class Action;
class Node;
class Ref;

class ActionManager {
  public:
    static ActionManager& instance();

    /// Refused with a log line when the action is already running (on any
    /// target) or either pointer is null.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t runningActionCount() const;

    /// Explicit pause; a resumed action goes on where it stopped. The mark
    /// stays until resumeTarget or the node's destruction.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);
    /// Tests only: drops every action and pause mark.
    void resetForTests();

  private:
    ActionManager();
    static void onRefDestroyed(Ref* r);
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
