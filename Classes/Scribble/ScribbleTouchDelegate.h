#pragma once
// Told by a ScribbleTouchNode after it has handled each touch phase; empty
// by default.

class ScribbleTouchNode;

class ScribbleTouchDelegate {
  public:
    virtual ~ScribbleTouchDelegate() = default;
    virtual void scribbleTouchBegan(ScribbleTouchNode*) {}
    virtual void scribbleTouchMoved(ScribbleTouchNode*) {}
    virtual void scribbleTouchEnded(ScribbleTouchNode*) {}
};
