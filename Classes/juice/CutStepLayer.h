#pragma once
// The cutting screen of the juice recipe: a knife slides in from the right
// over the cutting board and a bowl with two whole fruits from the left. The
// player lays a fruit on the board, the lower one first, and strokes it with
// the knife: every release of the knife with its blade over the fruit shows
// the fruit's next cut picture. On the last picture the fruit slides out to
// the right; after the second fruit the fruit's next step is prepared, which
// shows the hosting scene's next button.

#include <string>
#include <vector>

#include "app/BaseStepLayer.h"
#include "engine/base/Rect.h"
#include "juice/BowlFruits.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class EventSprite;

class CutStepLayer : public BaseStepLayer {
  public:
    static CutStepLayer* create();
    /// Takes a copy of the chosen fruit's cut pictures.
    CutStepLayer();
    /// Drops the cut pictures from the texture cache.
    ~CutStepLayer() override;

    using BaseStepLayer::init;
    bool init() override;
    /// The knife and the bowl; without the board or the knife next is offered at once.
    void onEnterTransitionDidFinish() override;

    void showBowl();
    void showKnife();
    void cutAllEndToNextStep(float);

    /// Fruit 0 or 1, valid until it has slid out.
    MyMoveSpace::MoveSprite* getBowlFruit(int i) const { return m_bowlFruits.at(size_t(i)); }
    MyMoveSpace::MoveSprite* getKnife() const { return m_knife; }
    EventSprite* getBoardFruit() const { return m_boardFruit; }
    const engine::Rect& getBoardRect() const { return m_boardRect; }
    int getCutIndex() const { return m_cutIndex; }
    int getCutFruitCount() const { return m_cutFruitCount; }

    static constexpr const char* kBackground = "Wash_cut/defaul_bg1.png";
    static constexpr const char* kBoard = "Wash_cut/board.png";
    static constexpr const char* kKnife = "Wash_cut/knife.png";
    static constexpr const char* kKnifeInHand = "Wash_cut/knife1.png";
    static constexpr int kKnifeZOrder = 10;

  private:
    void onBowlShown(engine::Node* bowl);
    void onFruitOnBoard(EventSprite* fruit);
    bool onKnifePicked();
    void onKnifeReleased();

    BowlFruits::Fruits m_bowlFruits{};
    MyMoveSpace::MoveSprite* m_knife = nullptr;
    EventSprite* m_boardFruit = nullptr;
    engine::Rect m_boardRect;
    std::vector<std::string> m_cutPaths;
    int m_cutIndex = 0;
    int m_cutFruitCount = 0;
};
