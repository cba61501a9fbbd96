// The juice road from the menu home: the free fruit picked, every step its
// catalogue lists (picking, washing, cutting, the juicer repair, blending),
// the glass decorated, the final table, drinking, and back at the recipe
// choice, with the next fruit unlocked on disk.

#include "../recipes/RoadFixture.h"
#include "app/BaseScene.h"
#include "app/GameControl.h"
#include "dish/LastDecoration.h"
#include "engine/io/Settings.h"
#include "engine/render/Texture.h"
#include "juice/BlendStepLayer.h"
#include "juice/CutStepLayer.h"
#include "juice/FruitGameLayer.h"
#include "juice/JuiceDecoration.h"
#include "juice/MyChooseStep.h"
#include "juice/RepairStepLayer.h"
#include "juice/RepairThing.h"
#include "juice/WashLayer.h"
#include "widgets/MyButton.h"

namespace {

using engine::Harness;
using engine::Vec2;

constexpr const char* kTools = "@squeeze juice/repair/icon_tool/";

class JuiceRoad : public RoadTest {
  protected:
    /// The juice scene's next button, once it has slid in.
    void next() {
        h.advance(1.2);
        BaseScene* scene = GameControl::getInstance()->getCurentScene();
        MyButton* button = scene ? scene->getNextButton() : nullptr;
        ASSERT_TRUE(button && button->isVisible()) << "no next button shows";
        h.tapNode(button);
    }
    /// The juice pictures on the table that are not the plain cached ones.
    static std::vector<engine::Sprite*> tintedJuice(LastDecoration* table) {
        engine::TextureCache& cache = engine::TextureCache::getInstance();
        const engine::Texture* plain = cache.get(LastDecoration::kJuice);
        const engine::Texture* glass = cache.get(LastDecoration::kGlass);
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : table->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (!sprite || !plain || sprite->getPosition() != table->getGlassFront()->getPosition() ||
                sprite->getContentSize() != plain->getContentSize())
                continue;
            const engine::Texture* own = sprite->getTexture();
            const int x = own->pixelsWide() / 2, y = own->pixelsHigh() - 10;
            if (own != plain && own != glass && own->texel(x, y).rgb() != plain->texel(x, y).rgb())
                out.push_back(sprite);
        }
        return out;
    }
};

TEST_F(JuiceRoad, FromTheMenuHomeThroughEveryStepToTheTableAndBack) {
    chooseDish("@choose/juice.png");
    ASSERT_NE(arrives<MyChooseStep>(2), nullptr);
    h.advance(2.5);
    EXPECT_NE(node("@fruits/cherry/choose_locked.png"), nullptr) << "the next fruit is locked";
    tap("@fruits/apple/choose.png");
    EXPECT_EQ(Fruit::getInstance()->getFruitName(), "apple");
    next();

    // Each fruit of the column onto its outline on the tree.
    ASSERT_NE(arrives<FruitGameLayer>(2), nullptr);
    h.advance(2.2);
    for (const std::string i : {"0", "1", "2"}) {
        drag("fruit" + i, "outline" + i, 12);
        h.advance(0.3);
    }
    ASSERT_NE(onScreen<FruitGameLayer>(), nullptr);
    EXPECT_EQ(onScreen<FruitGameLayer>()->getPlacedCount(), 3);
    h.advance(4.0);
    next();

    // Washing: the lower fruit first, as it covers the other; then the faucet.
    ASSERT_NE(arrives<WashLayer>(2), nullptr);
    h.advance(1.1);
    drag("@fruits/apple/clear.png", "sink", 12, 1);
    h.advance(0.3);
    tap("@Wash_cut/faucet.png");
    h.advance(5.0);
    drag("@fruits/apple/clear.png", "sink");
    h.advance(5.0);
    ASSERT_NE(onScreen<WashLayer>(), nullptr);
    EXPECT_EQ(onScreen<WashLayer>()->getWashedCount(), 2);
    next();

    // Cutting: each fruit on the board, two strokes of the knife's blade.
    ASSERT_NE(arrives<CutStepLayer>(2), nullptr);
    h.advance(1.1);
    for (size_t fruit : {1u, 0u}) {
        drag("@fruits/apple/cut0.png", "board", 12, fruit);
        h.advance(0.3);
        for (int cut = 0; cut < 2; ++cut) {
            aim("knife", "board", Vec2(0.5f, 0.57f));
            h.advance(0.3);
        }
        h.advance(1.1);
    }
    ASSERT_NE(onScreen<CutStepLayer>(), nullptr);
    EXPECT_EQ(onScreen<CutStepLayer>()->getCutFruitCount(), 2);
    next();

    // The repair: the tool box, the circuit's two screws, the hammer on the dent.
    ASSERT_NE(arrives<RepairStepLayer>(2), nullptr);
    h.advance(1.2);
    tap("tool_box");
    h.advance(3.3);
    tap("@squeeze juice/repair/btn_wire.png");
    h.advance(0.5);
    for (const char* screw : {"@repair/screw0.png", "@repair/screw1.png"}) {
        aim(std::string(kTools) + "icon_screwdriver.png", screw, Vec2(0.069f, 0.88f));
        h.advance(2.4);
    }
    aim(std::string(kTools) + "icon_hammer.png", "@repair/hammer_broken.png", Vec2(0.123f, 0.448f));
    h.advance(2.6);
    ASSERT_NE(onScreen<RepairStepLayer>(), nullptr);
    for (RepairThing* part : onScreen<RepairStepLayer>()->getMainParts()) EXPECT_TRUE(part->getIsEnd());
    h.advance(2.0);
    next();

    // Blending: the bowl into the juicer, the switch, the glass fills.
    ASSERT_NE(arrives<BlendStepLayer>(2), nullptr);
    h.advance(1.2);
    dragBy("glass_bowl", Vec2(287.5f, 388.5f));
    h.advance(1.6);
    tap("@squeeze juice/btn_off@2x.png");
    h.advance(8.5);
    next();

    // The glass: an umbrella, a fruit slice, a sticker and a straw.
    ASSERT_NE(arrives<JuiceDecoration>(2), nullptr);
    h.advance(0.6);
    pick("tab0", "@juice/icon_category/icon_umbrella/icon_umbrella3.png");
    pick("tab1", "@juice/icon_category/icon_jfruit/icon_fruit2.png");
    pick("tab2", "@juice/icon_category/icon_sticker/icon_sticker4.png");
    pick("tab3", "@juice/icon_category/icon_straw/icon_straw5.png");
    tap("btn_next");
    LastDecoration* table = arrives<LastDecoration>(1);
    ASSERT_NE(table, nullptr);

    // The final table: the glass of this juice, tinted and dressed, beside the default dishes.
    EXPECT_EQ(ChooseStep::whichChoose, ChooseStep::kJuice);
    ASSERT_NE(table->getGlassFront(), nullptr);
    EXPECT_EQ(tintedJuice(table).size(), 2u) << "both juice pictures in the apple's colour";
    EXPECT_TRUE(shows(table->getFruitSlice(), "category/jfruit/fruit2.png"));
    EXPECT_NE(node("@category/straw/straw5.png"), nullptr);
    EXPECT_NE(node("@category/umbrella/umbrella3.png"), nullptr);
    EXPECT_TRUE(shows(table->getEggDish(), LastDecoration::kDefaultEgg));
    EXPECT_TRUE(shows(table->getPancakeDish(), LastDecoration::kDefaultPancake));
    h.advance(0.8);
    tap("btn_next");
    ASSERT_NE(arrives<LastEat>(1), nullptr);

    h.advance(1.0);
    drinkAndFinish("@category/straw/straw5.png");

    // The next fruit is unlocked in the settings file.
    engine::Settings::getInstance().reloadFromDisk();
    EXPECT_TRUE(Fruit::getInstance()->getFruitEnable(2));
}

}  // namespace
