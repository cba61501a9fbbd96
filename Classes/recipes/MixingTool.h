#pragma once
// The stirring tool of the two batter steps: 0 the whisk, 1 the red hand
// mixer, 2 the blue hand mixer. It arrives from the right, is dragged inside
// its rectangle, shows its stirring picture from the first stir move on, and
// a hand mixer spins (two frames, 0.1 s each) while it is held.

#include <functional>

#include "engine/base/Rect.h"

namespace engine {
class Node;
}
namespace wbSprite {
class MoveSprite;
}
class onTouchListener;

class MixingTool {
  public:
    enum Kind { kWhisk = 0, kRedMixer = 1, kBlueMixer = 2 };

    /// The drag rectangle of the whisk: lower left (bowl x - 10, bowl y - 50),
    /// 100 x 140, from the bowl's real position.
    static engine::Rect whiskRect(float bowlX, float bowlY);
    /// The rectangle of the tool: a hand mixer's is the whisk's moved by (70, 150).
    static engine::Rect rectFor(int tool, const engine::Rect& whisk);
    /// A new inert tool inside `rect` at its start point right of the screen,
    /// glide-back off, sliding in by (-1000, 0) in 0.5 s; then `arrived`
    /// runs. Null when the picture is missing.
    static wbSprite::MoveSprite* bringIn(engine::Node* parent, int tool, const engine::Rect& rect, int z,
                                         int tag, onTouchListener* owner,
                                         const std::function<void()>& arrived);
    static void showStirring(wbSprite::MoveSprite* sprite, int tool);
    /// The end of stirring: the whisk rests again; a mixer stops spinning.
    static void showDone(wbSprite::MoveSprite* sprite, int tool);
    static void startSpin(wbSprite::MoveSprite* sprite, int tool);
    static void stopSpin(wbSprite::MoveSprite* sprite, int tool);

    /// The stir sound at the counted move: started at move 1, restarted at
    /// every 60th, stopped at every 120th (after the restart).
    static void stirSound(unsigned& soundId, int moves);

    static constexpr const char* kStirSound = "stir the batter.mp3";
    static constexpr int kMovesPerSound = 60;
    static constexpr int kMovesPerStage = 120;
    static constexpr int kSpinTag = 71;
    static constexpr int kSpinActionTag = 72;
};
