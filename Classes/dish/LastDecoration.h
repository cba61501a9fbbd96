#pragma once
// The final table: the dish just made stands on a table with the game's two
// other dishes, a placemat and a glass of juice, and is decorated once more
// with meat food on an extra plate, desserts and fruits that can be dragged
// about, a background, a tablecloth and a toy. Next writes the decoration
// container (dishes, meat food, glass front, fruit slice, desserts and
// fruits) as "temp.png" and pushes the final eat screen on top of this one,
// naming the pictures that are not in that picture.

#include <string>

#include "dish/DecorationLayer.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

class LastDecoration : public DecorationLayer {
  public:
    /// Meat food was put on the extra plate; read by the final eat screen.
    static bool isShowPlate;

    /// A new scene holding a new final table (z 0); null when it cannot be built.
    static engine::Scene* createScene(const std::string& sticker, const std::string& straw,
                                      const std::string& fruitSlice, const std::string& umbrella);
    /// Empty sticker, fruit slice or umbrella means none; null on failure.
    static LastDecoration* create(const std::string& sticker, const std::string& straw,
                                  const std::string& fruitSlice, const std::string& umbrella);
    LastDecoration() = default;
    ~LastDecoration() override;

    using DecorationLayer::init;
    bool init(const std::string& sticker, const std::string& straw, const std::string& fruitSlice,
              const std::string& umbrella);

    void onListViewClick(int tag, engine::MenuItem* item, int index) override;
    /// Next off, the picked item placed, then next on again unless it flies in.
    void onGridViewClicked(int tag, engine::MenuItem* item, int index) override;
    void onYesClickd(engine::Ref* dialog) override;
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;
    /// The eat scene was popped: next works again.
    void afterBack();

    /// A juice picture, tinted with the current fruit's colour when `tinted`
    /// (plain when the fruit gives fewer than three tint values); null when
    /// the picture cannot be loaded.
    static engine::Sprite* juicePicture(const std::string& file, bool tinted);
    /// A picture at the layout point, scaled, added to parent at z; null when it cannot be loaded.
    static engine::Sprite* scaled(engine::Node* parent, const std::string& file, float x, float y,
                                  float scale, int z);
    /// The same for a sprite made already (null skipped).
    static engine::Sprite* scaledSprite(engine::Node* parent, engine::Sprite* sprite, float x, float y,
                                        float scale, int z);

    /// The tab strip's categories, by tab index.
    static const TabCategory kCategories[6];

    engine::Sprite* getFruitSlice() const { return m_fruitSlice; }
    engine::Sprite* getGlassFront() const { return m_glassFront; }
    engine::Sprite* getPlacemat() const { return m_placemat; }
    engine::Sprite* getExtraPlate() const { return m_extraPlate; }
    engine::Sprite* getMeatFood() const { return m_meatFood; }
    engine::Sprite* getToy() const { return m_toy; }
    engine::Sprite* getPancakePlate() const { return m_pancakePlate; }
    engine::Sprite* getEggPlate() const { return m_eggPlate; }
    engine::Sprite* getPancakeDish() const { return m_pancakeDish; }
    engine::Sprite* getEggDish() const { return m_eggDish; }
    const std::string& getPlacematName() const { return m_placematName; }
    const std::string& getToyName() const { return m_toyName; }
    const std::string& getCategoryKey() const { return m_categoryKey; }
    DecorAdapter* getItemAdapter() const { return m_itemAdapter; }
    const engine::Rect& getDropRect() const { return m_dropRect; }

    static constexpr const char* kBackground = "main/bg.png";
    static constexpr const char* kTable = "main/table.png";
    static constexpr const char* kPlacemat = "main/placemat.png";
    static constexpr const char* kPlate = "main/plate.png";
    static constexpr const char* kGlass = "decorate_eat/glass_cup.png";
    static constexpr const char* kGlassFront = "decorate_eat/glass_cup1.png";
    static constexpr const char* kJuice = "decorate_eat/watermelonjuice.png";
    static constexpr const char* kJuiceFront = "decorate_eat/watermelonjuice1.png";
    static constexpr const char* kDefaultStraw = "category/straw/straw0.png";
    static constexpr const char* kDefaultPancake = "pancake/2/pancake2.png";
    static constexpr const char* kDefaultEgg = "eggs/decor/bear7.png";
    static constexpr const char* kEatCover = "home/btn_taptoeat@2x.png";

  private:
    /// Flies the sprite from the tapped cell (its world point) to the layout point (x, y).
    void flyFromCell(engine::Sprite* sprite, engine::MenuItem* cell, float x, float y, int z, bool add);
    /// The item of the open category at the index, on the table or flying to it.
    void placePick(engine::MenuItem* item, int index);
    void enableNext();

    engine::Sprite* m_fruitSlice = nullptr;
    std::string m_fruitSliceName;
    engine::Sprite* m_glassFront = nullptr;
    engine::Sprite* m_placemat = nullptr;
    std::string m_placematName;
    engine::Sprite* m_extraPlate = nullptr;
    engine::Sprite* m_meatFood = nullptr;
    engine::Sprite* m_toy = nullptr;
    engine::Sprite* m_pancakePlate = nullptr;
    engine::Sprite* m_eggPlate = nullptr;
    engine::Sprite* m_pancakeDish = nullptr;
    engine::Sprite* m_eggDish = nullptr;
    std::string m_stickerName;
    std::string m_strawName;
    std::string m_umbrellaName;
    std::string m_toyName;
};
