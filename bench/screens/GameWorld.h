#pragma once
// The game's own screens over the generated assets, on the manual clock, for
// the screen and window-frame benchmarks: the engine with the game's search
// paths and a writable folder of its own, as the game's tests set it up, and
// the player's moves that bring up each heavy screen.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/base/Size.h"
#include "engine/render/RenderTarget.h"
#include "engine/testing/Harness.h"

class AppDelegate;
class DecorationLayer;

namespace engine {
class Scene;
}

namespace benchgame {

class GameWorld {
  public:
    /// 1136×768 with the screen fit set by hand (the design area fills the
    /// frame). Launched: the game started on a view of the frame's size as
    /// the window host starts it, with its own screen fit and scale.
    explicit GameWorld(engine::Size frame = {1136, 768}, bool launched = false);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    /// Runs the scene (in place of the one running) and lets its entrance play out.
    void run(engine::Scene* scene);
    /// One frame of the running scene: its update, then its composite.
    void frame();
    /// One frame as the window draws it: update, composite, and the read into
    /// the window's texture buffer.
    void windowFrame();
    /// Chooses the tab, then the item of its strip, as a player would.
    void pick(int tab, int item);

    const engine::RenderTarget& target() const { return target_; }

    engine::Harness h;

  private:
    std::filesystem::path dir_;
    std::unique_ptr<AppDelegate> app_;
    engine::RenderTarget target_;
    std::vector<uint8_t> texture_;
};

/// The running decoration screen, or null.
DecorationLayer* decorationScreen();
/// Children of the running decoration screen's container (the dish's among them).
int containerChildren();
/// `picks` picks of the first items of the given tabs, round-robin.
void placePieces(GameWorld& world, std::initializer_list<int> tabs, int picks);

/// The pancake decoration screen with 30 pieces on the dish.
DecorationLayer* decoratedPancake(GameWorld& world);
/// The final table after that pancake's "temp.png"; false when it cannot be built.
bool showFinalTable(GameWorld& world);
/// The juicer repair with its work box opened and the tools in; false without it.
bool showJuicerRepair(GameWorld& world);

}  // namespace benchgame
