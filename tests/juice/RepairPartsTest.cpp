// Broken juicer parts, their repair actions and the repair tools.

#include <gtest/gtest.h>

#include "JuiceFixture.h"
#include "app/AudioUtil.h"
#include "juice/CreateRepairThing.h"
#include "juice/Elec_wire.h"
#include "juice/RepairReader.h"
#include "juice/RepairThing.h"
#include "juice/RepairTool.h"
#include "juice/ToolAdapter.h"
#include "juice/ToolThingManager.h"

using engine::Vec2;

// Repair tests that enter a juice scene. RepairReader is one shared instance and some tests point
// it at a fixture catalogue, so TearDown reads the normal catalogue back; otherwise the next test
// would build its parts from that fixture.
class RepairPartsTest : public JuiceSceneTest {
  protected:
    void TearDown() override {
        RepairReader::getInstance()->readFile(RepairReader::kCatalogue);
        JuiceSceneTest::TearDown();
    }
    /// A juice scene whose layer holds the node at z 0.
    BaseStepLayer* stage() {
        // The scene itself is not needed. The layer is found by its type afterwards, which relies
        // on the probe scene holding a ProbeStep: front() on an empty result would be undefined.
        JuiceMakerScene* scene = enterProbeScene("repair");
        (void)scene;
        return engine::Harness::findAllOfType<ProbeStep>().front();
    }
};

TEST(ToolThingManagerTest, BarHoldsEachNeededToolOnceInOrderOfNeed) {
    // The hammer part is asked for twice but gives one tool, at the place of its first request.
    // The tube and the brush follow in the order in which they were needed.
    EXPECT_EQ(ToolThingManager::getToolIndex({part_hammer, part_tube, part_hammer, part_brush}),
              (std::vector<my_tool_type>{tool_hammer, tool_glass_tube, tool_brush}));
    // Wires and taps are repaired by hand, so they add nothing to the bar and the list is empty,
    // just as for no parts at all.
    EXPECT_TRUE(ToolThingManager::getToolIndex({part_wire, part_tap}).empty());
    EXPECT_TRUE(ToolThingManager::getToolIndex({}).empty());
    EXPECT_EQ(ToolThingManager::getToolType(part_screw), tool_screwdriver);
    EXPECT_EQ(ToolThingManager::getToolType(part_tap), tool_none);
    // Numbers outside the known kinds are dropped without leaving a gap: 8 and -1 vanish, while 7
    // becomes part_tap and 0 part_hammer, still in the order given.
    EXPECT_EQ(CreateRepairThing::toTypes({7, 8, -1, 0}), (std::vector<thing_type>{part_tap, part_hammer}));
}

// Each gap in the fixture catalogue must give fewer parts or an empty value, not a failure. The
// later checks build on the same loaded fixture, so a failed first read ends the test at once.
TEST_F(RepairPartsTest, ShortCatalogueLogsAndBuildsWhatItCan) {
    ASSERT_TRUE(RepairReader::getInstance()->readFile(fixture("repair_short.plist")));
    // A kind without a dictionary, and keys missing from a kind.
    EXPECT_TRUE(CreateRepairThing::create(part_hammer).empty());
    EXPECT_TRUE(RepairReader::getInstance()->getSoundPath(part_weld).empty());
    engine::Vector<RepairThing*> weld = CreateRepairThing::create(part_weld);
    ASSERT_EQ(weld.size(), 1u);
    EXPECT_TRUE(CreateRepairThing::createEnds(part_weld).empty());
    // Three wire ends for two pairs: the first pair is joined, the odd end is left out.
    engine::Harness::clearLog();
    // Clearing the log just before this call ties the message checked below to the building of the
    // wires.
    engine::Vector<RepairThing*> wires = CreateRepairThing::create(part_wire);
    ASSERT_EQ(wires.size(), 2u);
    auto* a = static_cast<Elec_wire*>(wires.at(0));
    auto* b = static_cast<Elec_wire*>(wires.at(1));
    // The pair is linked both ways, so either end can be dragged and still find its partner.
    EXPECT_EQ(a->getSameThing(), b);
    EXPECT_EQ(b->getSameThing(), a);
    EXPECT_TRUE(engine::Harness::logContains("the unpaired wire end 2 is left out"));
    EXPECT_EQ(CreateRepairThing::createEnds(part_wire).size(), 2u);
    // A failed read also empties the reader: the weld kind that gave one part above now gives
    // none, so parts of an earlier catalogue cannot linger.
    EXPECT_FALSE(RepairReader::getInstance()->readFile(fixture("no_such.plist")));
    EXPECT_TRUE(CreateRepairThing::create(part_weld).empty());
}

TEST_F(RepairPartsTest, FileNamesOutOfTheAssetsReadAsEmpty) {
    RepairReader* reader = RepairReader::getInstance();
    ASSERT_TRUE(reader->readFile(fixture("repair_outside.plist")));
    // Cleared after the file was read, so the refusals counted below come from the getters, which
    // check the names when they are asked for.
    engine::Harness::clearLog();
    // A refused name keeps its slot as an empty string. The second picture therefore stays at
    // index 1 instead of moving up into the place of the first.
    EXPECT_EQ(reader->getThingPaths(part_wire), (std::vector<std::string>{"", "repair/wire0_b.png"}));
    EXPECT_EQ(reader->getSoundPath(part_wire), "");
    EXPECT_EQ(reader->getParticlePath(part_wire), (std::vector<std::string>{""}));
    EXPECT_EQ(reader->getEndFilePath(part_wire), (std::vector<std::string>{"repair/wire0_fixed.png"}));
    // One refusal each for the thing, sound and particle paths; the end picture lies within the
    // assets and adds none.
    EXPECT_EQ(engine::Harness::logCount("files: asset name refused"), 3);
}

// Follows one part through start, pause, resume and end. The sound count shows how many runs
// really began, and the opacity shows how far the repair has got.
TEST_F(RepairPartsTest, RubPartFadesOnlyWhileRepairingAndEndsOnce) {
    BaseStepLayer* layer = stage();
    RepairThing* part = CreateRepairThing::create(part_brush).front();
    ASSERT_NE(part, nullptr);
    int ends = 0;
    part->endCallback = [&](RepairThing*) { ++ends; };
    layer->addChild(part);
    // A part is not repairable until it has run in the scene for a moment, so these steps must
    // come before the first repair().
    h.step(2);
    ASSERT_TRUE(part->getRepairEnable());
    part->stopRepair();  // a pause before the first run must not block it
    part->repair();
    EXPECT_EQ(played("repair_brush.mp3"), 1);
    part->repair();  // already repairing: no second sound
    EXPECT_EQ(played("repair_brush.mp3"), 1);
    h.advance(1.0);
    part->stopRepair();
    int faded = part->getOpacity();
    // One second of rubbing leaves the part half-way: visibly faded but not done. The exact value
    // is kept to compare after the pause.
    EXPECT_LT(faded, 255);
    EXPECT_GT(faded, 70);
    h.advance(1.0);
    // A whole second passes while stopped and the opacity must not move, so time counts only
    // between repair() and stopRepair().
    EXPECT_EQ(part->getOpacity(), faded);
    part->repair();
    // The fade goes on from where it stopped. A full second did not finish it from the start, so
    // 0.7 s could not either if the pause had thrown the progress away.
    h.advance(0.7);
    EXPECT_TRUE(part->getIsEnd());
    EXPECT_EQ(part->getOpacity(), 0);
    EXPECT_EQ(ends, 1);
    // Once ended, the part ignores being switched off, and a further repair() starts nothing: the
    // sound count stays at 2, one for the first run and one for the resumed run.
    part->setRepairEnable(false);
    EXPECT_TRUE(part->getRepairEnable());
    part->repair();
    EXPECT_EQ(played("repair_brush.mp3"), 2);
}

TEST_F(RepairPartsTest, TapPartTurnsMovesAndReportsOnce) {
    BaseStepLayer* layer = stage();
    RepairThing* part = CreateRepairThing::create(part_tap).front();
    ASSERT_NE(part, nullptr);
    int ends = 0;
    part->endCallback = [&](RepairThing*) { ++ends; };
    layer->addChild(part);
    h.step(2);
    // The catalogue places the part, so the move is checked as a distance from here and not as a
    // fixed position.
    Vec2 start = part->getPosition();
    h.tapNode(part);
    h.advance(0.5);
    EXPECT_NEAR(part->getRotation(), 20.24f, 0.01f);
    EXPECT_NEAR(part->getPosition().x - start.x, 48.5f, 0.01f);
    EXPECT_NEAR(part->getPosition().y - start.y, 12.5f, 0.01f);
    EXPECT_EQ(ends, 1);
    // A finished part may still be tapped, but it must not report again; a second report would
    // count the same repair twice.
    h.tapNode(part);
    h.advance(0.5);
    EXPECT_EQ(ends, 1);
}

// Takes the hammer through a missed drop and a good one. The order matters: the miss must leave
// both hammer and part unused, or the second drop would prove nothing.
TEST_F(RepairPartsTest, HammerSitsOnPartWithInputOffThenFliesBackFinished) {
    BaseStepLayer* layer = stage();
    ToolAdapter* adapter = ToolAdapter::create({tool_hammer});
    // The adapter is not added to the layer, so the test holds its own reference while frames run
    // and gives it back at the end.
    adapter->retain();
    auto* hammer = static_cast<RepairTool*>(adapter->getItem(0));
    ASSERT_EQ(adapter->getToolByTag(tool_hammer), hammer);
    EXPECT_EQ(adapter->getToolByTag(tool_brush), nullptr);
    hammer->setPosition(Vec2(100, 100));
    hammer->savePosition();  // the tool list does this for its items
    layer->addChild(hammer, 5);
    RepairThing* part = CreateRepairThing::create(part_hammer).front();
    int ends = 0;
    part->endCallback = [&](RepairThing*) { ++ends; };
    // Ties the hammer to this part, so that letting go of the hammer over it can start the repair.
    part->registTool(hammer);
    // Registering a tool does not enable the part. That comes with the first steps in the scene,
    // as the check after them shows.
    EXPECT_FALSE(part->getRepairEnable());
    layer->addChild(part);
    h.step(2);
    EXPECT_TRUE(part->getRepairEnable());

    // Missed drop: flies back, nothing repaired.
    Vec2 grab = engine::Harness::centreOf(hammer);
    h.drag(grab, grab + Vec2(0, 200), 5);
    h.advance(0.3);
    // An exact match is meant: the flight ends on the position stored by savePosition(), not
    // merely near it.
    EXPECT_EQ(hammer->getPosition(), Vec2(100, 100));
    EXPECT_FALSE(part->isRepairing());

    // Dropped with its target point on the part: input off, the part fades
    // under the hammer, then the hammer is back, finished.
    grab = engine::Harness::centreOf(hammer);
    h.touchDown(1, grab);
    h.touchMove(1, grab + Vec2(3, 3));  // shows the moving picture
    Vec2 onPart = part->getParent()->convertToWorldSpace(part->getPosition());
    // The drop is judged by the tool's target point, not by the finger, so the finger has to move
    // by the gap between the two. With the target point at (130, 160) and the part at (400, 300),
    // it moves a further (270, 140). The target point is read after the first move, once the
    // moving picture is shown.
    Vec2 to = grab + Vec2(3, 3) + (onPart - hammer->getTargetPoint());
    h.touchMove(1, to);
    h.touchUp(1, to);
    h.step();
    EXPECT_TRUE(part->isRepairing());
    // Touch input is off for the whole screen while the hammer works, so nothing else can be
    // grabbed before the repair ends.
    EXPECT_FALSE(engine::Harness::dispatchEnabled());
    EXPECT_NEAR(hammer->getAnchorPoint().x, 0.75f, 1e-5);
    h.advance(2.1);
    EXPECT_EQ(ends, 1);
    // Input comes back and the anchor is reset with the end of the repair, before the flight home.
    // The rotation, the picture and the done mark are checked after that flight.
    EXPECT_TRUE(engine::Harness::dispatchEnabled());
    EXPECT_EQ(hammer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    h.advance(0.3);
    EXPECT_EQ(hammer->getRotation(), 0);
    EXPECT_EQ(hammer->getCurrentPicture(), filepaths[tool_hammer]);
    EXPECT_NE(hammer->getChildByName(RepairTool::kDoneMark), nullptr);
    // A finished hammer cannot be picked up again.
    EXPECT_FALSE(hammer->isEnable());
    adapter->release();
}

TEST_F(RepairPartsTest, WireJoinReportsOncePerPairAndAMissLeavesBothWaiting) {
    BaseStepLayer* layer = stage();
    engine::Vector<RepairThing*> wires = CreateRepairThing::create(part_wire);
    ASSERT_EQ(wires.size(), 4u);
    int ends = 0;
    // Both ends of a pair carry the callback, so a join that reported from each end would give 2.
    // The counter is captured by reference and is valid only while the test body runs.
    for (RepairThing* wire : wires) {
        wire->endCallback = [&](RepairThing*) { ++ends; };
        layer->addChild(wire);
    }
    h.step(2);
    // The hint hand is one static object shared by the wires, so a touch on any of them can remove
    // it for all.
    ASSERT_NE(Elec_wire::handPrompt, nullptr);
    auto* a = static_cast<Elec_wire*>(wires.at(0));
    auto* b = static_cast<Elec_wire*>(wires.at(1));
    const engine::Size size = a->getContentSize();
    EXPECT_GT(a->getPixelAt(Vec2(size.width / 2, size.height / 2)), 0);
    // A point outside the picture reads as 0, like a clear pixel, so callers need no bounds check
    // of their own.
    EXPECT_EQ(a->getPixelAt(Vec2(-20, -20)), 0);

    // Released away from the partner: nothing joined, the hint gone.
    h.drag(engine::Harness::centreOf(a), engine::Harness::centreOf(a) + Vec2(0, -60), 4);
    EXPECT_EQ(Elec_wire::handPrompt, nullptr);
    EXPECT_EQ(ends, 0);
    // The missed wire is back in its resting pose and its partner still shows, so the same pair
    // can be tried again below.
    EXPECT_EQ(a->getRotation(), 0);
    EXPECT_TRUE(b->isVisible());

    h.drag(engine::Harness::centreOf(a), engine::Harness::centreOf(b), 6);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(a->getIsEnd());
    EXPECT_TRUE(b->getIsEnd());
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(a->getContentSize().width, 320);  // the joined picture
    // The link to the partner is cut after the join, so the joined end can no longer act on the
    // hidden one.
    EXPECT_EQ(a->getSameThing(), nullptr);
}

// A second finger held on the partner gets no release once the join hides
// it: the join lets go of it, its sound and spark included.
TEST_F(RepairPartsTest, AFingerHeldOnThePartnerLetsGoWhenThePairIsJoined) {
    BaseStepLayer* layer = stage();
    engine::Vector<RepairThing*> wires = CreateRepairThing::create(part_wire);
    ASSERT_GE(wires.size(), 2u);
    for (RepairThing* wire : wires) layer->addChild(wire);
    h.step(2);
    auto* a = static_cast<Elec_wire*>(wires.at(0));
    auto* b = static_cast<Elec_wire*>(wires.at(1));
    auto looping = [] {
        int n = 0;
        // effectLoop() gives true or false, which adds 1 or 0, so the sum is the number of looping
        // effects still sounding.
        for (unsigned id : sounds().playingEffects()) n += sounds().effectLoop(id);
        return n;
    };
    h.touchDown(1, engine::Harness::centreOf(a));
    h.touchDown(2, engine::Harness::centreOf(b));
    EXPECT_EQ(looping(), 2) << "both ends held";
    // Finger 1 carries its end onto the partner while finger 2 is still down there, so the join
    // happens with both ends held.
    h.touchMove(1, engine::Harness::centreOf(b));
    h.touchUp(1, engine::Harness::centreOf(b));
    h.step();
    ASSERT_TRUE(b->getIsEnd());
    EXPECT_EQ(looping(), 0);
    EXPECT_EQ(b->getChildrenCount(), 0u) << "no spark left on the hidden end";
    // The late release reaches an end that is already joined and hidden. It must not bring back a
    // sound.
    h.touchUp(2, engine::Harness::centreOf(b));
    h.advance(1);
    EXPECT_EQ(looping(), 0);
}

TEST_F(RepairPartsTest, RubToolsShowTheirDragExtrasOnlyWhileMoved) {
    BaseStepLayer* layer = stage();
    ToolAdapter* adapter = ToolAdapter::create({tool_welding_gun, tool_towel});
    adapter->retain();
    auto* gun = static_cast<RepairTool*>(adapter->getItem(0));
    auto* towel = static_cast<RepairTool*>(adapter->getItem(1));
    ASSERT_TRUE(gun && towel);
    EXPECT_EQ(gun->getToolType(), rub_tool);
    gun->setPosition(Vec2(300, 300));
    towel->setPosition(Vec2(600, 300));
    for (RepairTool* tool : {gun, towel}) {
        // Stores the resting place the tool returns to after a drag; it has to be set before the
        // first touch.
        tool->savePosition();
        layer->addChild(tool);
    }
    h.step(2);
    Vec2 grab = engine::Harness::centreOf(gun);
    h.touchDown(1, grab);
    // Several moves in one drag, because the flame must be added once at the start and not again
    // with each move.
    for (int i = 1; i <= 4; ++i) h.touchMove(1, grab + Vec2(5.0f * i, 0));
    int flames = 0;
    for (engine::Node* child : gun->getChildren()) flames += child->getTag() == ToolAdapter::kFlameTag;
    EXPECT_EQ(flames, 1);
    EXPECT_EQ(gun->getCurrentPicture(), moveFilePaths[tool_welding_gun]);
    h.touchUp(1, grab + Vec2(20, 0));
    EXPECT_EQ(gun->getChildByTag(ToolAdapter::kFlameTag), nullptr);

    grab = engine::Harness::centreOf(towel);
    h.touchDown(2, grab);
    h.touchMove(2, grab + Vec2(10, 0));
    // The towel hangs from a point near its top edge while it is dragged. Lifting the finger puts
    // the anchor back to the middle at once, but the resting picture is checked only after the
    // flight home.
    EXPECT_NEAR(towel->getAnchorPoint().y, 0.92537314f, 1e-6);
    h.touchUp(2, grab + Vec2(10, 0));
    EXPECT_EQ(towel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    h.advance(0.3);
    EXPECT_EQ(towel->getCurrentPicture(), filepaths[tool_towel]);
    adapter->release();
}

TEST_F(RepairPartsTest, ARubStopsOnALiftACancelAndWhenThePartIsSwitchedOff) {
    enum class End { Lift, Cancel, PartSwitchedOff };
    // Each pass enters a new scene with a new part and brush, so no fade or held touch carries
    // over from the way the last rub ended.
    for (End end : {End::Lift, End::Cancel, End::PartSwitchedOff}) {
        SCOPED_TRACE(int(end));
        BaseStepLayer* layer = stage();
        ToolAdapter* adapter = ToolAdapter::create({tool_brush});
        adapter->retain();
        auto* brush = static_cast<RepairTool*>(adapter->getItem(0));
        RepairThing* part = CreateRepairThing::create(part_brush).front();
        ASSERT_TRUE(brush && part);
        part->setPosition(Vec2(600, 300));
        part->registTool(brush);
        layer->addChild(part);
        brush->setPosition(Vec2(200, 300));
        brush->savePosition();
        layer->addChild(brush);
        h.step(2);
        ASSERT_TRUE(part->getRepairEnable());

        // Rub for half a second with the brush's target point over the part.
        const Vec2 grab = engine::Harness::centreOf(brush);
        const Vec2 over = grab + (engine::Harness::centreOf(part) - brush->getTargetPoint());
        h.touchDown(1, grab);
        for (int i = 1; i <= 30; ++i) {
            // Goes from the grab point to the part in 30 equal moves, with the height shifted by 1
            // on odd moves so the path is not quite straight. At i = 15 the brush is half-way and
            // 1 higher; at i = 30 the shift is 0 and it lies exactly on the part.
            h.touchMove(1, grab + (over - grab) * (float(i) / 30) + Vec2(0, float(i % 2)));
            h.step();
        }
        ASSERT_TRUE(part->isRepairing());
        switch (end) {
            case End::Lift:
                h.touchUp(1, over);
                break;
            case End::Cancel:
                h.touchCancel(1);
                break;
            case End::PartSwitchedOff:
                part->setRepairEnable(false);  // the circuit overlay opens mid-rub
                break;
        }
        EXPECT_FALSE(part->isRepairing());
        EXPECT_TRUE(sounds().playingEffects().empty()) << "the rub sound stops";
        // Read right after the stop. Two more seconds would be ample for the fade to go on, if
        // anything still drove it.
        const int opacity = part->getOpacity();
        h.advance(2);
        EXPECT_EQ(part->getOpacity(), opacity) << "the fade stays where the rub left it";
        EXPECT_FALSE(part->getIsEnd());
        if (end == End::PartSwitchedOff) {
            // Here the finger was still down when the part went off. Lifting it and switching the
            // part on again must not resume the old rub.
            h.touchUp(1, over);
            part->setRepairEnable(true);
            h.advance(2);
            EXPECT_FALSE(part->getIsEnd()) << "it waits for the next rub";
        } else {
            EXPECT_EQ(brush->getPosition(), Vec2(200, 300)) << "the brush flew back";
        }
        adapter->release();
    }
}
