#pragma once
// The final table's eat screen: the table rebuilt (table, placemat, both
// plates, the extra plate when meat food was served, the glass with its straw
// and sticker) under the bite-able picture of the decorated table. Holding a
// finger on the straw drinks the juice, one row of the juice pictures a frame,
// with a looping drink sound; the umbrella and the toy fly off when tapped.
// Next ends the final table: the recipe choice screen takes the place of both
// final-table scenes.

#include <string>

#include "dish/EatLayer.h"
#include "dish/StrawDrink.h"

namespace engine {
class Sprite;
}

class LastEat : public EatLayer {
  public:
    /// Empty umbrella, sticker or toy: left out. Null when the layout cannot be loaded.
    static LastEat* create(const std::string& background, const std::string& cover,
                           const std::string& placemat, const std::string& umbrella, const std::string& straw,
                           const std::string& sticker, const std::string& toy);
    LastEat(const std::string& background, const std::string& cover, const std::string& placemat,
            const std::string& umbrella, const std::string& straw, const std::string& sticker,
            const std::string& toy);
    /// Stops a drink sound that still plays.
    ~LastEat() override;
    /// Also stops drinking: a finger still on the straw must not keep the sound looping.
    void onExit() override;

    /// The drinking step: one row of juice less, the pictures lowered by 0.1.
    void update(float dt) override;
    /// A touch on the straw drinks while juice is left (and takes the touch).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    /// Stops the drink sound and the drinking.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    /// Clears the extra-plate flag, then the recipe choice scene replaces both final-table scenes.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;
    /// Clears the extra-plate flag, then home as every eat screen.
    void onYesClickd(engine::Ref* dialog) override;

    /// The umbrella flies 1000 to the right, turning twice, in 0.8 s.
    void onUmClicked(engine::Ref* sender, engine::ui::TouchPhase type);
    /// The toy flies 1000 to the right in 0.8 s.
    void onToyClicked(engine::Ref* sender, engine::ui::TouchPhase type);

    engine::Sprite* getJuiceBack() const { return m_juiceBack; }
    engine::Sprite* getJuiceFront() const { return m_juiceFront; }
    engine::Sprite* getStraw() const { return m_straw; }
    float getJuiceLevel() const { return m_juiceLevel; }
    unsigned getDrinkSoundId() const { return m_drink.soundId(); }

    static constexpr const char* kDrinkSound = StrawDrink::kDrinkSound;
    static constexpr float kFullLevel = 252;
    static constexpr float kBottomRow = 287;
    static constexpr float kSinkPerFrame = 0.1f;
    static constexpr float kFlyDistance = 1000;
    static constexpr float kFlySeconds = 0.8f;
    static constexpr float kUmbrellaTurn = 720;
    static constexpr float kEatShiftX = -105;

  private:
    StrawDrink m_drink{this};
    engine::Sprite* m_juiceBack = nullptr;
    engine::Sprite* m_juiceFront = nullptr;
    engine::Sprite* m_straw = nullptr;
    float m_juiceLevel;
};
