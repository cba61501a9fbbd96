// The decoration screen base through a small screen built on it: tabs and
// the item strip, the fly-in, reset, and "temp.png" as pixels.

#include <filesystem>

#include "DishFixture.h"
#include "app/Dialog.h"
#include "dish/DecorationLayer.h"
#include "engine/events/Touch.h"
#include "engine/render/Image.h"
#include "engine/render/MenuItem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScrollView.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/FileSizeLimit.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "widgets/DecorAdapter.h"
#include "widgets/TouchScaleRoteComponent.h"
#include "widgets/WBMoveSprite.h"
#include "widgets/ZRGridView.h"

namespace {

// The screen starts on kBg and a background pick switches to kOtherBg, so a reset can be told from
// a pick by the name alone.
constexpr const char* kBg = "pancake/0/bg.jpg";
constexpr const char* kOtherBg = "pancake/category/bg/bg1.jpg";
constexpr const char* kPlate = "pancake/2/plate1.png";    // 500 x 300, #f4f4f4
constexpr const char* kMark = "decoration/tab_mark.png";  // 24 x 24 disc, #6cc24a

/// Tab 0 offers backgrounds; tab n > 0 offers n + 1 marks that fly to (600, 300).
class TestDecoration : public DecorationLayer {
  public:
    ENGINE_CREATE_FUNC(TestDecoration)

    bool init() override {
        // The base has to succeed first: the grid and both containers used below are its members.
        if (!DecorationLayer::init()) return false;
        if (withBackground) setBgName(kBg);
        // One icon is enough to start with; choosing a tab replaces the list.
        m_itemAdapter = new DecorAdapter(icons(1), {});
        m_itemGrid->setAdapter(m_itemAdapter);
        // The containers get their parent and their z order here, in the derived screen, above the
        // background at 0.
        addChild(m_decorContainer, 4);
        addChild(m_topContainer, 5);
        putDish();
        return true;
    }
    // Kept apart from init() because a reset empties the container and the dish has to be put in
    // again.
    void putDish() {
        plate = engine::Sprite::create(kPlate);
        plate->setPosition(480, 320);
        m_decorContainer->addChild(plate);
    }
    static std::vector<std::string> icons(int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i)
            out.push_back("pancake/icon_category/icon_bg/icon_bg" + std::to_string(i) + ".png");
        return out;
    }
    void onListViewClick(int tag, engine::MenuItem* item, int index) override {
        DecorationLayer::onListViewClick(tag, item, index);
        // Recorded before the visibility check, so a click counts even when the strip is hidden
        // and its items stay unchanged.
        tabs.push_back(tag);
        if (!m_itemGrid->isVisible()) return;
        m_categoryKey = index == 0 ? "bg" : "mark";
        // Tab 0 gives two icons and tab n gives n + 1, so the adapter's count tells which tab
        // filled the strip: tab 2 gives 3, tab 3 gives 4.
        m_itemAdapter->setNewItem(icons(index == 0 ? 2 : index + 1), {});
        m_itemAdapter->setIconName(m_categoryKey);
        m_itemGrid->setAdapter(m_itemAdapter);
    }
    void onGridViewClicked(int tag, engine::MenuItem* item, int index) override {
        DecorationLayer::onGridViewClicked(tag, item, index);
        picked.push_back(index);
        // A background is swapped in place and returns before showSprite(), so no flight starts
        // and the next button is left alone.
        if (m_categoryKey == "bg") {
            m_bgSprite->setTexture(kOtherBg);
            m_bgName = kOtherBg;
            return;
        }
        // Each pick overwrites flown; a test that follows two flights has to keep the earlier
        // pointer itself.
        flown = wbSprite::MoveSprite::create(kMark, m_dropRect);
        // The mark starts at (480, 700), lands at (600, 300) and sits at z order 1 in the
        // decoration container.
        showSprite(flown, 600, 300, 480, 700, 1, true);
    }
    void onYesClickd(engine::Ref* dialog) override {
        // The base empties the container, so the dish must come after it; put in earlier it would
        // be removed with the rest.
        DecorationLayer::onYesClickd(dialog);
        putDish();
    }

    DecorAdapter* adapter() const { return m_itemAdapter; }
    const engine::Rect& dropRect() const { return m_dropRect; }

    // Static because create() takes no arguments and init() already reads it. It affects only
    // screens made while it is false, and a test that changes it must set it back.
    static inline bool withBackground = true;
    engine::Sprite* plate = nullptr;
    engine::Sprite* flown = nullptr;
    std::vector<int> tabs;
    std::vector<int> picked;
};

class Decoration : public DishTest {
  protected:
    void SetUp() override {
        // The base fixture sets the asset root and search paths, without which the screen could
        // not find its files.
        DishTest::SetUp();
        screen = TestDecoration::create();
        ASSERT_NE(screen, nullptr);
        run(screen);
        h.advance(0.5);  // "in" done
    }
    void tapTab(int i) {
        h.tapNode(engine::Harness::find("tab" + std::to_string(i)));
        // The strip needs 15 frames, 0.25 s, and its content another 0.5 s to scroll home, so one
        // second covers both.
        h.advance(1.0);  // strip in, content home
    }
    // The cells belong to the tab chosen last, so a tab has to be open first; at() throws on an
    // index the strip does not have.
    void tapCell(int i) { h.tapNode(screen->getItemGrid()->m_cells.at(size_t(i))); }
    engine::ui::Widget* next() const { return screen->getNextButton(); }
    engine::Node* stripContent() const { return screen->getItemGrid()->m_scrollView->getContainer(); }
    /// Presses next and decodes the picture it wrote.
    engine::Image* pressNext() {
        // The picture is written while the tap is handled, so it can be loaded on the next line
        // without advancing time.
        h.tapNode(next());
        return engine::Image::loadFile(DecorationLayer::picturePath());
    }
    /// The picture as the eat screens get it: through the texture cache, drawn.
    static engine::Image* drawnThroughCache() {
        engine::Sprite* dish = engine::Sprite::create(DecorationLayer::picturePath());
        if (!dish) return nullptr;
        // With the anchor in its lower left corner, the sprite at (0, 0) fills the target exactly
        // and picture pixels keep their places.
        dish->setAnchorPoint({0, 0});
        engine::RenderTexture* target = engine::RenderTexture::create(1136, 768);
        target->render(dish);
        engine::Image* image = target->readImage();
        // Handed to the autorelease pool, so callers use the image without releasing it.
        image->autorelease();
        return image;
    }
    void answerDialog(const char* button) {
        // Half a second on either side of the tap lets the dialog finish opening and then closing.
        // A failed ASSERT leaves only this helper, not the test that called it.
        h.advance(0.5);
        engine::Node* node = engine::Harness::find(button);
        ASSERT_NE(node, nullptr) << button;
        h.tapNode(node);
        h.advance(0.5);
    }

    TestDecoration* screen = nullptr;
};

TEST_F(Decoration, FirstEntryBuildsTheBackgroundAndTheStrip) {
    engine::Sprite* bg = screen->getBgSprite();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getParent(), screen);
    EXPECT_EQ(bg->getLocalZOrder(), 0);
    EXPECT_EQ(bg->getPosition(), engine::Vec2(480, 320));
    EXPECT_EQ(screen->getDecorContainer()->getContentSize(), engine::Size(1136, 768));
    EXPECT_EQ(screen->getDecorContainer()->getLocalZOrder(), 4);
    ZRGridView* grid = screen->getItemGrid();
    EXPECT_EQ(grid->getParent()->getName(), "icon_bg");
    EXPECT_EQ(grid->getContentSize(), engine::Size(721, 111));
    EXPECT_EQ(grid->getPosition(), engine::Vec2(380, 70));
    EXPECT_EQ(grid->m_rows, 1);
    EXPECT_EQ(grid->m_hSpacing, 20);
    // The rectangle runs from 450 to 1036 across and from 140 to 658 up, so both the landing point
    // (600, 300) and the later drag target (700, 350) lie inside it.
    EXPECT_EQ(screen->dropRect(), engine::Rect(450, 140, 1136 - 550, 768 - 250));
    EXPECT_EQ(screen->getSelectedCategory(), -1);
}

TEST_F(Decoration, ChoosingATabSlidesTheStripInWithItsFirstItems) {
    h.tapNode(engine::Harness::find("tab2"));
    stripContent()->setPosition(-300, 0);  // scrolled away before the strip arrives
    EXPECT_EQ(effects(), std::vector<std::string>{"select.mp3"});
    EXPECT_EQ(screen->tabs, std::vector<int>{2});
    EXPECT_EQ(screen->getSelectedCategory(), 2);
    EXPECT_EQ(screen->adapter()->getCount(), 3);
    // No time has passed since the tap, so this is the first frame of the slide.
    EXPECT_EQ(screen->getTimeline()->getCurrentFrame(), 30);  // "icon2_in"
    // 15 frames bring the strip in, and 0.25 s is half of the scroll home; the 0.3 s that follow
    // take it past the full 0.5 s.
    h.advance(15.0 / 60 + 0.25);
    EXPECT_LT(stripContent()->getPositionX(), -1);  // on its way home in 0.5 s
    h.advance(0.3);
    EXPECT_EQ(stripContent()->getPosition(), engine::Vec2(0, 0));

    h.tapNode(engine::Harness::find("tab2"));  // the open tab: nothing
    EXPECT_EQ(effectCount("select.mp3"), 1);
    EXPECT_TRUE(engine::ui::asCheckBox(engine::Harness::find("tab2"))->isSelected());

    tapTab(3);
    EXPECT_EQ(effectCount("select.mp3"), 2);
    EXPECT_EQ(screen->adapter()->getCount(), 4);
    EXPECT_FALSE(engine::ui::asCheckBox(engine::Harness::find("tab2"))->isSelected());
}

TEST_F(Decoration, PickingAnItemSlidesTheStripAwayOverFramesFiftyToSeventy) {
    tapTab(1);
    engine::Node* panel = engine::Harness::find(DecorationLayer::kPanelName);
    ASSERT_NE(panel, nullptr);
    // The world height of the panel's upper edge. World y grows upwards from the bottom of the
    // screen, so 0 or less means that no part of the strip is in view.
    auto top = [panel] {
        return panel->convertToWorldSpace(engine::Vec2(0, panel->getContentSize().height)).y;
    };
    const float shown = top();
    ASSERT_GT(shown, 0) << "the strip is in view";
    tapCell(1);
    EXPECT_EQ(screen->getTimeline()->getCurrentFrame(), 50);
    EXPECT_EQ(top(), shown) << "it leaves from where it stands, it does not vanish";
    // Ten of the twenty frames between 50 and 70, half of the way out.
    h.advance(10.0 / 60);
    const float halfWay = top();
    EXPECT_LT(halfWay, shown);
    EXPECT_GT(halfWay, 0) << "still partly in view on its way out";
    // Two frames more than the remaining ten, to show that the timeline stops at 70 and does not
    // run on.
    h.advance(12.0 / 60);
    EXPECT_EQ(screen->getTimeline()->getCurrentFrame(), 70);
    EXPECT_LE(top(), 0) << "out of view";
    EXPECT_FALSE(screen->getTimeline()->isPlaying());
}

TEST_F(Decoration, OverlappingFlightsEnableNextOnlyWhenTheLastHasLanded) {
    tapTab(1);
    tapCell(1);
    // Kept now, because the next pick replaces screen->flown.
    wbSprite::MoveSprite* first = dynamic_cast<wbSprite::MoveSprite*>(screen->flown);
    h.tapNode(engine::Harness::find("tab2"));
    // A flight lasts 0.4 s, so at 0.3 s the first mark is still moving while the strip can already
    // be tapped again.
    h.advance(0.3);  // the strip is back, the first mark still in the air
    ASSERT_NE(first->getPosition(), engine::Vec2(600, 300));
    tapCell(0);
    wbSprite::MoveSprite* second = dynamic_cast<wbSprite::MoveSprite*>(screen->flown);
    ASSERT_NE(second, first);
    // The first flight is now at about 0.45 s and over, the second at 0.15 s. Its end alone must
    // not enable next while another mark is flying.
    h.advance(0.15);
    EXPECT_EQ(first->getPosition(), engine::Vec2(600, 300)) << "the first has landed";
    EXPECT_NE(second->getPosition(), engine::Vec2(600, 300));
    EXPECT_FALSE(next()->isEnabled()) << "the second is still in the air";
    h.advance(0.3);
    EXPECT_EQ(second->getPosition(), engine::Vec2(600, 300));
    EXPECT_TRUE(next()->isEnabled());
}

TEST_F(Decoration, PickingAnItemFliesItInAndEnablesNextOnArrival) {
    tapTab(1);
    tapCell(1);
    EXPECT_EQ(screen->picked, std::vector<int>{1});
    EXPECT_EQ(effects().back(), "add.mp3");
    EXPECT_EQ(screen->getSelectedCategory(), -1);
    wbSprite::MoveSprite* mark = dynamic_cast<wbSprite::MoveSprite*>(screen->flown);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getParent(), screen->getDecorContainer());
    EXPECT_EQ(mark->getLocalZOrder(), 1);
    EXPECT_FALSE(next()->isEnabled());

    h.advance(0.2);
    EXPECT_FALSE(next()->isEnabled());
    // The x runs evenly from 480 to 600 in 24 frames, 5 a frame, so the tolerance of 6 allows for
    // one frame either way.
    EXPECT_NEAR(mark->getPositionX(), 540, 6);  // half way from (480, 700) to (600, 300)
    // 0.38 s in all, just short of the 0.4 s flight; the next 0.04 s carry it over the end.
    h.advance(0.18);
    EXPECT_FALSE(next()->isEnabled());
    h.advance(0.04);
    EXPECT_TRUE(next()->isEnabled());
    EXPECT_EQ(mark->getPosition(), engine::Vec2(600, 300));
    auto showers = engine::Harness::findAllOfType<engine::ParticleSystem>();
    ASSERT_EQ(showers.size(), 1u);
    EXPECT_EQ(showers[0]->getParent(), screen);
    EXPECT_EQ(showers[0]->getLocalZOrder(), 20);
    EXPECT_EQ(showers[0]->getPosition(), engine::Vec2(600, 300));
    float peak = 0;
    // 15 frames are 0.25 s, a little more than the swing of 0.2 s, so both its peak and its return
    // to 0 fall inside the loop.
    for (int i = 0; i < 15; ++i) {
        h.step();
        peak = std::max(peak, mark->getRotation());
    }
    EXPECT_NEAR(peak, 15, 1.5);  // to 15 degrees and back in 0.2 s
    EXPECT_EQ(mark->getRotation(), 0);

    // Each shower leaves once its particles are gone.
    h.advance(5);
    EXPECT_TRUE(engine::Harness::findAllOfType<engine::ParticleSystem>().empty());

    // Dragged within the drop rectangle, it stays where it is let go.
    h.drag({600, 300}, {700, 350}, 5);
    h.advance(0.5);
    EXPECT_EQ(mark->getPosition(), engine::Vec2(700, 350));
}

TEST_F(Decoration, ABackgroundPickChangesNoButtonState) {
    tapTab(0);
    tapCell(0);
    EXPECT_EQ(screen->getBgName(), kOtherBg);
    EXPECT_TRUE(next()->isEnabled());  // no fly-in started, next stays as it was
}

TEST_F(Decoration, ResetAsksAndYesRestoresTheScreen) {
    tapTab(0);
    tapCell(0);
    tapTab(1);
    tapCell(0);
    h.advance(1);
    // No pick puts anything in the top container, so a mark is added by hand to show that the
    // reset empties it as well.
    screen->getTopContainer()->addChild(engine::Sprite::create(kMark));
    engine::Sprite* oldPlate = screen->plate;

    h.tapNode(engine::Harness::find("btn_reset"));
    auto dialogs = engine::Harness::findAllOfType<Dialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getParent(), screen);
    EXPECT_EQ(dialogs[0]->getLocalZOrder(), 50);
    EXPECT_EQ(engine::ui::asText(engine::Harness::findIn(dialogs[0], "pop_Text"))->getString(),
              "Are you sure you want to reset your food?");

    answerDialog("btn_no");
    EXPECT_EQ(effectCount("reset.mp3"), 0);
    // The plate and the one mark that was flown in; the background is no child of this container.
    EXPECT_EQ(screen->getDecorContainer()->getChildrenCount(), 2u);
    EXPECT_EQ(screen->getBgName(), kOtherBg);

    h.tapNode(engine::Harness::find("btn_reset"));
    answerDialog("btn_yes");
    EXPECT_EQ(effectCount("reset.mp3"), 1);
    EXPECT_EQ(screen->getBgName(), kBg);
    // The sprite's texture is compared too, since the name alone could be restored while the old
    // picture still shows.
    EXPECT_EQ(screen->getBgSprite()->getTexture(), engine::TextureCache::getInstance().get(kBg));
    ASSERT_EQ(screen->getDecorContainer()->getChildrenCount(), 1u);  // only the new dish
    EXPECT_NE(screen->getDecorContainer()->getChildren().at(0), oldPlate);
    EXPECT_EQ(screen->getTopContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(AdLoadingLayerBase::loadingDoneCallback, nullptr);  // not the way home
}

TEST_F(Decoration, ResetWithoutABackgroundEmptiesTheContainers) {
    TestDecoration::withBackground = false;
    TestDecoration* bare = TestDecoration::create();
    // Set back before the assertion, so that a failure there cannot carry the flag into later
    // tests.
    TestDecoration::withBackground = true;
    ASSERT_NE(bare, nullptr);
    engine::Director::instance().replaceScene(sceneOf(bare));
    h.step(2);
    EXPECT_EQ(bare->getBgSprite(), nullptr);
    bare->getDecorContainer()->addChild(engine::Sprite::create(kMark));
    // The handler is called directly, without a dialog; this screen's handlers have to accept
    // null.
    bare->onYesClickd(nullptr);
    // The container held the dish and the added mark, two children; the reset removes both and
    // puts one new dish in.
    EXPECT_EQ(bare->getDecorContainer()->getChildrenCount(), 1u);  // the dish put back
    EXPECT_EQ(effectCount("reset.mp3"), 1);
}

TEST_F(Decoration, AFailedWriteLeavesThePreviousPicture) {
    pressNext();
    // With the container empty, a second picture that did get written would be clear where the
    // plate was, so the pixel below tells the two apart.
    screen->getDecorContainer()->removeAllChildren();
    // Pressing next disables the button, and without a new flight nothing enables it again.
    next()->setEnabled(true);
    engine::Image* kept = nullptr;
    {
        // The disk is full: the new picture cannot be written.
        engine::testing::FileSizeLimit full(64);
        ASSERT_TRUE(full.active());
        kept = pressNext();
    }
    ASSERT_NE(kept, nullptr);
    // World (630, 320) is 150 to the right of the plate's centre, and 768 - 320 = 448 is its row
    // counted from the top.
    EXPECT_EQ(kept->pixel(630, 448), engine::Color4(0xf4, 0xf4, 0xf4, 255));  // still the plate
    EXPECT_TRUE(engine::Harness::logContains("\"temp.png\" could not be written"));
}

TEST_F(Decoration, StartOverYesAlsoResetsWhileHomeStarts) {
    tapTab(1);
    tapCell(0);
    h.advance(1);
    h.back();
    answerDialog("btn_yes");
    // The yes of this dialog reaches the same reset as the reset button, so the sound plays and
    // only the new dish is left.
    EXPECT_EQ(effectCount("reset.mp3"), 1);
    EXPECT_EQ(screen->getDecorContainer()->getChildrenCount(), 1u);
    // This is what sets it apart from a plain reset, which leaves the callback null.
    EXPECT_NE(AdLoadingLayerBase::loadingDoneCallback, nullptr);
}

TEST_F(Decoration, NextWritesOnlyTheDecorationContainerAsPixels) {
    // A framed decoration, one dragged past the right edge, and things that must stay out.
    engine::Sprite* framed = engine::Sprite::create(kMark);
    framed->setPosition(200, 600);
    TouchScaleRoteComponent* frame = TouchScaleRoteComponent::create();
    framed->addComponent(frame);
    screen->getDecorContainer()->addChild(framed);
    engine::Sprite* edge = engine::Sprite::create(kMark);
    // The disc is 24 wide and centred at 1130, so it reaches from 1118 to 1142: the picture's edge
    // at 1136 cuts it, and column 1135 still shows it.
    edge->setPosition(1130, 400);
    screen->getDecorContainer()->addChild(edge);
    engine::Sprite* top = engine::Sprite::create(kMark);
    top->setPosition(100, 100);
    screen->getTopContainer()->addChild(top);
    // An open strip and a chosen tab are on the screen when next is pressed, so their absence from
    // the picture means something.
    tapTab(2);
    h.step();
    ASSERT_NE(frame->getUiBg(), nullptr);
    // The edit frame has to be showing at this point; otherwise finding none in the picture would
    // prove nothing.
    ASSERT_TRUE(frame->getUiBg()->isVisible());

    engine::Image* picture = pressNext();  // written before the tap returns
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->hadAlpha());
    EXPECT_EQ(picture->width(), 1136);
    EXPECT_EQ(picture->height(), 768);
    const engine::Color4 clear(0, 0, 0, 0), plate(0xf4, 0xf4, 0xf4, 255), mark(0x6c, 0xc2, 0x4a, 255);
    // World y counts from the bottom and picture rows from the top, hence 768 - y. The edit frame
    // is looked for 60 to the right of its mark, well past the disc's radius of 12.
    const struct {
        const char* what;
        int x, y;  // picture pixels, top row first
        engine::Color4 colour;
    } pixels[] = {
        {"no background", 5, 5, clear},
        {"plate", 480 + 150, 768 - 320, plate},
        {"framed mark", 200, 768 - 600, mark},
        {"no edit frame", 200 + 60, 768 - 600, clear},
        {"mark cut at the edge", 1135, 768 - 400, mark},
        {"no top container", 100, 768 - 100, clear},
        {"no strip or tabs", 300, 768 - 195, clear},
    };
    for (const auto& p : pixels) EXPECT_EQ(picture->pixel(p.x, p.y), p.colour) << p.what;
    // Hidden on the screen as well, not just left out of the picture.
    EXPECT_FALSE(frame->getUiBg()->isVisible());
    EXPECT_FALSE(next()->isEnabled());
    EXPECT_EQ(effects().back(), "next page.mp3");
    // Pressing next also closes the open category and clears its tab.
    EXPECT_EQ(screen->getSelectedCategory(), -1);
    EXPECT_FALSE(engine::ui::asCheckBox(engine::Harness::find("tab2"))->isSelected());
}

TEST_F(Decoration, AReloadThroughTheCacheAfterARewriteShowsTheNewPicture) {
    pressNext();
    engine::Image* first = drawnThroughCache();
    ASSERT_NE(first, nullptr);
    // The first load puts the picture's texture in the cache under this path, which is what the
    // second load has to get past.
    EXPECT_EQ(first->pixel(630, 448).a, 255);  // the plate

    // Reset empties the container; the next picture holds only what is there then.
    screen->getDecorContainer()->removeAllChildren();
    engine::Sprite* mark = engine::Sprite::create(kMark);
    // The mark's centre goes where the pixel just read lies, so the same pixel changes from plate
    // to mark.
    mark->setPosition(630, 320);
    screen->getDecorContainer()->addChild(mark);
    next()->setEnabled(true);
    pressNext();
    engine::Image* second = drawnThroughCache();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pixel(630, 448), engine::Color4(0x6c, 0xc2, 0x4a, 255));
    // This was the plate's centre. A texture kept from the first load would still be opaque here.
    EXPECT_EQ(second->pixel(480, 448).a, 0);
}

TEST_F(Decoration, ComingBackReplaysInAndHooksItsButtonsOnce) {
    tapTab(1);
    pressNext();
    // A pushed scene covers the screen without destroying it, so popping enters the same object a
    // second time.
    engine::Director::instance().pushScene(engine::Scene::create());
    h.step(2);
    engine::Director::instance().popScene();
    h.step(2);
    EXPECT_LE(screen->getTimeline()->getCurrentFrame(), 20);  // "in" again
    EXPECT_EQ(screen->getBgSprite()->getParent(), screen);
    h.advance(0.5);
    EXPECT_EQ(screen->getSelectedCategory(), -1);
    // Leaving with a category chosen must not bring the strip back: it waits below the screen
    // until a tab is tapped.
    EXPECT_EQ(engine::Harness::find("icon_bg")->getPositionY(), -150);  // strip hidden

    h.tapNode(engine::Harness::find("btn_reset"));
    // If entering again had hooked the button a second time, one tap would open two dialogs.
    EXPECT_EQ(engine::Harness::findAllOfType<Dialog>().size(), 1u);
    answerDialog("btn_no");
    tapTab(1);
    // One sound from the tab chosen before leaving and one from this tap; a doubled hook would
    // give three.
    EXPECT_EQ(effectCount("select.mp3"), 2);
    EXPECT_EQ(screen->tabs, (std::vector<int>{1, 1}));
}

}  // namespace
