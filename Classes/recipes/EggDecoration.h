#pragma once
// The fried egg's decoration screen: the egg in its mould shape on a plate,
// five categories (meats, fruits, candy and faces as draggable stickers that
// fly onto a random spot around the egg, and plates, which change the plate
// under the egg). Reset clears the stickers and brings the first plate back;
// next writes the decorated egg as "temp.png" and opens the final table.
// The plate stays outside the decoration container: it is not in the picture.

#include <string>

#include "dish/DecorationLayer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class EggDecoration : public DecorationLayer {
  public:
    ENGINE_CREATE_FUNC(EggDecoration)
    EggDecoration() = default;
    /// A new scene holding a new screen; null when it cannot be built.
    static engine::Scene* createScene();

    /// The plate chosen for the egg dish; every visit of the screen starts it
    /// again at "pancake/2/plate1.png". The final table reads it.
    static std::string egg_Plate;

    using DecorationLayer::init;
    bool init() override;
    /// A tab was chosen: the strip shows that category's items.
    void onListViewClick(int tag, engine::MenuItem* item, int index) override;
    /// An item was picked: a sticker flies in, or the plate changes.
    void onGridViewClicked(int gridTag, engine::MenuItem* item, int index) override;
    /// After the base's reset: the egg back in the dish, the first plate again.
    void onYesClickd(engine::Ref* dialog) override;
    /// At the touch end: the base writes "temp.png", then the final table.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;

    /// The tab strip's categories, by tab index.
    static constexpr int kCategoryCount = 5;
    static const TabCategory kCategories[kCategoryCount];

    const engine::Rect& getDragRect() const { return m_dragRect; }
    const std::string& getCategoryKey() const { return m_categoryKey; }
    engine::Sprite* getPlate() const { return m_plate; }
    engine::Sprite* getEgg() const { return m_egg; }

    static constexpr const char* kStartPlate = "pancake/2/plate1.png";
    static constexpr const char* kBackground = "pancake/0/bg0.png";
    static constexpr const char* kEggPattern = "eggs/decor/%s7.png";
    static constexpr const char* kFirstStraw = "category/straw/straw0.png";
    static constexpr float kPlateX = 603;
    static constexpr float kPlateY = 225;

  private:
    engine::Rect m_dragRect;
    engine::Sprite* m_plate = nullptr;
    engine::Sprite* m_egg = nullptr;
};
