#pragma once
// Back-key dispatch: every release of the back key (Escape on the desktop)
// becomes the custom event "onBack", offered to the handlers registered for
// nodes on stage, the front-most node first, until one answers true.

#include <functional>

#include "engine/base/Ref.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class Node;
}  // namespace engine

class KeyBackEvent : public engine::Ref {
  public:
    /// True: the press is handled and no handler behind is asked.
    using Handler = std::function<bool()>;

    /// The one instance, made on first use and never destroyed. Quitting calls
    /// exit() from inside a back-key handler, that is from inside this
    /// object's own onKeyReleased; a static object would be destroyed there,
    /// under its own running dispatch. Like the engine's event dispatcher it
    /// registers with (also never destroyed), it simply outlives the exit.
    static KeyBackEvent* getInstance();

    /// Registers one handler for the node; the node's place in the scene
    /// decides its turn. A node may register several.
    void addBackEvent(const Handler& handler, engine::Node* node);
    /// Removes every event listener registered for the node with the event
    /// dispatcher (touch listeners included), not those of its children.
    void removeEvent(engine::Node* node);

    void onKeyReleased(int keyCode, engine::Event* event);

    /// True once a handler consumed the current press; reset at every release.
    static bool onBackFalag;

    static constexpr const char* kEventName = "onBack";

  private:
    KeyBackEvent();
    ~KeyBackEvent() override;

    engine::EventListenerKeyboard* m_keyListener = nullptr;
};
