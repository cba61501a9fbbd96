#pragma once
// Fixture of the final-table tests: the dish fixture with a "temp.png" that
// holds a known picture, the values the final table reads back at their
// starting values, and helpers that find pictures on the table.

#include <string>
#include <vector>

#include "DishFixture.h"
#include "dish/DecorationLayer.h"
#include "dish/LastDecoration.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "juice/Fruit.h"
#include "recipes/ChooseStep.h"
#include "recipes/EggDecoration.h"
#include "recipes/PancakeDecoration.h"

class FinalTableTest : public DishTest {
  protected:
    void SetUp() override {
        DishTest::SetUp();
        ChooseStep::whichChoose = ChooseStep::kPancakes;
        EggDecoration::egg_Plate = "eggs/decor/plate.png";
        Fruit::getInstance()->readCatalogue(Fruit::kCatalogue);
        PancakeDecoration::pan_Plate = "pancake/2/plate1.png";
        LastDecoration::isShowPlate = false;
        writeDish();
    }
    void TearDown() override {
        DishTest::TearDown();
        ChooseStep::whichChoose = ChooseStep::kPancakes;
        EggDecoration::egg_Plate = EggDecoration::kStartPlate;
        PancakeDecoration::pan_Plate = PancakeDecoration::kStartPlate;
        Fruit::getInstance()->readCatalogue(Fruit::kCatalogue);
        LastDecoration::isShowPlate = false;
    }
    /// "temp.png" as a decoration screen writes it: one mark on a transparent window.
    static void writeDish() {
        engine::Sprite* mark = engine::Sprite::create("decoration/tab_mark.png");
        ASSERT_NE(mark, nullptr);
        mark->setPosition(568, 384);
        engine::RenderTexture* texture = engine::RenderTexture::create(1136, 768);
        texture->render(mark);
        ASSERT_TRUE(
            texture->saveFile(DecorationLayer::kPictureName, engine::RenderTexture::FileFormat::PNG, true));
        engine::TextureCache::getInstance().removeForKey(DecorationLayer::picturePath());
    }
    static engine::Texture* cached(const std::string& file) {
        return engine::TextureCache::getInstance().get(file);
    }
    static bool shows(const engine::Sprite* sprite, const std::string& file) {
        return sprite && sprite->getTexture() == cached(file);
    }
    /// The children of parent that are sprites showing the picture, in drawing order of adding.
    static std::vector<engine::Sprite*> showing(engine::Node* parent, const std::string& file) {
        std::vector<engine::Sprite*> out;
        if (!parent) {
            ADD_FAILURE() << "no node to look in for " << file;
            return out;
        }
        for (engine::Node* child : parent->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); shows(sprite, file))
                out.push_back(sprite);
        return out;
    }
    /// The only child sprite of parent showing the picture (null unless exactly one).
    static engine::Sprite* one(engine::Node* parent, const std::string& file) {
        std::vector<engine::Sprite*> all = showing(parent, file);
        return all.size() == 1 ? all[0] : nullptr;
    }
};
