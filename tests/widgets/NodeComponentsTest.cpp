/*
 * Exercises components attached to a sprite: lookup by class name, the touch listener and event
 * node a component brings with it, its timers, dragging, an edit frame with a close button and a
 * handle, and tilt. The tests share a fixture that starts a scene and hands out owner sprites
 * centred at (480, 320), so expected positions can be worked out by hand from that centre. Much
 * depends on the order of attaching, entering the scene, leaving it and removing, because
 * listeners, timers and the accelerometer follow those steps. The edit frame tests extend the
 * fixture with a listener on the owner that counts the touches reaching it.
 */
#include <cmath>
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/render/Sprite.h"
#include "widgets/AccleMoveComponent.h"
#include "widgets/AccleRoteComponent.h"
#include "widgets/TouchMoveComponent.h"
#include "widgets/TouchNodeComponent.h"
#include "widgets/TouchScaleRoteComponent.h"

using engine::Vec2;

namespace {

// A component with a listener-less repeating timer, to watch the pause rules.
class TickingComponent : public PXComponent {
  public:
    static TickingComponent* create() {
        return engine::createObject<TickingComponent>([](TickingComponent* c) { return c->init(); });
    }
    // Kept apart from create() so that a test can schedule the timer either on stage or off it.
    void start() {
        scheduleRepeat([this](float) { ++ticks; }, "tick", 0.1f);
    }
    int ticks = 0;
};

class NodeComponents : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        scene = runScene();
    }
    /// An empty 100 x 100 sprite centred at (480, 320): it covers 430 ... 530, 270 ... 370.
    engine::Sprite* owner(engine::Component* c, bool onStage = true) {
        // The component goes on before the sprite joins the scene, so entering the scene also
        // enters the component. With onStage false the sprite has no parent to hold it, so a test
        // that lets time pass before adding it must retain it first.
        engine::Sprite* s = engine::Sprite::create();
        s->setContentSize({100, 100});
        s->setPosition(480, 320);
        if (c) s->addComponent(c);
        if (onStage) scene->addChild(s);
        return s;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(NodeComponents, RegistryMakesRegisteredClassesByNameAndKeepsTheFirstEntry) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each one fixes the type for its dynamic_cast at compile time.
        bool (*is)(DynObject*);
    };
    const Case cases[] = {
        {"PXComponent", [](DynObject* o) { return dynamic_cast<PXComponent*>(o) != nullptr; }},
        {"TouchComponent", [](DynObject* o) { return dynamic_cast<TouchComponent*>(o) != nullptr; }},
        {"AccleComponent", [](DynObject* o) { return dynamic_cast<AccleComponent*>(o) != nullptr; }},
        {"AccleMoveComponent", [](DynObject* o) { return dynamic_cast<AccleMoveComponent*>(o) != nullptr; }},
        {"AccleRoteComponent", [](DynObject* o) { return dynamic_cast<AccleRoteComponent*>(o) != nullptr; }},
    };
    for (const Case& c : cases) {
        DynObject* o = DynObject::createDynObject(c.name);
        ASSERT_NE(o, nullptr) << c.name;
        EXPECT_TRUE(c.is(o)) << c.name;
        EXPECT_EQ(o->getClassInfo()->getClassName(), c.name);
    }
    DynObject* plain = DynObject::createDynObject("DynObject");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getClassInfo(), &DynObject::_classInfo);
    delete plain;
    // This class exists but has no entry under its own name, so the lookup gives null just as it
    // does for an unknown name.
    EXPECT_EQ(DynObject::createDynObject("TouchNodeComponent"), nullptr);
    EXPECT_EQ(DynObject::createDynObject("NoSuchClass"), nullptr);

    // Subclasses without an entry of their own report their base's.
    EXPECT_EQ(TouchNodeComponent::create()->getClassInfo(), &TouchComponent::_classInfo);
    EXPECT_EQ(TouchScaleRoteComponent::create()->getClassInfo(), &TouchComponent::_classInfo);
    EXPECT_EQ(TouchMoveComponent::create()->getClassInfo(), &TouchComponent::_classInfo);

    // A second entry under a taken name must not replace the first, or lookups by that name would
    // reach this one with its null creator.
    static DynClassInfo second("TouchComponent", nullptr);  // registers itself
    EXPECT_EQ(DynObject::classInfoMap().at("TouchComponent"), &TouchComponent::_classInfo);
    DynObject::Register(nullptr);
    DynClassInfo empty("", nullptr);
    EXPECT_EQ(empty.createDynObject(), nullptr);
}

TEST_F(NodeComponents, ListenerFollowsTheEnabledFlagFromTheFirstEntry) {
    TouchNodeComponent* c = TouchNodeComponent::create();
    // The flag is cleared before any listener exists, so the component has to remember it and
    // apply it when the first entry into the scene makes the listener. The event node comes
    // earlier, as soon as the component is added.
    c->setEnabled(false);
    engine::Sprite* s = owner(c, false);
    EXPECT_EQ(c->getListener(), nullptr);
    ASSERT_NE(c->getEventNode(), nullptr);
    EXPECT_EQ(c->getEventNode()->getParent(), s);
    scene->addChild(s);
    ASSERT_NE(c->getListener(), nullptr);
    EXPECT_FALSE(c->getListener()->isEnabled());
    EXPECT_EQ(c->getListener()->getNode(), c->getEventNode());
    c->setEnabled(true);
    EXPECT_TRUE(c->getListener()->isEnabled());

    c->setTouchPorit(-5);
    EXPECT_EQ(c->getListener()->getFixedPriority(), -5);
    PXComponent* none = PXComponent::create();
    owner(none);
    none->setTouchPorit(3);  // no listener: nothing happens
    none->setEnabled(false);
    EXPECT_EQ(none->getListener(), nullptr);
}

TEST_F(NodeComponents, TimersPauseOffStageAndDieWithTheComponent) {
    TickingComponent* c = TickingComponent::create();
    engine::Sprite* s = owner(c);
    c->start();
    // Half an interval beyond the fifth tick, so small rounding in the frame times cannot change
    // the count.
    h.advance(0.55);
    EXPECT_EQ(c->ticks, 5);
    // Keeps the sprite, and with it the component, alive while no parent holds it; the matching
    // release comes once the scene holds it again.
    s->retain();
    s->removeFromParent();
    h.advance(1.0);
    EXPECT_EQ(c->ticks, 5);
    scene->addChild(s);
    s->release();
    // The second spent off stage is not made up afterwards: 5 + 3 gives 8 ticks, not 18.
    h.advance(0.3);
    EXPECT_EQ(c->ticks, 8);

    // Scheduled while off stage: created paused.
    TickingComponent* later = TickingComponent::create();
    engine::Sprite* off = owner(later, false);
    off->retain();
    later->start();
    h.advance(0.5);
    EXPECT_EQ(later->ticks, 0);
    scene->addChild(off);
    off->release();
    h.advance(0.25);
    EXPECT_EQ(later->ticks, 2);

    // Taken while the component is alive and later used only as a key, never dereferenced. The
    // cast matters because the class has more than one base, and the address of its Ref part may
    // differ from that of the whole object.
    const void* address = static_cast<engine::Ref*>(later);
    off->removeFromParent();  // the owner and its component go
    h.drainPool();
    h.step();
    EXPECT_EQ(h.timers(address), 0);
}

TEST_F(NodeComponents, RemovalDropsTheListenerAndEventNodeAndAReAddMakesThemAnew) {
    TouchNodeComponent* c = TouchNodeComponent::create();
    // Removal would otherwise drop the owner's reference, and the component is still inspected and
    // added again below.
    c->retain();
    engine::Sprite* s = owner(c);
    int reports = 0;
    c->touchCall = [&](engine::Node*, TouchComponent*, TouchType) { ++reports; };
    // Counted with the component's listener in place, so removal must lower it by exactly one.
    size_t withComponent = engine::EventDispatcher::instance().listenerCount();
    ASSERT_TRUE(s->removeComponent(c));
    EXPECT_EQ(c->getEventNode(), nullptr);
    EXPECT_EQ(c->getListener(), nullptr);
    EXPECT_EQ(s->getChildrenCount(), 0u);
    EXPECT_EQ(engine::EventDispatcher::instance().listenerCount(), withComponent - 1);
    h.tap({480, 320});
    EXPECT_EQ(reports, 0);

    ASSERT_TRUE(s->addComponent(c));
    // Adding to an owner that is already running does not enter the component, and entering is
    // what makes the listener, so the test makes the call itself.
    c->onEnter();  // the owner is on stage already
    ASSERT_NE(c->getEventNode(), nullptr);
    EXPECT_NE(c->getListener(), nullptr);
    EXPECT_EQ(c->getListener()->getNode(), c->getEventNode());
    h.tap({480, 320});
    // A tap has no move, so it gives two reports, the press and the release.
    EXPECT_EQ(reports, 2);
    c->release();
}

TEST_F(NodeComponents, TouchNodeComponentReportsOnlyPhasesOverItsOwner) {
    struct Case {
        const char* what;
        Vec2 down, move, up;
        // The expected phase numbers in order: 1 for a press, 2 for a move, 0 for a release; a
        // cancel, checked further down, is 3. A press outside the owner rules out the whole touch,
        // even if it later moves in. After a press inside, the move and the release are each
        // tested at their own point, so {1, 0} means that only the move fell outside.
        std::vector<int> phases;
    };
    const Case cases[] = {
        {"begins outside", {600, 320}, {480, 320}, {480, 320}, {}},
        {"all inside", {480, 320}, {490, 330}, {500, 320}, {1, 2, 0}},
        {"moves out, ends out", {480, 320}, {700, 320}, {700, 320}, {1}},
        {"moves out, ends in", {480, 320}, {700, 320}, {480, 320}, {1, 0}},
    };
    TouchNodeComponent* c = TouchNodeComponent::create();
    engine::Sprite* s = owner(c);
    // The owner's own listener below still gets the touch: nothing swallows.
    auto* below = engine::EventListenerTouchOneByOne::create();
    int belowBegan = 0;
    below->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++belowBegan > 0; };
    engine::EventDispatcher::instance().addListener(below, s);
    std::vector<int> got;
    c->touchCall = [&](engine::Node* node, TouchComponent* comp, TouchType phase) {
        EXPECT_EQ(node, s);
        EXPECT_EQ(comp, c);
        got.push_back(phase);
    };
    for (const Case& k : cases) {
        got.clear();
        h.touchDown(0, k.down);
        h.touchMove(0, k.move);
        h.touchUp(0, k.up);
        EXPECT_EQ(got, k.phases) << k.what;
    }
    // One for each case, including the press outside the owner, since this listener makes no
    // position test of its own.
    EXPECT_EQ(belowBegan, 4);
    got.clear();
    h.touchDown(0, {480, 320});
    h.touchCancel(0);
    EXPECT_EQ(got, (std::vector<int>{1, 3}));
    c->setEnabled(false);
    got.clear();
    h.tap({480, 320});
    EXPECT_TRUE(got.empty());
}

TEST_F(NodeComponents, TouchMoveComponentDragsItsOwner) {
    TouchMoveComponent* c = TouchMoveComponent::create();
    engine::Sprite* s = owner(c);
    h.drag({480, 320}, {520, 300}, 4);
    EXPECT_NEAR(s->getPositionX(), 520, 1e-3);
    EXPECT_NEAR(s->getPositionY(), 300, 1e-3);
    // The owner now covers x 470 ... 570, so a press at 700 misses it and the drag moves nothing.
    h.drag({700, 320}, {750, 320}, 2);
    EXPECT_NEAR(s->getPositionX(), 520, 1e-3);
}

class EditFrame : public NodeComponents {
  protected:
    void SetUp() override {
        NodeComponents::SetUp();
        frame = TouchScaleRoteComponent::create();
        deco = owner(frame);
        // The owner's drag listener below the frame's.
        auto* drag = engine::EventListenerTouchOneByOne::create();
        // Claims only presses on the decoration itself, so ownerTouches counts those that got past
        // the frame's listener.
        drag->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            if (!TouchComponent::isPointInNode(deco, t->getLocation())) return false;
            ++ownerTouches;
            return true;
        };
        engine::EventDispatcher::instance().addListener(drag, deco);
    }
    // The background is null once the component has been removed, so it is tested before its
    // visibility.
    bool shown() const { return frame->getUiBg() && frame->getUiBg()->isVisible(); }

    // The 200 x 200 frame is centred on the owner: close button at (380, 420),
    // handle at (580, 220), centre (480, 320).
    static constexpr Vec2 kClose{380, 420};
    static constexpr Vec2 kHandle{580, 220};
    TouchScaleRoteComponent* frame = nullptr;
    engine::Sprite* deco = nullptr;
    int ownerTouches = 0;
};

TEST_F(EditFrame, FrameShowsAfterEntryAndTapsAndHidesOnItsTimers) {
    // The radius runs from the centre of the 200 x 200 frame to a corner: the root of 100 * 100 +
    // 100 * 100, about 141.42.
    EXPECT_NEAR(frame->getRadius(), std::sqrt(2.0f) * 100, 1e-3);
    EXPECT_TRUE(shown());
    h.advance(1.4);
    EXPECT_TRUE(shown());
    h.advance(0.15);
    EXPECT_FALSE(shown());

    h.tap({480, 320});  // shows the frame and goes on to the owner
    EXPECT_TRUE(shown());
    EXPECT_EQ(ownerTouches, 1);
    h.advance(1.4);
    EXPECT_TRUE(shown());
    h.advance(0.15);
    EXPECT_FALSE(shown());

    h.tap({480, 320});
    h.touchDown(0, kHandle);  // held: no hide
    EXPECT_EQ(frame->getTouchMode(), 0);
    EXPECT_EQ(frame->getEventButton()->getColor(), engine::Color3::GRAY);
    EXPECT_EQ(ownerTouches, 2);  // swallowed by the frame
    h.advance(3);
    EXPECT_TRUE(shown());
    h.touchUp(0, kHandle);
    EXPECT_EQ(frame->getEventButton()->getColor(), engine::Color3::WHITE);
    // After a handle release the frame hides sooner than after a tap: between 0.95 and 1.05
    // seconds, against 1.4 to 1.55.
    h.advance(0.95);
    EXPECT_TRUE(shown());
    h.advance(0.1);
    EXPECT_FALSE(shown());
    EXPECT_NE(deco->getParent(), nullptr);  // a handle release never removes

    frame->showUI();
    EXPECT_TRUE(shown());
    frame->hideUI();
    EXPECT_FALSE(shown());
    // Waits past the hide delays seen above, to show that nothing brings the frame back after
    // hideUI.
    h.advance(2);
    EXPECT_FALSE(shown());
}

TEST_F(EditFrame, HandleScalesWithinLimitsAndTurnsWithTheFinger) {
    h.touchDown(0, kHandle);
    struct Case {
        Vec2 to;
        float scale;
    };
    // The scale is the finger's distance from the centre divided by the radius of 141.42, held
    // within 0.5 ... 1.5. For example 176.78 / 141.42 = 1.25, while a distance of 5 would give
    // 0.035 and is raised to 0.5, and 1420 would give about 10 and is cut to 1.5.
    const Case cases[] = {
        {{480 + 141.42136f, 320}, 1.0f}, {{485, 320}, 0.5f},  {{480 + 70.71068f, 320}, 0.5f},
        {{480 + 176.7767f, 320}, 1.25f}, {{1900, 320}, 1.5f},
    };
    for (const Case& c : cases) {
        h.touchMove(0, c.to);
        EXPECT_NEAR(deco->getScale(), c.scale, 1e-3) << c.to.x;
    }
    h.touchUp(0, {1900, 320});
    // Seen from the centre the handle lies at -45 degrees and the finger ends at 0. Rotation
    // counts clockwise as positive, so this counter-clockwise turn comes out negative.
    EXPECT_NEAR(deco->getRotation(), -45,
                1e-2);  // the finger turned 45 degrees counter-clockwise from the handle

    // A quarter turn counter-clockwise about the centre turns it 90 degrees back.
    h.tap({480, 320});
    // The first half left the decoration scaled to 1.5 and turned by -45, while kHandle holds only
    // for scale 1 and rotation 0.
    deco->setRotation(0);
    deco->setScale(1);
    h.touchDown(0, kHandle);
    // This move stays on the handle's own point, so it adds no turn; the next one goes from -45 to
    // +45 degrees at the same distance, which turns without scaling.
    h.touchMove(0, {480 + 100, 320 - 100});
    h.touchMove(0, {480 + 100, 320 + 100});
    EXPECT_NEAR(deco->getRotation(), -90, 1e-2);
    h.touchUp(0, {480 + 100, 320 + 100});
}

TEST_F(EditFrame, CloseButtonRemovesTheDecorationWhereverItIsReleased) {
    engine::Node* told = nullptr;
    frame->closeCall = [&](engine::Node* n) { told = n; };
    const void* address = static_cast<engine::Ref*>(frame);
    h.touchDown(0, kClose);
    EXPECT_EQ(frame->getTouchMode(), 1);
    // The press alone decides the mode, so leaving the button before lifting does not call off the
    // removal.
    h.touchMove(0, {100, 100});
    h.touchUp(0, {100, 100});
    // By now the decoration may be gone, so the two pointers are only compared.
    EXPECT_EQ(told, deco);
    EXPECT_TRUE(scene->getChildren().empty());
    h.step(2);  // the decoration and its component are gone: no hide fires on them
    EXPECT_EQ(h.timers(address), 0);
    // Runs past the hide delay, when a timer left behind would call into the destroyed component.
    h.advance(1.5);
}

TEST_F(EditFrame, HideAndShowWithoutAFrameDoNothingAndAMissingPictureGivesAnOwnerSizedFrame) {
    // Keeps the component alive after its removal, so that hideUI and showUI can be called on it
    // without a background.
    frame->retain();
    deco->removeComponent(frame);
    EXPECT_EQ(frame->getUiBg(), nullptr);
    frame->hideUI();
    frame->showUI();
    frame->release();

    TouchScaleRoteComponent* bare = TouchScaleRoteComponent::create();
    // Set before owner() attaches the component, because the frame is already built when owner()
    // returns.
    bare->setUiBgPath("no/such/frame.png");
    engine::Sprite* other = owner(bare);
    ASSERT_NE(bare->getUiBg(), nullptr);
    EXPECT_EQ(bare->getUiBg()->getContentSize(), other->getContentSize());
    // With no picture the frame takes the owner's 100 x 100, and the buttons sit on its top left
    // and bottom right corners in the frame's own coordinates.
    EXPECT_EQ(bare->getCloseButton()->getPosition(), Vec2(0, 100));
    EXPECT_EQ(bare->getEventButton()->getPosition(), Vec2(100, 0));
}

TEST_F(NodeComponents, TiltMovesAndTurnsTheOwnerAtTheChangeInterval) {
    AccleMoveComponent* move = AccleMoveComponent::create();
    move->setMagnification(100);
    move->setChangeInterval(0.5f);
    engine::Sprite* s = owner(move);
    EXPECT_TRUE(h.accelerometerEnabled());
    // Each axis moves by the reading times the magnification: 480 + 0.5 * 100 = 530 and 320 - 0.2
    // * 100 = 300.
    ASSERT_TRUE(h.accelerate(0.5, -0.2));
    EXPECT_NEAR(s->getPositionX(), 530, 1e-3);
    EXPECT_NEAR(s->getPositionY(), 300, 1e-3);
    h.advance(0.2);
    h.accelerate(1, 1);  // too soon: ignored
    EXPECT_NEAR(s->getPositionX(), 530, 1e-3);
    h.advance(0.4);
    h.accelerate(-1, 0);
    // This is 480 - 100, not 530 - 100: readings do not pile up on the place reached before, and
    // the ignored reading leaves no trace.
    EXPECT_NEAR(s->getPositionX(), 380, 1e-3);

    AccleRoteComponent* turn = AccleRoteComponent::create();
    turn->setRotationRange(-20, 40);
    engine::Sprite* t = owner(turn);
    struct Case {
        double x;
        float rotation;
    };
    // Readings from -1 to 1 spread over the range -20 ... 40, whose middle is 10 and half width
    // 30: -0.5 gives 10 - 15 = -5. A reading of 3 is held at the upper end, 40.
    for (const Case& c : {Case{0, 10}, Case{1, 40}, Case{3, 40}, Case{-1, -20}, Case{-0.5, -5}}) {
        h.accelerate(c.x);
        EXPECT_NEAR(t->getRotation(), c.rotation, 1e-3) << c.x;
    }
    turn->setEnabled(false);
    h.accelerate(1);
    // The disabled component keeps the angle from the last case, where a reading of 1 would have
    // given 40.
    EXPECT_NEAR(t->getRotation(), -5, 1e-3);
}

TEST_F(NodeComponents, TheAccelerometerRunsOnlyWhileATiltComponentIsOnStage) {
    engine::Sprite* first = owner(AccleMoveComponent::create());
    AccleRoteComponent* turn = AccleRoteComponent::create();
    engine::Sprite* second = owner(turn);
    EXPECT_TRUE(h.accelerometerEnabled());
    first->removeFromParent();
    EXPECT_TRUE(h.accelerometerEnabled()) << "one is still on stage";
    // Here the component leaves while its owner stays on stage, so removal itself has to count as
    // leaving.
    second->removeComponent(turn);
    EXPECT_FALSE(h.accelerometerEnabled()) << "the last one left (removed from its owner)";

    AccleRoteComponent* again = AccleRoteComponent::create();
    second->addComponent(again);
    again->onEnter();  // added to a node already on screen: started by hand
    EXPECT_TRUE(h.accelerometerEnabled()) << "on again when one comes on stage";
    second->retain();
    second->removeFromParent();
    EXPECT_FALSE(h.accelerometerEnabled()) << "the last one left (its owner left the stage)";
    scene->addChild(second);
    second->release();
    EXPECT_TRUE(h.accelerometerEnabled());
    engine::Director::instance().replaceScene(engine::Scene::create());
    // Lets frames pass so that the scene change takes effect and the old scene lets go of its
    // nodes.
    h.step(2);
    EXPECT_FALSE(h.accelerometerEnabled()) << "the screen went";
    // Entries and exits must balance over all the routes above; a count left over would keep the
    // accelerometer on.
    EXPECT_EQ(AccleComponent::onStageCount(), 0);
}

}  // namespace
