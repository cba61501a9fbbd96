#pragma once
// What a listener receives besides the payload: the listener's node and a
// way to stop the event from reaching further listeners.

namespace engine {

class Node;

class Event {
  public:
    enum class Type { Touch, Keyboard, Custom, Acceleration };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    Type getType() const { return type_; }
    /// No listener after the current one receives this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    /// The node of the listener being called, or null for a fixed-priority one.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

  private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

}  // namespace engine
