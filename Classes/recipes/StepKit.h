#pragma once
// Small building blocks the recipe steps share: draggable ingredients,
// slides, re-parenting that keeps a node alive, and the celebration bursts
// (plain pictures are PictureKit's). A picture that cannot be loaded gives a
// null node (logged by the engine); every helper here skips a null node.

#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine
namespace wbSprite {
class MoveSprite;
}
class onTouchListener;

class StepKit {
  public:
    /// A draggable picture (no limit, or `limit` when given) with its tag and owner.
    static wbSprite::MoveSprite* dragPicture(engine::Node* parent, const std::string& file, float x, float y,
                                             int z, int tag, onTouchListener* owner,
                                             const engine::Rect* limit = nullptr);
    /// Enabled, dragging and glide-back all off (inert) or all on (live).
    static void setInert(wbSprite::MoveSprite* sprite);
    static void setLive(wbSprite::MoveSprite* sprite);
    /// Moves the node by `delta` in `seconds`, then `then` when set.
    static void slide(engine::Node* node, const engine::Vec2& delta, float seconds,
                      const std::function<void()>& then = {});
    /// Takes the node from its parent into `parent` at z, kept alive meanwhile.
    static void moveInto(engine::Node* node, engine::Node* parent, int z);
    /// A particle system at the layout point, added to parent at z.
    static engine::ParticleSystem* particle(engine::Node* parent, const std::string& file, float x, float y,
                                            int z);
    /// "plist/successCherry.plist" then "plist/fruit1..4.plist" at (480, 200), z 10.
    static void celebrate(engine::Node* parent);
    /// The turn-the-device hint: shown, twice turned to -90 over 1.5 s, hidden.
    static void runTurnTip(engine::Sprite* tip);
    /// The layout point of the x, y pair through the screen fit.
    static engine::Vec2 placed(float x, float y);

    static constexpr float kSlideDistance = 1000;
};
