/*
 * Writes small layout files, loads them with LayoutLoader and checks the nodes and timelines that
 * come out. A file holds one root node and may hold a timeline; createNode and createTimeline are
 * called separately, and attach() then ties a timeline to a tree, whose nodes its tracks find by
 * name. A file whose structure is wrong gives null, while a bad value, picture or timeline entry
 * is logged and the rest is kept. Timelines that play by the clock get their root added to the
 * scene; those moved with gotoFrameAndPause do not need it.
 */
#include "UiFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace engine::ui {
namespace {

class LayoutLoaderTest : public UiTest {};

TEST_F(LayoutLoaderTest, BuildsKindsWithCommonAttributesAndDefaults) {
    writePng("btn.png", 40, 20);
    writePng("pic.png", 10, 30);
    // "bogus" and the kind "Wobble" are unknown to the loader on purpose: neither may stop the
    // other nodes from being built.
    writeLayout("home.csb", R"(
      <node kind="Node" name="root" width="960" height="640">
        <node kind="Button" name="btn" x="100" y="60" z="5" tag="7" normal="btn.png" visible="false"
              scaleX="2" rotation="15" opacity="128" color="10,20,30" enabled="false" bogus="1"/>
        <node kind="Sprite" name="sprite" texture="pic.png"/>
        <node kind="ImageView" name="image" texture="pic.png" width="20" height="60"/>
        <node kind="Text" name="label" text="Hello" fontSize="24" hAlign="center"/>
        <node kind="CheckBox" name="box" background="pic.png" cross="btn.png" selected="true"/>
        <node kind="Layout" name="panel" width="50" height="50" clip="true" bgColor="0,0,0" bgOpacity="100"/>
        <node kind="Wobble" name="odd" x="3"/>
      </node>)");
    Node* root = LayoutLoader::createNode("home.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), Size(960, 640));
    // A plain node is anchored at its corner, whereas the button and the sprite below are anchored
    // at their centre.
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(asWidget(root), nullptr);
    EXPECT_TRUE(root->isCascadeOpacityEnabled());

    Button* btn = asButton(findByName(root, "btn"));
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->getPosition(), Vec2(100, 60));
    EXPECT_EQ(btn->getLocalZOrder(), 5);
    EXPECT_EQ(btn->getTag(), 7);
    // The file gives no size, so the button takes that of its picture; the scale is not counted
    // in.
    EXPECT_EQ(btn->getContentSize(), Size(40, 20));
    EXPECT_EQ(btn->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(btn->isVisible());
    EXPECT_EQ(btn->getScaleX(), 2);
    // Only scaleX is in the file, so the other axis keeps 1.
    EXPECT_EQ(btn->getScaleY(), 1);
    EXPECT_EQ(btn->getRotation(), 15);
    EXPECT_EQ(btn->getOpacity(), 128);
    EXPECT_EQ(btn->getColor(), Color3(10, 20, 30));
    EXPECT_FALSE(btn->isEnabled());
    // Being disabled and taking touches are separate flags: enabled="false" leaves this one set.
    EXPECT_TRUE(btn->isTouchEnabled());
    EXPECT_TRUE(btn->isSwallowTouches());

    Node* sprite = findByName(root, "sprite");
    EXPECT_EQ(asWidget(sprite), nullptr);
    // The sprite has the picture's own size, while the image view below has the size given in the
    // file.
    EXPECT_EQ(sprite->getContentSize(), Size(10, 30));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));

    ImageView* image = asImageView(findByName(root, "image"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), Size(20, 60));  // stretched
    EXPECT_FALSE(image->isTouchEnabled());

    Text* label = asText(findByName(root, "label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getFontSize(), 24);
    EXPECT_EQ(label->getTextHorizontalAlignment(), TextHAlign::CENTER);
    ASSERT_NE(label->getLabel(), nullptr);
    EXPECT_GT(label->getContentSize().width, 0);  // fits the text
    EXPECT_EQ(label->getContentSize(), label->getLabel()->getContentSize());

    CheckBox* box = asCheckBox(findByName(root, "box"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(box->isCrossShown());
    EXPECT_TRUE(box->isTouchEnabled());

    Layout* panel = asLayout(findByName(root, "panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isClippingEnabled());
    // A panel takes no touches by default, unlike the button and the check box.
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));

    Node* odd = findByName(root, "odd");
    // An unknown kind becomes a plain node that still gets the common attributes, here x.
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(asWidget(odd), nullptr);
    EXPECT_EQ(odd->getPositionX(), 3);
    EXPECT_TRUE(Harness::logContains("unknown kind \"Wobble\""));
}

TEST_F(LayoutLoaderTest, FilesThatDoNotLoadGiveNull) {
    // Each file fails in its own way: unclosed elements, a foreign root element, no root node, two
    // root nodes, and nesting 200 levels deep.
    writeFile("notxml.csb", "<layout><node kind=\"Node\">");
    writeFile("other.csb", "<plist><dict/></plist>");
    writeLayout("noroot.csb", "<timeline duration=\"10\"/>");
    writeLayout("tworoots.csb", "<node kind=\"Node\"/><node kind=\"Node\"/>");
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += "<node kind=\"Node\">";
    for (int i = 0; i < 200; ++i) deep += "</node>";
    writeLayout("deep.csb", deep);
    for (const char* name :
         {"missing.csb", "notxml.csb", "other.csb", "noroot.csb", "tworoots.csb", "deep.csb"}) {
        // Cleared for each file, so a message about an earlier one cannot satisfy the check.
        Harness::clearLog();
        EXPECT_EQ(LayoutLoader::createNode(name), nullptr) << name;
        EXPECT_TRUE(Harness::logContains(std::string("LayoutLoader: ")) && Harness::logContains(name))
            << name;
    }
    EXPECT_EQ(LayoutLoader::createTimeline("missing.csb"), nullptr);
}

TEST_F(LayoutLoaderTest, BadValuesKeepDefaultsAndMissingPicturesKeepNodes) {
    // The picture is missing, so the button falls back to the given width and height. "1,5" is not
    // read as a decimal, "2.5" is no whole tag and "nan" is refused as an opacity; each leaves the
    // default in place.
    writeLayout("bad.csb", R"(
      <node kind="Node" name="root">
        <node kind="Button" name="b1" normal="nothere.png" width="30" height="12" x="1,5" y="abc" tag="2.5"/>
        <node kind="ImageView" name="i1" texture="gone.png" visible="maybe" opacity="nan"/>
      </node>)");
    Node* root = LayoutLoader::createNode("bad.csb");
    ASSERT_NE(root, nullptr);
    Button* b1 = asButton(findByName(root, "b1"));
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->getContentSize(), Size(30, 12));
    EXPECT_EQ(b1->getPosition(), Vec2(0, 0));
    // The default tag, as the value was refused.
    EXPECT_EQ(b1->getTag(), -1);
    ImageView* i1 = asImageView(findByName(root, "i1"));
    ASSERT_NE(i1, nullptr);
    EXPECT_EQ(i1->getContentSize(), Size(0, 0));
    EXPECT_TRUE(i1->isVisible());
    EXPECT_EQ(i1->getOpacity(), 255);
    EXPECT_TRUE(Harness::logContains("nothere.png"));
    EXPECT_TRUE(Harness::logContains("gone.png"));
    EXPECT_TRUE(Harness::logContains("y=\"abc\""));
    EXPECT_TRUE(Harness::logContains("visible=\"maybe\""));
}

TEST_F(LayoutLoaderTest, PictureNamesOutOfTheAssetsAreRefusedAndTheNodesKept) {
    // The refusals are counted at the end, so the log has to start empty.
    LogSink::instance().clear();
    writePng("outside.png", 8, 8);
    writePng("assets/a.png", 4, 4);
    const std::string outside = fullPath("outside.png");
    FileUtils::getInstance().setAssetRoot(fullPath("assets"));
    std::string body = R"(
      <node kind="Node" name="root">
        <node kind="Sprite" name="s" texture="OUT"/>
        <node kind="ImageView" name="i" texture="a.png"/>
        <node kind="Button" name="b" normal="OUT"/>
      </node>
      <timeline duration="10"><track target="i" property="texture"><key frame="0" value="OUT"/></track></timeline>)";
    // Puts the full path of the outside picture in place of each OUT: in the sprite, the button
    // and the timeline key.
    for (size_t at; (at = body.find("OUT")) != std::string::npos;) body.replace(at, 3, outside);
    writeLayout("assets/hostile.csb", body);
    Node* root = LayoutLoader::createNode("hostile.csb");
    ASSERT_NE(root, nullptr);
    // The node stays in the tree without a picture, hence the zero size.
    EXPECT_EQ(findByName(root, "s")->getContentSize(), Size(0, 0));
    EXPECT_EQ(asButton(findByName(root, "b"))->getContentSize(), Size(0, 0));
    Timeline* timeline = LayoutLoader::createTimeline("hostile.csb");
    ASSERT_NE(timeline, nullptr);
    scene->addChild(root);
    timeline->attach(root);
    timeline->playRange(0, 10, false);
    // Plays past the key at frame 0; as its picture was refused, the image view keeps "a.png".
    h.step(10);
    EXPECT_EQ(asImageView(findByName(root, "i"))->getFile(), "a.png");
    // Once per name: the node, the button and the timeline key.
    EXPECT_EQ(LogSink::instance().count("files: asset name refused: " + outside), 3);
}

TEST_F(LayoutLoaderTest, LookupIsDepthFirstInDrawOrderRootFirst) {
    writeLayout("look.csb", R"(
      <node kind="Node" name="root">
        <node kind="Node" name="a" z="2">
          <node kind="Button" name="btn_next" tag="2"/>
        </node>
        <node kind="Node" name="b" z="1">
          <node kind="Node" name="deep"><node kind="Button" name="btn_next" tag="1"/></node>
        </node>
        <node kind="Node" name="same" tag="10"/>
        <node kind="Node" name="same" tag="11"/>
        <node kind="Node" name="Root"/>
      </node>)");
    Node* root = LayoutLoader::createNode("look.csb");
    ASSERT_NE(root, nullptr);
    // The search tests the root itself before its children.
    EXPECT_EQ(findByName(root, "root"), root);
    EXPECT_EQ(findByName(root, "Root")->getParent(), root);  // exact, case-sensitive
    // "b" (z 1) comes before "a" (z 2) in draw order, so its deep button is found first.
    EXPECT_EQ(findByName(root, "btn_next")->getTag(), 1);
    EXPECT_EQ(findByName(root, "same")->getTag(), 10);  // file order for equal z
    EXPECT_EQ(findByName(root, "nothing"), nullptr);
    EXPECT_EQ(findByName(nullptr, "root"), nullptr);
    // childByName looks at direct children only, and "deep" sits one level further down, under
    // "b".
    EXPECT_EQ(childByName(root, "deep"), nullptr);
    EXPECT_NE(childByName(findByName(root, "b"), "deep"), nullptr);
    // Children in draw order: equal z keeps file order.
    std::vector<std::string> order;
    for (Node* c : root->getChildren()) order.push_back(c->getName());
    // The three nodes without a z have 0 and keep file order; "b" with 1 and "a" with 2 follow,
    // although they come first in the file.
    EXPECT_EQ(order, (std::vector<std::string>{"same", "same", "Root", "b", "a"}));
}

TEST_F(LayoutLoaderTest, ScrollViewChildrenLiveInTheInnerContainer) {
    writeLayout("strip.csb", R"(
      <node kind="Node" name="root">
        <node kind="ScrollView" name="icon_scroll" direction="horizontal" width="300" height="90"
              innerWidth="900" innerHeight="10">
          <node kind="CheckBox" name="tab0" x="50" tag="0"/>
          <node kind="CheckBox" name="tab1" x="150" tag="1"/>
          <node kind="CheckBox" name="tab2" x="250" tag="2"/>
        </node>
      </node>)");
    Node* root = LayoutLoader::createNode("strip.csb");
    ScrollView* sv = asScrollView(findByName(root, "icon_scroll"));
    ASSERT_NE(sv, nullptr);
    EXPECT_EQ(sv->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_TRUE(sv->isClippingEnabled());
    EXPECT_TRUE(sv->isTouchEnabled());
    // The inner height of 10 is raised to the view's 90, while the width of 900 is larger than the
    // view and stays.
    EXPECT_EQ(sv->getInnerContainerSize(), Size(900, 90));  // at least the view
    EXPECT_EQ(sv->getInnerContainer()->getPosition(), Vec2(0, 0));
    // The scroll view answers for its container: getChildren and the lookups by tag or name give
    // the tabs, not the container itself.
    ASSERT_EQ(sv->getChildren().size(), 3u);
    EXPECT_EQ(sv->getChildren().at(1)->getPositionX() - sv->getChildren().at(0)->getPositionX(), 100);
    EXPECT_EQ(childByName(sv, "tab2")->getTag(), 2);
    EXPECT_EQ(sv->getChildByTag(1)->getName(), "tab1");
    EXPECT_EQ(sv->getChildByName("tab0")->getTag(), 0);
    // The real parent is the container, so a tab's position is relative to it and moves with it.
    EXPECT_EQ(findByName(root, "tab1")->getParent(), sv->getInnerContainer());

    sv->setInnerContainerSize(Size(900, 200));
    // 90 - 200 = -110: the container's top edge stays level with the view's, and the extra height
    // hangs below.
    EXPECT_EQ(sv->getInnerContainer()->getPosition(), Vec2(0, -110));  // top-left aligned
}

TEST_F(LayoutLoaderTest, LayoutPassPinsAndPercentsForEveryScreenSize) {
    writePng("btn.png", 40, 20);
    writeLayout("pins.csb", R"(
      <node kind="Node" name="root">
        <node kind="Button" name="br" normal="btn.png" scaleX="2"><pin right="20" bottom="10"/></node>
        <node kind="Button" name="tl" normal="btn.png"><pin left="5" top="6"/></node>
        <node kind="Node" name="half" width="10" height="10"><percent x="0.5" y="0.25" width="0.5"/></node>
        <node kind="Node" name="both" anchorX="0" anchorY="0"><percent x="0.5" y="0.5"/><pin left="1"/></node>
        <node kind="Node" name="free" x="7" y="8"/>
      </node>)");
    Node* root = LayoutLoader::createNode("pins.csb");
    ASSERT_NE(root, nullptr);
    for (Size screen : {Size(1136, 568), Size(1136, 768)}) {
        // Pins and percents are worked out from the root's size, so it must be set before
        // doLayout.
        root->setContentSize(screen);
        // A pass that built on the positions of the one before would drift here.
        for (int pass = 0; pass < 2; ++pass) {  // running it twice changes nothing
            LayoutLoader::doLayout(root);
            // The pins hold the button's edges, not its anchor. It is 40 wide at scale 2, so its
            // centre lies 40 inside its right edge: 1136 - 20 - 40 = 1076. Half the height of 20
            // gives y = 10 + 10.
            EXPECT_EQ(findByName(root, "br")->getPosition(), Vec2(screen.width - 20 - 40, 10 + 10));
            // On the 568-high screen the centre is at 568 - 6 - 10 = 552.
            EXPECT_EQ(findByName(root, "tl")->getPosition(), Vec2(5 + 20, screen.height - 6 - 10));
            EXPECT_EQ(findByName(root, "half")->getPosition(), Vec2(screen.width / 2, screen.height / 4));
            // Only the width has a percent, so the height of 10 is kept.
            EXPECT_EQ(findByName(root, "half")->getContentSize(), Size(screen.width / 2, 10));
            // The left pin wins over the x percent, while y has no pin and follows its percent.
            EXPECT_EQ(findByName(root, "both")->getPosition(), Vec2(1, screen.height / 2));
            EXPECT_EQ(findByName(root, "free")->getPosition(), Vec2(7, 8));
        }
    }
}

TEST_F(LayoutLoaderTest, TimelinesAreNewObjectsAndOnlyWhenPresent) {
    writeLayout("plain.csb", "<node kind=\"Node\" name=\"root\"/>");
    writeLayout("anim.csb",
                "<node kind=\"Node\" name=\"root\"/><timeline duration=\"40\">"
                "<animation name=\"in\" start=\"0\" end=\"30\"/></timeline>");
    // A layout without a timeline gives null here, although its node loads.
    EXPECT_EQ(LayoutLoader::createTimeline("plain.csb"), nullptr);
    Timeline* a = LayoutLoader::createTimeline("anim.csb");
    Timeline* b = LayoutLoader::createTimeline("anim.csb");
    ASSERT_NE(a, nullptr);
    // Separate objects, so two users of one file do not share playback.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getDuration(), 40);
    // The file gives no rate, so this is the default.
    EXPECT_EQ(a->getFps(), 60);
    EXPECT_TRUE(a->hasAnimation("in"));
    EXPECT_NE(LayoutLoader::createNode("anim.csb"), LayoutLoader::createNode("anim.csb"));
}

TEST_F(LayoutLoaderTest, TextFallsBackToTheDefaultFontAndFollowsItsArea) {
    Text* t = Text::create("pop", "fonts/none.ttf", 30);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->getLabel(), nullptr);
    EXPECT_EQ(t->getLabel()->getFontSize(), 30);
    // The requested name is kept even though the default font draws the text.
    EXPECT_EQ(t->getFontName(), "fonts/none.ttf");
    // A second text with the same missing font adds no second message.
    Text::create("again", "fonts/none.ttf", 30);
    EXPECT_EQ(Harness::logCount("Text: font load failed: fonts/none.ttf"), 1);
    t->setTextAreaSize(Size(300, 80));
    t->setString("a longer message that the box wraps");
    // With an area set, the size stays that of the area instead of fitting the text.
    EXPECT_EQ(t->getContentSize(), Size(300, 80));
    EXPECT_EQ(t->getLabel()->getString(), "a longer message that the box wraps");
}

TEST_F(LayoutLoaderTest, BadTimelineEntriesAreSkippedAndLogged) {
    // Bad in turn: the rate, an animation without an end, a track for an unknown property, a
    // position with one number, and an unknown ease. The last costs only the ease: its key is
    // kept.
    writeLayout("t.csb", R"(<node kind="Node" name="root"><node kind="Node" name="n" x="5"/></node>
      <timeline duration="30" fps="-4">
        <animation name="in" start="0" end="10"/>
        <animation name="broken" start="0"/>
        <track target="n" property="wobble"><key frame="0" value="1"/></track>
        <track target="n" property="position">
          <key frame="0" value="1" ease="quadOut"/>
          <key frame="5" value="50,0" ease="bouncy"/>
          <key frame="10" value="100,0"/>
        </track>
      </timeline>)");
    Timeline* t = LayoutLoader::createTimeline("t.csb");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->getFps(), 60);
    EXPECT_TRUE(t->hasAnimation("in"));
    EXPECT_FALSE(t->hasAnimation("broken"));
    for (const char* bad : {"fps=\"-4\"", "property=\"wobble\"", "value=\"1\"", "ease=\"bouncy\""})
        EXPECT_TRUE(Harness::logContains(bad)) << bad;
    Node* root = LayoutLoader::createNode("t.csb");
    t->attach(root);
    t->gotoFrameAndPause(0);  // the bad key is gone: the first key is frame 5
    // Before the first key the track holds that key's value, so the node is at 50 and not at its
    // own x of 5.
    EXPECT_EQ(findByName(root, "n")->getPositionX(), 50);
    t->gotoFrameAndPause(8);  // unknown ease: linear
    // Frame 8 is 3/5 of the way from frame 5 to frame 10: 50 + 0.6 * 50 = 80.
    EXPECT_FLOAT_EQ(findByName(root, "n")->getPositionX(), 80);
}

TEST_F(LayoutLoaderTest, AnAbsurdFrameRateFallsBackSoALoopCannotSpinForever) {
    // At 1e30 frames a second a one-frame cycle is shorter than the clock can
    // count: the loop over cycles would never end.
    writeLayout("fast.csb", R"(<node kind="Node" name="root"/>
      <timeline duration="1" fps="1e30"><animation name="blink" start="0" end="0"/></timeline>)");
    Timeline* t = LayoutLoader::createTimeline("fast.csb");
    ASSERT_NE(t, nullptr);
    // An ASSERT, so that with any other rate the test stops here and never reaches the looping
    // play below.
    ASSERT_EQ(t->getFps(), 60);
    EXPECT_TRUE(Harness::logContains("fps=\"1e30\""));
    Node* root = LayoutLoader::createNode("fast.csb");
    scene->addChild(root);
    t->attach(root);
    int ends = 0;
    t->setLastFrameCallback([&] { ++ends; });
    // "blink" starts and ends at frame 0, the shortest cycle a file can describe, and it is
    // looped.
    t->play("blink", true);
    h.step(2);
    EXPECT_TRUE(t->isPlaying());
    // The callback has run although the animation is still playing, so it is called when a cycle
    // ends and not only at a final stop.
    EXPECT_GT(ends, 0);
}

}  // namespace
}  // namespace engine::ui
