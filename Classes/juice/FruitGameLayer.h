#pragma once
// The fruit-picking game of the juice recipe. Faint outlines of the chosen
// fruit hang at random tree points; a wooden box slides in from the left and a
// column of fruits drops into it. Each fruit dragged onto its own outline pops
// onto the tree; a wrong drop flies back with a buzz. When every fruit hangs,
// the box slides out, a basket slides in, the fruits jiggle and drop into it
// one after the other, and a full basket grows to the middle under a dim veil
// with stars and applause; then the hosting scene's next button shows.

#include <vector>

#include "app/BaseStepLayer.h"
#include "engine/base/Vec2.h"

namespace engine {
class Sprite;
}

namespace MyMoveSpace {
class MoveSprite;
}

class EventSprite;
class MyScollView;

class FruitGameLayer : public BaseStepLayer {
  public:
    static FruitGameLayer* create();
    /// The basket's placed point from the chosen fruit.
    FruitGameLayer();
    /// Drops the column pictures from the texture cache.
    ~FruitGameLayer() override;

    using BaseStepLayer::init;
    /// False when the layer or the background cannot be made; a fruit whose
    /// outline or column picture cannot be loaded is left out of the game (logged).
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    void showList();
    void showOnTreeBg();
    /// The column's item callback: fruit `index` was released over its limit rectangle.
    void touchEndFruit(EventSprite* item, int index, MyScollView* list);
    void showBasket();
    void flyToBasket();
    void flayEnd();
    /// Start of the finale: the next step prepared, the next button held back,
    /// the veil, the stars and the applause.
    void celebrateFruitGameDone();
    /// End of the finale.
    void showNextAfterFruitGame();

    int getFruitCount() const { return m_fruitCount; }
    int getPlacedCount() const { return m_placedCount; }
    int getLandedCount() const { return m_landedCount; }
    /// Tree fruit i (outline, then fruit); null once it has reached the basket.
    engine::Sprite* getTreeFruit(int i) const { return m_treeFruits.at(size_t(i)); }
    /// Column fruit i; null before the column is shown.
    MyMoveSpace::MoveSprite* getListFruit(int i) const {
        return size_t(i) < m_listFruits.size() ? m_listFruits[size_t(i)] : nullptr;
    }
    engine::Sprite* getWoodenBox() const { return m_woodenBox; }
    engine::Sprite* getBasket() const { return m_basket; }
    engine::Sprite* getBasketFront() const { return m_basketFront; }
    engine::Sprite* getBasketFill() const { return m_basketFill; }

    static constexpr const char* kSun = "puzzle/sun.png";
    static constexpr const char* kWoodenBox = "puzzle/wooden box.png";
    static constexpr const char* kBasket = "puzzle/basket.png";
    static constexpr const char* kBasketFront = "puzzle/basket_1.png";
    static constexpr const char* kSparkle = "particle/addPlist.plist";
    static constexpr const char* kStars1 = "particle/start1.plist";
    static constexpr const char* kStars2 = "particle/start2.plist";
    static constexpr const char* kGameMusic = "Happy Day.mp3";
    static constexpr const char* kLeaveMusic = "bg_music.mp3";
    static constexpr const char* kRightSound = "game_right.mp3";
    static constexpr const char* kWrongSound = "game_wrong.mp3";
    static constexpr const char* kDropSound = "fruit drop.mp3";
    static constexpr const char* kApplause = "applaud.mp3";
    static constexpr int kTreeZ = 1, kSunZ = 20, kBoxZ = 21, kColumnZ = 22, kFrontZ = 23, kVeilZ = 24,
                         kStarsZ = 25, kFullBasketZ = 26;
    static constexpr float kFinaleSeconds = 0.8f;

  private:
    /// Tree fruit i has reached the basket.
    void onLanded(int i);

    std::vector<MyMoveSpace::MoveSprite*> m_listFruits;  // held by the column
    std::vector<engine::Sprite*> m_treeFruits;           // children of the layer
    engine::Sprite* m_woodenBox = nullptr;
    engine::Sprite* m_basket = nullptr;
    engine::Sprite* m_basketFront = nullptr;
    engine::Sprite* m_basketFill = nullptr;
    int m_placedCount = 0;
    int m_fruitCount = 0;
    int m_landedCount = 0;
    engine::Vec2 m_basketPos;
    bool m_dragged = false;
    /// A game without fruits offered next on entry.
    bool m_offeredNext = false;
    /// The column pictures of the fruits in the game, for the texture cache at the end.
    std::vector<std::string> m_listPaths;
    /// The placed picture of each fruit in the game.
    std::vector<std::string> m_treePaths;
};
