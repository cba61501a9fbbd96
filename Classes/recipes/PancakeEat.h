#pragma once
// The pancake's eat screen: the decorated pancake ("temp.png") on its plate
// and tablecloth, the side plate and the chosen drink. The drink drains while
// a finger is held on it, with a looping drink sound. Once more than three
// quarters of the dish are eaten and the drink is empty, an eat-again button
// drops in that restores both.

#include <string>

#include "dish/EatLayer.h"

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

class CheckEatPercent;
class ShadeSprite;
class TouchComponent;

class PancakeEat : public EatLayer {
  public:
    /// Null when the eat layout cannot be loaded.
    static PancakeEat* create(const std::string& background, const std::string& cover,
                              const std::string& plate, const std::string& tablecloth,
                              const std::string& sidePlate);
    PancakeEat(const std::string& background, const std::string& cover, const std::string& plate,
               const std::string& tablecloth, const std::string& sidePlate);
    /// Stops a drink sound that still plays.
    ~PancakeEat() override;
    /// Also stops the drink sound: the screen is leaving.
    void onExit() override;

    /// Offers the eat-again button once the dish is eaten and the drink empty.
    void showEatAgein();

    /// The checker's report of the eaten fraction.
    void onEatPercent(float eaten);
    /// The drink's touch reporter: began drains, ended or cancelled pauses.
    void onDrinkTouch(engine::Node* drink, TouchComponent* reporter, int phase);
    void onDrinkFinished(ShadeSprite* drink);

    ShadeSprite* getDrink() const { return m_drink; }
    engine::ui::Button* getAgainButton() const { return m_againButton; }
    CheckEatPercent* getEatChecker() const { return m_eatChecker; }
    bool isDrinkDone() const { return m_drinkDone; }
    bool isEaten() const { return m_eaten; }
    unsigned getDrinkSoundId() const { return m_drinkSoundId; }

    static constexpr float kEatenEnough = 0.75f;
    static constexpr float kDrainDistance = 110;
    static constexpr const char* kDrinkSound = "sound/drink.mp3";
    static constexpr const char* kAgainPicture = "pancake/btn_again0.png";

  private:
    void armEatAgainButton();
    void onEatAgainClicked(engine::Ref* sender, engine::ui::TouchPhase type);
    void stopDrinkSound();

    unsigned m_drinkSoundId = static_cast<unsigned>(-1);
    engine::ui::Button* m_againButton = nullptr;
    CheckEatPercent* m_eatChecker = nullptr;
    bool m_drinkDone = true;
    bool m_eaten = false;
    ShadeSprite* m_drink = nullptr;
};
