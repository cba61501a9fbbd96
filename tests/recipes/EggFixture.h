#pragma once
// Fixture of the choice screen and egg tests: the recipe fixture with the
// shared state of these screens back at its start values around every test.

#include "RecipeFixture.h"
#include "app/GameControl.h"
#include "engine/ui/Widget.h"
#include "recipes/ChooseStep.h"
#include "recipes/EggDecoration.h"
#include "recipes/EggStep1.h"
#include "recipes/EggStep2.h"

class EggTest : public RecipeTest {
  protected:
    void SetUp() override {
        RecipeTest::SetUp();
        resetEggState();
    }
    void TearDown() override {
        RecipeTest::TearDown();
        resetEggState();
    }
    static void resetEggState() {
        ChooseStep::whichChoose = ChooseStep::kPancakes;
        EggStep1::shape_Name = "bear";
        EggStep2::fire_Sound = -1;
        EggDecoration::egg_Plate = EggDecoration::kStartPlate;
        GameControl::getInstance()->resetForTests();
    }
    /// Presses the overlay's next button once it has slid in.
    void pressNext(StepLayer* step) {
        h.advance(0.4);
        engine::ui::Widget* next = step ? step->getNextButton() : nullptr;
        ASSERT_TRUE(next && next->isVisible()) << "no next button shows";
        h.tapNode(next);
    }
    /// Drags the node so that its position lands on the world point `to`, then lets go.
    void dragPositionTo(engine::Node* node, const engine::Vec2& to, bool release = true) {
        if (!node) {
            ADD_FAILURE() << "nothing to drag";
            return;
        }
        const engine::Vec2 from = engine::Harness::centreOf(node);
        h.drag(from, from + (to - world(node)), 10, release);
    }
    static engine::Vec2 mid(const engine::Rect& r) { return engine::Vec2(r.getMidX(), r.getMidY()); }
};
