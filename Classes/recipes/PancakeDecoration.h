#pragma once
// The pancake's decoration screen: the pancake on its plate, eight categories
// (syrup, chips on a side plate, candies and fruit pieces that can be moved,
// turned and resized, plates, a drink, tablecloths, backgrounds), a reset
// that empties the dish, and next, which writes the dish as "temp.png" and
// pushes the eat screen on top of this one behind the ads loading screen.

#include <string>

#include "dish/DecorationLayer.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

class PancakeDecoration : public DecorationLayer {
  public:
    ENGINE_CREATE_FUNC(PancakeDecoration)
    PancakeDecoration() = default;
    static engine::Scene* createScene();

    /// The plate last chosen for the pancake; the final table reads it.
    static std::string pan_Plate;

    using DecorationLayer::init;
    bool init() override;
    void onYesClickd(engine::Ref* dialog) override;
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;
    void onGridViewClicked(int tag, engine::MenuItem* item, int index) override;
    void onListViewClick(int tag, engine::MenuItem* item, int index) override;
    /// Back from the eat screen: next works again.
    void afterBack();

    /// The tab strip's categories, by tab index.
    static const TabCategory kCategories[8];

    const std::string& getPlateName() const { return m_plateName; }
    const std::string& getTableclothName() const { return m_tableclothName; }
    const std::string& getSidePlateName() const { return m_sidePlateName; }
    const std::string& getCategoryKey() const { return m_categoryKey; }
    engine::Sprite* getSyrup() const { return m_syrup; }
    engine::Sprite* getPancake() const { return m_pancake; }
    engine::Sprite* getPlate() const { return m_plate; }
    engine::Sprite* getChips() const { return m_chips; }
    engine::Sprite* getSidePlate() const { return m_sidePlate; }
    engine::Sprite* getTablecloth() const { return m_tablecloth; }
    engine::Node* getDrink() const { return m_drink; }

    static constexpr const char* kStartPlate = "pancake/2/plate1.png";
    static constexpr const char* kStartTablecloth = "pancake/0/tablecloth.png";
    static constexpr const char* kStartBackground = "pancake/0/bg.jpg";
    static constexpr const char* kSidePlate = "pancake/2/plate2.png";
    static constexpr const char* kCover = "PNG/show/tap_to_eat.png";

  private:
    /// The task the ads loading screen runs: the held eat scene pushed on top.
    static std::function<void()> pushEatScene(engine::Scene* scene);
    void placeChips(const std::string& picture);
    void placePiece(const std::string& picture, const engine::Vec2& start, const engine::Vec2& landing);
    void pourSyrup(const std::string& picture);
    void placeDrink(int index);
    void enableNext();

    std::string m_plateName;
    engine::Rect m_dragRect;
    engine::Sprite* m_syrup = nullptr;
    engine::Sprite* m_pancake = nullptr;
    engine::Sprite* m_plate = nullptr;
    engine::Sprite* m_sidePlate = nullptr;
    engine::Sprite* m_chips = nullptr;
    std::string m_sidePlateName;
    engine::Sprite* m_tablecloth = nullptr;
    std::string m_tableclothName;
    engine::Node* m_drink = nullptr;
};
