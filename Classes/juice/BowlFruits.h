#pragma once
// What the washing and cutting screens share: the blue bowl that slides in
// from the left carrying two draggable fruits, handing the fruits over to the
// screen once it has arrived, and preparing the fruit's next step at the end.
// Fruit 0 sits at the upper bowl point (168, 495), fruit 1 at the lower one
// (122, 416).

#include <array>
#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "widgets/EventSprite.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace MyMoveSpace {
class MoveSprite;
}

class BowlFruits {
  public:
    using Fruits = std::array<MyMoveSpace::MoveSprite*, 2>;

    /// Adds the bowl to the layer at (156, 445), z 0, with two disabled fruits
    /// of the picture in it (a fruit that cannot be loaded stays null), and
    /// slides it in from the left edge in 1.0 s; then `arrived(bowl)`. Null
    /// (logged, nothing added) when the bowl or neither fruit can be made.
    static engine::Sprite* show(engine::Node* layer, const std::string& fruitPicture, Fruits& fruits,
                                const std::function<void(engine::Node* bowl)>& arrived);
    /// Moves each fruit from the bowl to the layer at z 1 where it stands on
    /// screen, saves that as its fly-back place and gives it the drop area and
    /// the ended-inside callback. The fruits stay disabled.
    static void takeOut(engine::Node* layer, engine::Node* bowl, const Fruits& fruits,
                        const engine::Rect& dropArea, const EventSprite::TouchCall& dropped);
    /// The chosen fruit's next step in a juice scene, prepared as the
    /// controller's next scene; a step that cannot be built is passed over
    /// (logged) for the one after it; nothing when there is none.
    static void prepareNextStep();
    /// A step that cannot be played (its pictures are missing) logs why and
    /// prepares the next step at once, so the juice can still be finished.
    static void offerNextAtOnce(const char* why);

    static constexpr const char* kBowl = "Wash_cut/bowl_blue.png";
};
