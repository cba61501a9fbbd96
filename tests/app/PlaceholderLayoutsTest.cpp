// The shell's screens and dialogs over the generated placeholder assets, found
// through the game's search paths.

#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/BaseLayer.h"
#include "app/Dialog.h"
#include "app/onButtonClickListener.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace ui = engine::ui;

namespace {

// The fixture is itself the click listener, so a dialog's answer arrives in onYesClickd() or
// onNoClickd() and is noted in told.
class PlaceholderLayouts : public AppTest, public onButtonClickListener {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setAssetRoot(KG_ASSET_ROOT);
        // Set before any layout is loaded, because names such as "wash.csb" are given without a
        // folder and must be found through these.
        files.setSearchPaths({"juice", "home", "juice/image", "juice/studio", "juice/sound", "velaUI"});
        scene = runScene();
    }
    void onYesClickd(engine::Ref*) override { told.push_back("yes"); }
    void onNoClickd(engine::Ref*) override { told.push_back("no"); }
    Dialog* open(bool yesNo) {
        Dialog* dialog = Dialog::create(yesNo, "Do you want to exit the game?");
        dialog->setOnBtnClickListner(this);
        scene->addChild(dialog, 50);
        h.advance(0.3);  // "in" has ended
        return dialog;
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> told;
};

TEST_F(PlaceholderLayouts, QuestionAndMessageDialogs) {
    // A new dialog is opened for either button. Finding the scene without children afterwards
    // shows that the dialog removed itself, so the second round starts clean.
    for (const char* button : {"btn_yes", "btn_no"}) {
        Dialog* dialog = open(true);
        ASSERT_NE(dialog->getRoot(), nullptr);
        EXPECT_FALSE(dialog->isLocked());
        EXPECT_EQ(ui::asText(ui::findByName(dialog->getRoot(), "pop_Text"))->getString(),
                  "Do you want to exit the game?");
        h.tapNode(ui::findByName(dialog->getRoot(), button));
        h.advance(0.5);
        EXPECT_EQ(scene->getChildrenCount(), 0u) << button;
    }
    // told is not cleared between the rounds, so it holds both answers in the order tapped.
    EXPECT_EQ(told, (std::vector<std::string>{"yes", "no"}));

    Dialog* message = open(false);
    h.tapNode(ui::findByName(message->getRoot(), "btn_ok"));
    h.advance(0.5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Still the two answers from the loop above; a report from OK would make it three.
    EXPECT_EQ(told.size(), 2u) << "the OK button reports nothing";
}

// Replaces the overlay's reaction to its next button with a counter, so a tap can be checked
// without a scene change.
class NextCounter : public BaseLayer {
  public:
    static NextCounter* create() {
        return engine::createObject<NextCounter>([](NextCounter* s) { return s->init("wash.csb"); });
    }
    void nextClick() override { ++nexts; }
    int nexts = 0;
};

TEST_F(PlaceholderLayouts, StepOverlayShowsItsNextButton) {
    NextCounter* step = NextCounter::create();
    scene->addChild(step);
    // The button and timeline are followed as pointers below, so the test stops here if the layout
    // lacks either.
    ASSERT_NE(step->getNextButton(), nullptr);
    ASSERT_NE(step->getTimeline(), nullptr);
    step->showNextBtn();
    h.advance(1.0);
    EXPECT_TRUE(step->getNextButton()->isVisible());
    EXPECT_TRUE(step->getTimeline()->isPlaying()) << "\"standby\" loops";
    h.tapNode(step->getNextButton());
    EXPECT_EQ(step->nexts, 1);
}

}  // namespace
