#pragma once
// The juice glass alone as an eat screen: the glass with its straw, sticker
// and umbrella. Holding a finger on the straw drinks (5 rows of juice a frame,
// a looping drink sound); an empty glass asks whether to fill it again; the
// umbrella spins off when tapped; next opens the final table with the four
// picture names. Not opened by the juice decoration screen, which goes
// straight to the final table.

#include <string>

#include "dish/EatLayer.h"
#include "dish/StrawDrink.h"

namespace engine {
class Sprite;
}

class JuiceDrink : public EatLayer {
  public:
    /// Empty umbrella or sticker: left out. Null when the screen cannot be built.
    static JuiceDrink* create(const std::string& background, const std::string& cover,
                              const std::string& umbrella, const std::string& straw,
                              const std::string& sticker, const std::string& fruitSlice);
    JuiceDrink(const std::string& background, const std::string& cover, const std::string& umbrella,
               const std::string& straw, const std::string& sticker, const std::string& fruitSlice);
    /// Stops a drink sound that still plays.
    ~JuiceDrink() override;
    /// Also stops drinking: a finger still on the straw must not keep the sound looping.
    void onExit() override;

    /// One drinking step: 5 rows of juice less.
    void update(float dt) override;
    /// A touch on the straw drinks while juice is left, else asks to refill.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    /// Stops the drinking and its sound.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    /// Yes to the refill question fills the glass; any other yes goes home.
    void onYesClickd(engine::Ref* dialog) override;
    /// The final table with the four picture names.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;
    /// The umbrella spins off the right edge.
    void onUmClicked(engine::Ref* sender, engine::ui::TouchPhase type);

    engine::Sprite* getStraw() const { return m_straw; }
    engine::Sprite* getJuiceBack() const { return m_juiceBack; }
    engine::Sprite* getJuiceFront() const { return m_juiceFront; }
    float getJuiceLevel() const { return m_juiceLevel; }
    int getDrinkSoundId() const { return int(m_drink.soundId()); }

    static constexpr const char* kDrinkSound = StrawDrink::kDrinkSound;
    static constexpr const char* kRefillText = "Do you want to drink it again?";
    static constexpr int kRefillTag = 222;
    static constexpr float kFullLevel = 220;
    static constexpr float kSipRows = 5;
    static constexpr float kTopRow = 255;
    static constexpr float kFullRows = 286;
    static constexpr float kFlyDistance = 1000;
    static constexpr float kFlySeconds = 0.8f;
    static constexpr float kUmbrellaTurn = 720;

  private:
    /// Both juice pictures show the rows (0, y, width of the front, height).
    void showJuiceRows(float y, float height);

    StrawDrink m_drink{this};
    engine::Sprite* m_straw = nullptr;
    engine::Sprite* m_juiceBack = nullptr;
    engine::Sprite* m_juiceFront = nullptr;
    float m_juiceLevel = kFullLevel;
    std::string m_umbrellaName;
    std::string m_strawName;
    std::string m_stickerName;
    std::string m_fruitSliceName;
};
