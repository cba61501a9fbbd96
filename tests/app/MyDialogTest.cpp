/*
 * Drives the question dialog with taps, back keys and frame steps, and checks what its callback
 * reports and in which frame. open() adds a dialog to the running scene and makes the callback
 * append a Report, so the tests act, let time pass and read reports_. A dialog starts locked,
 * which is why tests wait 0.2 seconds before a tap is meant to count and wait again for the
 * closing animation.
 */
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "app/KeyBackEvent.h"
#include "app/MyDialog.h"
#include "engine/events/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "widgets/MyButton.h"

namespace {

// A snapshot taken inside the callback. The dialog can be destroyed soon afterwards, so the state
// worth checking is copied here and the pointer must not be followed later.
struct Report {
    MyDialog* dialog;
    int tag;
    int button;
    bool onStage;
    double panelScale;
};

class PopUp : public GameFlowTest {
  protected:
    /// A dialog on a running scene, reporting into reports_.
    MyDialog* open(const std::string& noImage = "ui02_btn_no.png", const std::string& text = "Start over?") {
        // A scene that is already running is reused, so a test can put its own nodes or handlers
        // in place before opening the dialog.
        if (!h.runningScene()) runScene();
        MyDialog* dialog = MyDialog::create(text, "ui02_btn_yes.png", noImage);
        if (!dialog) return nullptr;
        dialog->m_callback = [this](MyDialog* d, int tag, int button) {
            reports_.push_back({d, tag, button, d->isRunning(), d->getPanel()->getScale()});
        };
        h.runningScene()->addChild(dialog);
        // Only one frame passes, so the dialog is handed back while it is still opening and
        // locked.
        h.step();
        return dialog;
    }
    std::vector<Report> reports_;
};

TEST_F(PopUp, OneOrTwoButtons) {
    struct Case {
        const char* what;
        std::string noImage;
        bool tapLeft;
        int reported;
    };
    const Case cases[] = {
        {"single button", "", false, 0},
        {"two buttons, right is yes", "ui02_btn_no.png", false, 0},
        {"two buttons, left is no", "ui02_btn_no.png", true, 1},
    };
    // The rounds share one scene, so reports_ is emptied to let the count of 1 below refer to this
    // dialog alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reports_.clear();
        MyDialog* dialog = open(c.noImage);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), MyDialog::kZOrder);
        const float w = dialog->getPanel()->getContentSize().width;
        MyButton* yes = dialog->getBtnYes();
        MyButton* no = dialog->getBtnNo();
        EXPECT_EQ(yes->getTag(), 0);
        if (c.noImage.empty()) {
            EXPECT_EQ(no, nullptr);
            EXPECT_EQ(yes->getPosition(), engine::Vec2(w / 2, 80));
        } else {
            ASSERT_NE(no, nullptr);
            EXPECT_EQ(no->getTag(), 1);
            // For a panel 500 wide, yes is centred at x 340 and no at 160, while a single button
            // would be at 250.
            EXPECT_EQ(yes->getPosition(), engine::Vec2(w / 2 + 90, 80));
            EXPECT_EQ(no->getPosition(), engine::Vec2(w / 2 - 90, 80));
        }
        h.advance(0.2);
        h.tapNode(c.tapLeft ? no : yes);
        h.advance(0.3);
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_EQ(reports_[0].button, c.reported);
        // The dialog was given no tag here, and -1 is what the callback then receives.
        EXPECT_EQ(reports_[0].tag, -1);
    }
}

TEST_F(PopUp, CallbackRunsOneFrameAfterThePanelHasShut) {
    MyDialog* dialog = open();
    // Set after the callback was installed: the tag is read when the report is made, so 42 must
    // arrive.
    dialog->setTag(42);
    h.advance(0.2);
    h.tapNode(dialog->getBtnYes());
    // Checked between frames: the frame in which the panel shut, and the one in which the report came.
    int shutFrame = -1;
    ASSERT_TRUE(h.stepUntil(
        [&] {
            // The test for a negative value keeps the first frame seen with scale 0. If that is
            // frame 20, the report has to be seen in frame 21.
            if (shutFrame < 0 && dialog->getPanel()->getScale() == 0) shutFrame = h.frame();
            return !reports_.empty();
        },
        60));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(h.frame(), shutFrame + 1);
    EXPECT_EQ(reports_[0].panelScale, 0);
    // The dialog has already left the stage when the callback runs but is still alive, since the
    // callback reads its panel; draining the pool then destroys it.
    EXPECT_FALSE(reports_[0].onStage);
    EXPECT_EQ(reports_[0].tag, 42);
    h.drainPool();
    EXPECT_EQ(h.liveCount("MyDialog"), 0);
}

TEST_F(PopUp, TapsAndBackDuringTheAnimationsAreIgnoredButTheBackKeyIsHandled) {
    engine::Scene* scene = runScene();
    int screenBacks = 0;
    // The count rises before it is compared, so this handler both counts the press and answers
    // that it was handled.
    KeyBackEvent::getInstance()->addBackEvent([&] { return ++screenBacks > 0; }, scene);
    MyDialog* dialog = open();
    h.tapNode(dialog->getBtnYes());  // opening
    h.back();
    EXPECT_TRUE(reports_.empty());
    EXPECT_TRUE(dialog->isLocked());
    h.advance(0.2);
    EXPECT_FALSE(dialog->isLocked());

    h.back();            // open: counts as no
    h.back();            // closing: ignored, still handled
    dialog->dismiss(0);  // a second close does nothing
    h.advance(0.3);
    // Two back presses and dismiss(0) asked for a close, yet there is one report, and it carries
    // the 1 of the first press rather than the later 0.
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].button, 1);
    EXPECT_EQ(screenBacks, 0);
    h.back();  // gone: the screen hears it
    EXPECT_EQ(screenBacks, 1);
}

TEST_F(PopUp, BlocksTouchesBelow) {
    engine::Scene* scene = runScene();
    auto* below = MyButton::create("ui02_btn_ok.png");
    int taps = 0;
    below->touchEndedCall = [&](EventSprite*, int, engine::Touch*) { ++taps; };
    below->setPosition(100, 100);
    scene->addChild(below);
    h.step();
    // This first tap proves the button can be reached, so an unchanged count later is due to the
    // dialog.
    h.tapNode(below);
    EXPECT_EQ(taps, 1);
    open();
    h.advance(0.2);
    h.tapNode(below);
    EXPECT_EQ(taps, 1);
}

TEST_F(PopUp, MissingPicturesFailCleanly) {
    runScene();
    // Counted before the failing calls, so a touch listener left behind by a half-built dialog
    // would raise the later count.
    const size_t listeners = h.listeners(engine::EventListener::Type::TouchOneByOne).size();
    EXPECT_EQ(MyDialog::create("?", "no such yes.png", ""), nullptr);
    // An empty name asks for a single button, but a name that cannot be loaded fails the whole
    // dialog.
    EXPECT_EQ(MyDialog::create("?", "ui02_btn_yes.png", "no such no.png"), nullptr);
    EXPECT_EQ(MyDialog::createWithPixtrue("no such panel.png", "ui02_btn_yes.png", ""), nullptr);
    h.drainPool();
    EXPECT_EQ(h.liveCount("MyDialog"), 0);
    EXPECT_EQ(h.listeners(engine::EventListener::Type::TouchOneByOne).size(), listeners);
    EXPECT_TRUE(h.logContains("MyDialog: no button picture no such yes.png"));
}

TEST_F(PopUp, LongMessagesWrapInsideTheBox) {
    MyDialog* dialog =
        open("", "Finish the free juice to earn this one! Finish the free juice to earn this one!");
    ASSERT_NE(dialog, nullptr);
    std::vector<engine::Label*> labels;
    for (engine::Node* child : dialog->getPanel()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
    // The message must be the only label directly on the panel; the checks below rely on index 0
    // being it.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getBox(), engine::Size(400, 160));
    EXPECT_GT(labels[0]->layout().lines.size(), 1u);
    EXPECT_EQ(labels[0]->getTextColor(), engine::Color4(0, 0, 139, 255));
    const engine::Size panel = dialog->getPanel()->getContentSize();
    // The label is raised 45 above the middle: on a panel 400 high its y is 245.
    EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(panel.width / 2, panel.height / 2 + 45));
}

}  // namespace
