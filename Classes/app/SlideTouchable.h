#pragma once
// A node with a touch listener of its own that can be taken out of the event
// dispatcher and put back. ActionHelper::show switches it off while the node
// slides in; the touchable picture widget implements it.

class SlideTouchable {
  public:
    /// Takes the listener out of the dispatcher (the node keeps it).
    virtual void removeListener() = 0;
    /// Puts the listener back with the node's scene-graph priority.
    virtual void reAddListner() = 0;

  protected:
    ~SlideTouchable() = default;
};
