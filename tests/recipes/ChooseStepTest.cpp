/*
 * Follows the dish choice from its opening slide to the recipe it starts. A tap on a cell only
 * changes the screen's own selection and check mark; the shared whichChoose is written when next
 * is pressed, and the tests check both sides of that line. Eggs and pancakes are looked for two
 * frames after next, while juice goes through GameControl and needs time for its fade.
 */
#include "EggFixture.h"
#include "engine/render/MenuItem.h"
#include "engine/render/ParticleSystem.h"
#include "juice/Fruit.h"
#include "juice/JuiceMakerScene.h"
#include "juice/MyChooseStep.h"
#include "recipes/PancakeStep1.h"
#include "widgets/MyAdapter.h"
#include "widgets/ZRGridView.h"

namespace {

using engine::Harness;

class ChoiceScreen : public EggTest {
  protected:
    /// The screen in place of whatever runs, after its first frame.
    ChooseStep* open() {
        engine::Director::instance().replaceScene(ChooseStep::createScene());
        h.step();
        return screen = onScreen<ChooseStep>();
    }
    // Cells stand in the order of the dish numbers, so a dish constant can serve as the index.
    // at() throws on a cell that does not exist.
    engine::MenuItem* cell(int i) const { return screen->getGridView()->m_cells.at(size_t(i)); }
    static bool marked(engine::MenuItem* cell) {
        engine::Node* mark = cell->getChildByTag(MyAdapter::kCheckMarkTag);
        return mark && mark->isVisible();
    }
    // Counts the star effects still attached to a cell, so it has to be read before they finish
    // and go.
    static int bursts(engine::MenuItem* cell) {
        int n = 0;
        for (engine::Node* child : cell->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(child)) ++n;
        return n;
    }
    float offset() const { return screen->getGridView()->m_scrollView->getContentOffset().x; }

    ChooseStep* screen = nullptr;
};

TEST_F(ChoiceScreen, TheRowSlidesInFiftyPointsAFrameAndStopsExactlyAtRest) {
    open();
    ASSERT_EQ(screen->getGridView()->m_cells.size(), 3u);
    std::vector<float> seen{offset()};
    for (int frame = 0; frame < 15; ++frame) {
        h.step();
        // Only changes are kept; otherwise the frames at rest would add steps of 0 and fail the
        // check for 50.
        if (offset() != seen.back()) seen.push_back(offset());
    }
    ASSERT_EQ(seen.back(), 0);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i] - seen[i - 1], 50) << i;
    // The row may already have moved before the first reading. Eleven values mean it was seen at
    // -500; ten mean one step was missed, and -500 + 50 * (11 - 10) gives -450.
    EXPECT_EQ(seen.front(), -500 + 50 * float(11 - seen.size())) << "ten steps from -500";
    EXPECT_EQ(screen->getListOffset(), 0);
    EXPECT_EQ(ChooseStep::whichChoose, ChooseStep::kPancakes) << "nothing recorded by opening";
}

TEST_F(ChoiceScreen, APickMovesTheCheckMarkAndOffersNextOnce) {
    open();
    h.step(2);
    // Makes sure the next tap really falls within the slide, or the test would prove nothing about
    // early picks.
    ASSERT_LT(offset(), 0) << "still sliding";
    h.tapNode(cell(1));
    EXPECT_EQ(screen->getSelected(), ChooseStep::kJuice) << "picked during the slide";
    EXPECT_TRUE(marked(cell(1)));
    EXPECT_EQ(bursts(cell(1)), 1);
    h.advance(0.3);
    EXPECT_EQ(offset(), 0) << "the slide went on";
    EXPECT_TRUE(screen->getNextButton()->isVisible());

    h.tapNode(cell(1));
    EXPECT_TRUE(marked(cell(1))) << "a second tap keeps the mark";
    EXPECT_EQ(bursts(cell(1)), 2);
    h.tapNode(cell(0));
    EXPECT_FALSE(marked(cell(1)));
    EXPECT_TRUE(marked(cell(0)));
    EXPECT_FALSE(marked(cell(2)));
    EXPECT_EQ(screen->getSelected(), ChooseStep::kEggs);
    // Three taps, three sounds: the repeated tap on the same cell counts too.
    EXPECT_EQ(plays("star effect.mp3"), 3);
    EXPECT_EQ(ChooseStep::whichChoose, ChooseStep::kPancakes) << "recorded only by next";
}

TEST_F(ChoiceScreen, NextStartsThePickedRecipeAndRecordsIt) {
    struct Case {
        int dish;
        bool (*runs)();
    };
    const Case cases[] = {
        {ChooseStep::kEggs, [] { return !Harness::findAllOfType<EggStep1>().empty(); }},
        {ChooseStep::kPancakes, [] { return !Harness::findAllOfType<PancakeStep1>().empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dish);
        // Set to a value that is neither dish, so the check after next cannot pass on what an
        // earlier round left.
        ChooseStep::whichChoose = -1;
        open();
        h.advance(0.3);
        h.tapNode(cell(c.dish));
        pressNext(screen);
        EXPECT_EQ(ChooseStep::whichChoose, c.dish);
        h.step(2);
        EXPECT_TRUE(c.runs());
        EXPECT_TRUE(onScreen<ChooseStep>() == nullptr);
    }
    EXPECT_EQ(plays("next page.mp3"), 2);
}

TEST_F(ChoiceScreen, TheJuiceGoesThroughTheSceneFlowWithItsFade) {
    // The juice screens draw on the fruit catalogue, so it is read before next can open them.
    Fruit::getInstance()->readCatalogue(Fruit::kCatalogue);
    open();
    h.advance(0.3);
    h.tapNode(cell(ChooseStep::kJuice));
    pressNext(screen);
    EXPECT_EQ(ChooseStep::whichChoose, ChooseStep::kJuice);
    EXPECT_TRUE(GameControl::getInstance()->isChanging());
    // Long enough for the fade to end; before that the flow still reports a change under way, as
    // checked just above.
    h.advance(1.2);
    auto* juice = dynamic_cast<JuiceMakerScene*>(Harness::runningScene());
    ASSERT_NE(juice, nullptr);
    EXPECT_EQ(GameControl::getInstance()->getCurentScene(), juice);
    EXPECT_FALSE(Harness::findAllOfType<MyChooseStep>().empty());
    EXPECT_FALSE(GameControl::getInstance()->isChanging());
}

}  // namespace
