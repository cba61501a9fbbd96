#pragma once
// The juice recipe's decoration screen: a glass of juice in the chosen
// fruit's colour with a straw, and four categories (umbrellas, fruit slices,
// stickers, straws), each with one fixed place on the glass where a new pick
// replaces the last. Only the fruit slice lies in the decoration container,
// so "temp.png" holds the slice alone; next hands the four picture names to
// the final table ("" for a place left empty). Reset takes everything off and
// puts the first straw back.

#include <string>

#include "app/WBVisibleFit.h"
#include "dish/DecorationLayer.h"
#include "engine/scene/Node.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class JuiceDecoration : public DecorationLayer {
  public:
    /// A new scene holding a new screen; null when it cannot be built.
    static engine::Scene* createScene();
    /// Null when the screen cannot be built.
    static JuiceDecoration* create();
    JuiceDecoration() = default;

    using DecorationLayer::init;
    bool init() override;
    /// Fills the strip with the chosen category's pictures.
    void onListViewClick(int tag, engine::MenuItem* item, int index) override;
    /// Puts the picked picture on its category's place.
    void onGridViewClicked(int gridTag, engine::MenuItem* item, int index) override;
    /// The base's handling (reset, or home), then the glass as at the start.
    void onYesClickd(engine::Ref* dialog) override;
    /// The base writes "temp.png"; then the final table with the names.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;

    /// The node at the design point (screen fit, no edge pinned), added to the
    /// parent at z; the node is returned, null stays null.
    template <class T>
    static T* placed(engine::Node* parent, T* node, float x, float y, int z) {
        if (!node) return nullptr;
        visibleFit::WBVisibleFit::setPosition(node, x, y);
        parent->addChild(node, z);
        return node;
    }

    /// Makes the sprite visible when it is hidden.
    void showUvSprite(engine::Sprite* sprite);

    engine::Sprite* getUmbrella() const { return m_umbrella; }
    engine::Sprite* getFruitSlice() const { return m_fruitSlice; }
    engine::Sprite* getSticker() const { return m_sticker; }
    engine::Sprite* getStraw() const { return m_straw; }
    const std::string& getUmbrellaName() const { return m_umbrellaName; }
    const std::string& getStickerName() const { return m_stickerName; }
    const std::string& getStrawName() const { return m_strawName; }
    const std::string& getFruitSliceName() const { return m_fruitSliceName; }

    /// The four category tabs, by tab index.
    static const TabCategory kCategories[4];
    /// The design point of each category's place on the glass, by tab index.
    static const engine::Vec2 kPlaces[4];

    static constexpr const char* kBackground = "pancake/0/bg0.png";
    static constexpr const char* kGlass = "decorate_eat/glass_cup.png";
    static constexpr const char* kJuice = "decorate_eat/watermelonjuice.png";
    static constexpr const char* kJuiceTop = "decorate_eat/watermelonjuice1.png";
    static constexpr const char* kGlassFront = "decorate_eat/glass_cup1.png";
    static constexpr const char* kJuiceName = "drink";
    static constexpr const char* kFirstStraw = "category/straw/straw0.png";
    static constexpr const char* kFirstSlice = "category/jfruit/fruit0.png";
    static constexpr const char* kFirstUmbrella = "category/umbrella/umbrella0.png";
    static constexpr const char* kFirstSticker = "category/sticker/sticker0.png";

  private:
    engine::Sprite* m_umbrella = nullptr;
    std::string m_umbrellaName;
    engine::Sprite* m_fruitSlice = nullptr;
    engine::Sprite* m_sticker = nullptr;
    std::string m_stickerName;
    engine::Sprite* m_straw = nullptr;
    std::string m_strawName = kFirstStraw;
    std::string m_fruitSliceName = kFirstSlice;
};
