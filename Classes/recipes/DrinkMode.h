#pragma once
// The drink chosen on the pancake decoration screen (an index, -1 for none),
// kept for the whole process, and the drink's node: the drink picture as a
// liquid that drains, in a cup of one of six kinds (a band of five drinks
// each) drawn behind and over it.

#include "app/SingleTon.h"

class ShadeSprite;

class DrinkMode : public SingleTon<DrinkMode> {
  public:
    DrinkMode() = default;
    virtual ~DrinkMode() = default;

    /// Stores the index; null for a negative one, else a new drink node at
    /// (864.5, 313), local z 3, in no parent. Null also when a picture is missing.
    ShadeSprite* createDinkNode(int index);
    /// A new node of the stored drink, or null when none is chosen.
    ShadeSprite* getDrinkNode() const;
    int getDrinkIndex() const { return m_drinkIndex; }

    /// The cup of drink d: 1 for 0-4, 2 for 5-9, ... 6 for 25 and above.
    static int cupOf(int drink);

    static constexpr int kDrinkCount = 30;
    static constexpr float kX = 864.5f;
    static constexpr float kY = 313;
    static constexpr int kZOrder = 3;

  private:
    static ShadeSprite* makeNode(int index);

    int m_drinkIndex = -1;
};
