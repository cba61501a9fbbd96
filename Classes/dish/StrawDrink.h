#pragma once
// Drinking through a straw on an eat screen: a finger held on the straw plays
// the looping drink sound and runs the screen's update (which drains the
// juice); lifting, cancelling, leaving or destroying the screen stops both.
// The screen owns one and calls stop() from its touch end, onExit and
// destructor so the loop never plays on unstopped.

namespace engine {
class Node;
class Sprite;
class Touch;
}  // namespace engine

class StrawDrink {
  public:
    /// `screen` is the layer whose update drains the juice; it outlives this.
    explicit StrawDrink(engine::Node* screen);
    StrawDrink(const StrawDrink&) = delete;
    StrawDrink& operator=(const StrawDrink&) = delete;

    /// True when the touch falls inside the straw's picture (false without either).
    static bool onStraw(const engine::Sprite* straw, const engine::Touch* touch);
    /// Starts (or restarts) drinking: an earlier loop is stopped first, so a
    /// second finger on the straw does not leave one playing.
    void start();
    /// Stops the screen's update and the drink sound, if one plays.
    void stop();

    /// The playing loop's id, or AudioUtil::kNoSound.
    unsigned soundId() const { return m_soundId; }

    static constexpr const char* kDrinkSound = "drink.mp3";

  private:
    engine::Node* m_screen;
    unsigned m_soundId;
};
