// A quick second tap across a screen change: the new screen has a button where
// the tapped one was, and takes no touch before it has settled; a tap after
// that acts as before. The game's settle time, as set at launch.

#include <ostream>
#include <string>
#include <tuple>

#include "RoadFixture.h"
#include "app/AppDelegate.h"
#include "app/Dialog.h"
#include "juice/JuiceDecoration.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeEat.h"

namespace {

using engine::Harness;

class HandOver;

struct Row {
    const char* name;
    void (HandOver::*open)();  // the first screen, settled
    const char* button;        // tapped there, then the same place again
    bool (*arrived)();         // the screen the first tap opened, untouched
    bool (*acted)();           // what that screen's button at the place does
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class HandOver : public RoadTest, public ::testing::WithParamInterface<std::tuple<Row, double>> {
  public:
    void openEggDecoration() {
        ChooseStep::whichChoose = ChooseStep::kEggs;
        open(EggDecoration::createScene());
    }
    void openJuiceDecoration() {
        ChooseStep::whichChoose = ChooseStep::kJuice;
        open(JuiceDecoration::createScene());
    }
    void openTable() { open(LastDecoration::createScene("", JuiceDecoration::kFirstStraw, "", "")); }
    /// The final table with its eat screen pushed on it.
    void openTableEat() {
        openTable();
        tap("btn_next");
        ASSERT_NE(arrives<LastEat>(1), nullptr);
        settle();
    }
    void openPancakeEat() {
        open(PancakeDecoration::createScene());
        tap("btn_next");
        waitOutLoadingScreen();
        ASSERT_NE(arrives<PancakeEat>(1), nullptr);
        settle();
    }

    static bool tableAlone() { return onScreen<LastDecoration>() && stackIs(1) && !dialogShown(); }
    static bool tableEat() { return onScreen<LastEat>() && stackIs(2); }
    static bool pancakeDecorationAlone() {
        return onScreen<PancakeDecoration>() && stackIs(1) && !dialogShown();
    }
    static bool eatPushed() { return onScreen<LastEat>() != nullptr; }
    static bool choiceShown() { return onScreen<ChooseStep>() != nullptr; }
    static bool dialogShown() { return !Harness::findAllOfType<Dialog>().empty(); }

  protected:
    void SetUp() override {
        RoadTest::SetUp();
        engine::Director::instance().setTouchSettleTime(AppDelegate::kTouchSettleSeconds);
    }
    void settle() { h.advance(AppDelegate::kTouchSettleSeconds + 0.05); }
    void open(engine::Scene* scene) {
        engine::Director::instance().runScene(scene);
        h.step();
        settle();
    }
    static bool stackIs(size_t depth) { return Harness::sceneStack().size() == depth; }
};

TEST_P(HandOver, ASecondTapBeforeTheNewScreenSettledIsLostAndALaterOneActs) {
    const auto& [row, gap] = GetParam();
    ASSERT_NO_FATAL_FAILURE((this->*row.open)());
    const engine::Vec2 at = centre(row.button);
    h.tap(at);
    h.advance(gap);
    h.tap(at);
    h.advance(0.5);
    EXPECT_TRUE(row.arrived());
    EXPECT_FALSE(row.acted());
    settle();
    h.tap(at);
    EXPECT_TRUE(h.stepUntil(row.acted, 60)) << "a tap once settled acts";
}

const Row kRows[] = {
    {"EggDecorationNextThenTheTablesNext", &HandOver::openEggDecoration, "btn_next", &HandOver::tableAlone,
     &HandOver::eatPushed},
    {"JuiceDecorationNextThenTheTablesNext", &HandOver::openJuiceDecoration, "btn_next",
     &HandOver::tableAlone, &HandOver::eatPushed},
    {"TheTablesNextThenItsEatScreensNext", &HandOver::openTable, "btn_next", &HandOver::tableEat,
     &HandOver::choiceShown},
    {"TheFinalEatScreensBackThenTheTablesReset", &HandOver::openTableEat, "btn_back", &HandOver::tableAlone,
     &HandOver::dialogShown},
    {"ThePancakeEatScreensBackThenTheDecorationsReset", &HandOver::openPancakeEat, "btn_back",
     &HandOver::pancakeDecorationAlone, &HandOver::dialogShown},
};

INSTANTIATE_TEST_SUITE_P(Taps, HandOver,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Values(0.08, 0.6)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) < 0.1 ? "_80ms" : "_600ms");
                         });

}  // namespace
