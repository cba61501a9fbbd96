#pragma once
// Ready-made actions the recipe screens share: slide a node in from a screen
// edge and out beyond one, shake, wiggle, nudge, and the endless hand prompts.
// Edges are those of the view's visible rectangle; a node is just out of sight
// when its content rectangle (anchor taken into account, scale not) touches
// the edge from outside.

#include <functional>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace MyMoveSpace {
class MoveSprite;
}

class ActionHelper {
  public:
    enum ShowDirection { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };
    using Callback = std::function<void()>;

    /// The point beyond the edge, the other coordinate taken from `reference`.
    static engine::Vec2 pointBeyondEdge(const engine::Node* node, const engine::Vec2& reference,
                                        ShowDirection dir);
    /// Places the node just outside the edge, in line with `target`.
    static void setStartPostion(engine::Node* node, const engine::Vec2& target, ShowDirection dir);
    /// Slides the node in to `target` in 1.0 s (exponential ease-out); a
    /// SlideTouchable node takes no touch meanwhile. The callback, when set,
    /// runs after the listener is back.
    static void show(engine::Node* node, const engine::Vec2& target, ShowDirection dir,
                     const Callback& callback);
    /// `show` with a bouncing arrival.
    static void showBouce(engine::Node* node, const engine::Vec2& target, ShowDirection dir,
                          const Callback& callback);
    /// Slides the node out beyond the edge in 1.0 s (exponential ease-in),
    /// removes it from its parent, then calls the callback when set.
    static void hide(engine::Node* node, ShowDirection dir, const Callback& callback);

    /// Relative moves of amplitude d over 0.3 s, ending where they began.
    static engine::FiniteTimeAction* createShakeAction(float d);
    /// Forever: two wiggles to ±10 degrees, then 1.5 s rest (1.9 s a cycle).
    static engine::Action* createRotePrompt();
    /// Two wiggles to ±angle degrees (0.4 s).
    static engine::FiniteTimeAction* createRoteAction(float angle);
    /// Two diagonal nudges by (-7, -7) and back (1.0 s).
    static engine::FiniteTimeAction* createMovePrompt();
    /// Forever: at `start` and visible, move to `end` in `duration`, hide,
    /// rest 2.7 s.
    static void runMoveHideAction(engine::Node* node, const engine::Vec2& start, const engine::Vec2& end,
                                  float duration);
    /// Forever: visible, createMovePrompt, hide, rest 3.0 s. Null is ignored.
    static void runMoveHideAction2(engine::Node* node);

    /// Puts the new sprite in the old one's place (position, z, parent) and
    /// cross-fades over 0.5 s; then the old sprite goes and its texture leaves
    /// the texture cache.
    static bool changeFade(engine::Sprite* oldSprite, engine::Sprite* newSprite);
    /// The new sprite bounces in from the top onto the old one's position;
    /// then the old sprite goes and its texture leaves the texture cache.
    static bool changeBouce(engine::Sprite* oldSprite, engine::Sprite* newSprite);
    /// Both swaps return false and change nothing when refused (no old sprite
    /// with a parent, or a new sprite that has one).
    /// changeFade; when it was made, `current` is the new sprite.
    static void changeSpriteAction(engine::Sprite*& current, engine::Sprite* next);
    /// The same for draggable pictures.
    static void changeSpriteAction(MyMoveSpace::MoveSprite*& current, MyMoveSpace::MoveSprite* next);
    /// The same for draggable pictures.
    /// changeBouce; when it was made, `current` is the new sprite.
    static void changeSpriteBouce(engine::Sprite*& current, engine::Sprite* next);

    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.5f;

  private:
    static void slideIn(engine::Node* node, const engine::Vec2& target, ShowDirection dir,
                        const Callback& callback, bool bounce);
    static engine::FiniteTimeAction* wiggle(float angle);
    /// Adds the new sprite beside the old one (same parent and z); false when
    /// either is missing or the old one has no parent.
    static bool placeInstead(engine::Sprite* oldSprite, engine::Sprite* newSprite);
    static void dropTexture(engine::Sprite* sprite);
};
