/*
 * Runs the repair of a broken juicer, from the list of damaged kinds to the hand-over to the blend
 * step. Parts fall into two groups: m_mainParts on this layer and m_circuitParts on m_overlay, a
 * dimmed panel that the switch or the screwdriver opens. init makes the tool list before the
 * parts, because parts register with its tools. After the transition the work box comes in, and a
 * tap on it brings down the tools and lifts the touch layer. Finished parts report to endCallBack
 * or endCicuitCallBack, and whichever sees both groups done calls endAllStep.
 */
#include "juice/RepairStepLayer.h"

#include <algorithm>

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "app/BaseScene.h"
#include "app/EventLayer.h"
#include "app/GameControl.h"
#include "app/PictureKit.h"
#include "app/VNVisibleRect.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseExpoOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "juice/ClassCreat.h"
#include "juice/CreateRepairThing.h"
#include "juice/Fruit.h"
#include "juice/JuiceMakerScene.h"
#include "juice/RepairThing.h"
#include "juice/RepairTool.h"
#include "juice/Showballon.h"
#include "juice/ToolAdapter.h"
#include "juice/ToolThingManager.h"
#include "widgets/EventSprite.h"
#include "widgets/InitBgImage.h"
#include "widgets/MyButton.h"
#include "widgets/MyScollView.h"
#include "widgets/VelaHelper.h"

using engine::Vec2;
using namespaceVN::VNVisibleRect;

namespace {
constexpr const char* kOffSwitch = "squeeze juice/btn_off@2x.png";
constexpr const char* kWireSwitch = "squeeze juice/repair/btn_wire.png";
constexpr const char* kWorkBox = "squeeze juice/repair/icon_tool/work-box.png";
constexpr const char* kOpenWorkBox = "squeeze juice/repair/icon_tool/work-box1.png";

engine::Scene* runningScene() {
    return GameControl::getInstance()->getCurentScene();
}

/// A picture decoded outside the texture cache at a design point.
engine::Sprite* addNoCache(engine::Node* parent, const std::string& file, float x, float y, int z) {
    engine::Sprite* sprite = VelaHelper::spriteCreateWithNoCache(file);
    if (!sprite) return nullptr;
    VNVisibleRect::setPosition(sprite, x, y);
    parent->addChild(sprite, z);
    return sprite;
}
}  // namespace

RepairStepLayer::RepairStepLayer() {
    m_overlay = engine::ColorLayer::create(engine::Color4(0, 0, 0, 125));
    // The panel has no parent until openOverlay adds it, so this reference keeps it alive. It is
    // given back in endCicuitCallBack or, if the circuit was never finished, in the destructor.
    if (m_overlay) m_overlay->retain();
    m_touchBlocker = EventLayer::create();
    if (m_touchBlocker) {
        m_touchBlocker->setOpacity(0);
        // Order 22 lies over the parts and the wooden box (21) but under the work box (23), which
        // leaves the work box as the thing to tap until showToolList removes this layer.
        addChild(m_touchBlocker, 22);
    }
    // Read in the constructor because init picks the tools from it before initRepairThing makes
    // the parts.
    m_brokenKinds = CreateRepairThing::toTypes(Fruit::getInstance()->getRepairThingIndex());
}

RepairStepLayer::~RepairStepLayer() {
    if (m_overlay) m_overlay->release();
}

// Spreads n tools evenly over the height, with at least 80 at the ends and 15 between tools. If a
// tool were 100 high, three in 640 would get a margin of 340 / 4 = 85 and a spacing of 170 / 2 =
// 85. Five would get 23, raised to 80, and a spacing of -20 / 4 = -5, raised to 15; the content is
// then 720 high, more than the view.
void RepairStepLayer::toolListLayout(int n, float height, int& margin, float& spacing) {
    if (n <= 1) {
        margin = int(height / 2 - kToolHeight / 2);
        spacing = 0;
    } else {
        margin = int((height - n * kToolHeight) / (n + 1));
        if (margin <= 79) margin = 80;
        spacing = ((height - 2 * margin) - n * kToolHeight) / float(n - 1);
    }
    if (spacing < 15) spacing = 15;
}

// The room picture goes in before the frame. Both have order 0, so the order of adding decides
// that the frame is drawn on top. A missing room picture is skipped; the result is null just when
// the frame is missing.
engine::Sprite* RepairStepLayer::addJuicerRoom(engine::Node* layer) {
    if (engine::Texture* texture =
            InitBgImage::getInstance()->crateBgTexNoCache(Fruit::getInstance()->getRepairBg())) {
        if (engine::Sprite* repairBg = engine::Sprite::createWithTexture(texture)) {
            VNVisibleRect::setPosition(repairBg, 206.5f, 532.5f);
            layer->addChild(repairBg, 0);
        }
    }
    // Decoded with alpha: a 16-bit texture would paint the window black.
    engine::Sprite* frame = VelaHelper::spriteCreateWithNoCache(kRoomFrame);
    if (!frame) return nullptr;
    frame->setPosition(VNVisibleRect::getCenterOfScene());
    layer->addChild(frame, 0);
    return frame;
}

bool RepairStepLayer::init() {
    if (!engine::Layer::init()) return false;
    m_bgSprite = addJuicerRoom(this);
    addNoCache(this, "squeeze juice/juicer.png", 468, 363, 0);

    m_woodenBox = engine::Sprite::create("squeeze juice/repair/icon_tool/wooden box.png");
    // The tool list hangs on this sprite, so an empty one stands in when the picture cannot be
    // loaded.
    if (!m_woodenBox) m_woodenBox = engine::Sprite::create();
    m_woodenBox->setAnchorPoint(Vec2(0, 1));
    m_woodenBox->setVisible(false);
    addChild(m_woodenBox, 21);

    const float height = engine::Director::instance().getVisibleSize().height;
    m_toolList = MyScollView::create(176, height);
    m_toolList->setDirection(engine::ScrollView::Direction::VERTICAL);
    // The tools offered follow from the broken kinds, and their count is needed for the layout
    // below.
    m_toolAdapter = ToolAdapter::create(ToolThingManager::getToolIndex(m_brokenKinds));
    int margin = 0;
    float spacing = 0;
    toolListLayout(m_toolAdapter->getCount(), height, margin, spacing);
    m_toolList->setMarginBottom(float(margin));
    m_toolList->setSpace(spacing);
    m_toolList->setAdapter(m_toolAdapter);
    m_toolList->setAnchorPoint(Vec2(0.5f, 1));
    const engine::Size box = m_woodenBox->getContentSize();
    m_toolList->setPosition(Vec2(box.width * 0.5f, box.height - 10));
    m_woodenBox->addChild(m_toolList, 11);

    // The tools wait above the view until the intro slides them down.
    engine::Node* container = m_toolList->getContainer();
    const float contentHeight = container->getContentSize().height;
    // The larger height is needed to clear the view. Content 480 high in a view of 640, raised by
    // just 480, would still show its lowest 160.
    container->setPosition(Vec2(0, std::max(height, contentHeight)));
    // Content that fits, give or take 10, has nothing to scroll to, so the list does not take
    // touches for it.
    if (contentHeight < height + 10) m_toolList->setTouchEnabled(false);

    // Needs m_toolAdapter filled, since parts look up their tools in it.
    initRepairThing();

    // The adapter gives no screwdriver when the damage does not call for one. Otherwise its move
    // callback is wrapped: the panel opens first, then the earlier callback runs as before.
    if (RepairTool* screwdriver = m_toolAdapter->getToolByTag(tool_screwdriver)) {
        RepairTool::ToolCall previous = screwdriver->moveCallback;
        screwdriver->moveCallback = [this, previous](RepairTool* tool, int tag, engine::Touch* touch) {
            openOverlay(true);
            if (previous) previous(tool, tag, touch);
        };
    }
    return true;
}

void RepairStepLayer::initRepairThing() {
    for (thing_type kind : m_brokenKinds) {
        // Screws and wires belong on the panel, so initCicuitThings makes them.
        if (kind == part_screw || kind == part_wire) continue;
        for (RepairThing* part : CreateRepairThing::create(kind)) {
            addChild(part, 0);
            part->endCallback = [this](RepairThing* p) { endCallBack(p); };
            part->registTool(m_toolAdapter->getToolByTag(ToolThingManager::getToolType(kind)));
            m_mainParts.pushBack(part);
        }
    }
    // An undamaged tube or tap is drawn in its repaired state, since no part is created for it.
    for (thing_type intact : {part_tube, part_tap})
        if (!CreateRepairThing::hasType(m_brokenKinds, intact))
            for (engine::Sprite* picture : CreateRepairThing::createEnds(intact)) addChild(picture, 0);

    // With wires and screws both intact, the switch is just a disabled picture and the panel stays
    // empty.
    if (!CreateRepairThing::hasType(m_brokenKinds, part_wire) &&
        !CreateRepairThing::hasType(m_brokenKinds, part_screw)) {
        m_switch = EventSprite::create(kOffSwitch);
        if (m_switch) {
            m_switch->setEnable(false);
            VNVisibleRect::setPosition(m_switch, 474.5f, 413);
            addChild(m_switch, 0);
        }
    } else {
        initCicuitThings();
    }
}

void RepairStepLayer::initCicuitThings() {
    // The only way into the circuit: a lost picture gets a stand-in.
    m_switch = EventSprite::createWithTex(PictureKit::textureOrStandIn(kWireSwitch));
    if (m_switch) {
        VNVisibleRect::setPosition(m_switch, 474.5f, 413);
        m_switch->touchEndedCall = [this](EventSprite* s, int tag, engine::Touch* t) {
            clickSwitch(s, tag, t);
        };
        addChild(m_switch, 0);
        if (engine::Sprite* knob = engine::Sprite::create(kOffSwitch)) {
            // The knob becomes a child of the switch, so its screen point is converted into the
            // switch's space. That works because the switch has already been placed and added.
            knob->setPosition(m_switch->convertToNodeSpace(VNVisibleRect::getRealPoint(514, 380)));
            knob->setContentSize(knob->getContentSize() * 1.2f);
            m_switch->addChild(knob);
        }
    }
    // Without the panel no circuit parts are made. The empty group counts as repaired, so the main
    // parts alone decide the end.
    if (!m_overlay) return;
    addNoCache(m_overlay, "squeeze juice/repair/circuit board.png", 486.5f, 309, 0);

    if (!CreateRepairThing::hasType(m_brokenKinds, part_screw)) {
        for (engine::Sprite* picture : CreateRepairThing::createEnds(part_screw))
            m_overlay->addChild(picture, 0);
    } else {
        // Screws are drawn only where the stencil has alpha above 0.05. Each mask is placed at its
        // screw's starting position, so a screw that moves away from there disappears at the
        // mask's edge.
        engine::Layer* stencil = engine::Layer::create();
        engine::ClipNode* clip = engine::ClipNode::create(stencil);
        clip->setAlphaThreshold(0.05f);
        m_overlay->addChild(clip, 0);
        for (RepairThing* screw : CreateRepairThing::create(part_screw)) {
            clip->addChild(screw);
            screw->registTool(m_toolAdapter->getToolByTag(tool_screwdriver));
            if (engine::Sprite* mask = engine::Sprite::create("squeeze juice/repair/screwmask(1).png")) {
                mask->setPosition(screw->getPosition());
                stencil->addChild(mask);
            }
            m_circuitParts.pushBack(screw);
            screw->endCallback = [this](RepairThing* p) { endCicuitCallBack(p); };
        }
    }
    if (!CreateRepairThing::hasType(m_brokenKinds, part_wire)) {
        for (engine::Sprite* picture : CreateRepairThing::createEnds(part_wire))
            m_overlay->addChild(picture, 0);
    } else {
        // Unlike the screws, wires are added to the panel unclipped and register no tool.
        for (RepairThing* wire : CreateRepairThing::create(part_wire)) {
            m_overlay->addChild(wire, 0);
            m_circuitParts.pushBack(wire);
            wire->endCallback = [this](RepairThing* p) { endCicuitCallBack(p); };
        }
    }
}

void RepairStepLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    showBox();
}

void RepairStepLayer::showBox() {
    // Entering again while the work box is still there must not add a second one.
    if (m_workBox) return;
    m_workBox = EventSprite::createWithNoCache(kWorkBox);
    // With no box to tap, the tools come out by themselves; otherwise the touch layer would stay
    // and block the step.
    if (!m_workBox) {
        showToolList();
        return;
    }
    m_workBox->setName("tool_box");
    m_workBox->setSwallowTouches(true);
    addChild(m_workBox, 23);
    EventSprite* box = m_workBox;
    // Once the box has arrived it wiggles until the tap below stops it and sets it straight.
    ActionHelper::show(box, VNVisibleRect::getRealPoint(87.5f, 564.5f, true, false, true, false),
                       ActionHelper::kLeft, [box] { box->runAction(ActionHelper::createRotePrompt()); });
    m_workBox->touchEndedCall = [this](EventSprite* sprite, int, engine::Touch*) {
        sprite->stopAllActions();
        sprite->setRotation(0);
        // A second tap would run showToolList again and start the whole intro twice.
        sprite->setEnable(false);
        showToolList();
        AudioUtil::getInstance()->playEffect("boxopen.mp3", false);
    };
}

void RepairStepLayer::showToolList() {
    m_woodenBox->setVisible(true);
    // Runs as the last stage, after the wooden box has come in and risen: the work box is moved
    // into it, then the tools slide down.
    auto slideTools = [this] {
        if (m_workBox) {
            if (engine::Texture* open = VelaHelper::textureWithNoCache(kOpenWorkBox))
                m_workBox->setTexture(open);
            // Moves the work box under the wooden box without a visible jump. Its world position
            // is taken while it still has its old parent, and the retain keeps it alive between
            // the two parents. Order 0 puts it behind the tool list at 11.
            Vec2 world = m_workBox->getParent()->convertToWorldSpace(m_workBox->getPosition());
            m_workBox->retain();
            m_workBox->removeFromParent(false);
            m_workBox->setPosition(m_woodenBox->convertToNodeSpace(world));
            m_woodenBox->addChild(m_workBox, 0);
            m_workBox->release();
        }
        // The tools take 1 s to reach their place and rest for 0.5 s before the step opens for
        // play.
        m_toolList->getContainer()->runAction(engine::Sequence::create(
            engine::EaseExpoOut::create(engine::MoveTo::create(1.0f, Vec2::ZERO)),
            engine::Delay::create(0.5f), engine::CallBack::create([this] {
                if (m_workBox) m_workBox->removeFromParent();
                // Cleared because the node is gone; showBox and slideTools test this pointer.
                m_workBox = nullptr;
                // Clipping hid the tools above the view. From now on a tool must stay visible when
                // it is dragged out of the list's narrow strip.
                m_toolList->setClippingToBounds(false);
                // From here on touches can reach the parts, so the arrows are put up now and not
                // earlier.
                if (m_touchBlocker) m_touchBlocker->removeFromParent();
                m_touchBlocker = nullptr;
                for (RepairThing* part : m_mainParts)
                    if (!part->getIsEnd() && part->getType() == part_tap) {
                        createCoverPromt(part, CreateRepairThing::kPromptTag);
                        break;
                    }
                for (RepairThing* part : m_circuitParts)
                    if (!part->getIsEnd() && part->getType() == part_wire && m_switch) {
                        // The wires lie on the closed panel, so the arrow points at the switch
                        // that opens it.
                        createCoverPromt(m_switch, CreateRepairThing::kSwitchPromptTag);
                        break;
                    }
            })));
    };
    ActionHelper::show(
        m_woodenBox, VNVisibleRect::getRealPoint(0, 525, true, false, true, false), ActionHelper::kBottom,
        [this, slideTools] {
            m_woodenBox->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, Vec2(0, 125)),
                                                            engine::CallBack::create(slideTools)));
        });
}

// The arrows are children of the running scene, not of this layer, so they are found there by tag.
void RepairStepLayer::removePrompt(int tag) {
    if (engine::Scene* scene = runningScene()) scene->removeChildByTag(tag);
}

void RepairStepLayer::openOverlay(bool byScrewdriver) {
    // The screwdriver calls this on every move, so it does nothing while the panel is open, and
    // nothing once the circuit is done and m_overlay is null.
    if (!m_overlay || m_overlay->getParent()) return;
    if (byScrewdriver) {
        removePrompt(CreateRepairThing::kPromptTag);
        removePrompt(CreateRepairThing::kSwitchPromptTag);
        addChild(m_overlay, kOverlayZOrder);
        if (m_switch) m_switch->setEnable(false);
    } else {
        if (m_switch) m_switch->setEnable(false);
        removePrompt(CreateRepairThing::kPromptTag);
        addChild(m_overlay, kOverlayZOrder);
        removePrompt(CreateRepairThing::kSwitchPromptTag);
    }
    // The parts behind the panel must not react while it is open; endCicuitCallBack enables them
    // again.
    for (RepairThing* part : m_mainParts) part->setRepairEnable(false);
}

void RepairStepLayer::clickSwitch(EventSprite*, int, engine::Touch*) {
    openOverlay(false);
}

// True for an empty group, which is how a juicer without circuit damage passes the test.
bool RepairStepLayer::allRepaired(const engine::Vector<RepairThing*>& parts) {
    return std::all_of(parts.begin(), parts.end(), [](RepairThing* p) { return p->getIsEnd(); });
}

void RepairStepLayer::stars(RepairThing* part) {
    if (engine::ParticleSystem* stars = engine::ParticleSystem::create("particle/start.plist")) {
        // A screw's parent is the clip node on the panel, so its position goes through world space
        // to reach this layer's.
        Vec2 world = part->getParent() ? part->getParent()->convertToWorldSpace(part->getPosition())
                                       : part->getPosition();
        stars->setPosition(convertToNodeSpace(world));
        addChild(stars, 20);
    }
    AudioUtil::getInstance()->playEffect("star effect.mp3", false);
}

void RepairStepLayer::endCallBack(RepairThing* part) {
    // Counts the reporting part too, so a part must be marked as ended before it calls back. The
    // last one gets the finale instead of stars.
    if (allRepaired(m_circuitParts) && allRepaired(m_mainParts)) {
        endAllStep();
        return;
    }
    stars(part);
}

void RepairStepLayer::endCicuitCallBack(RepairThing* part) {
    if (!allRepaired(m_circuitParts)) {
        stars(part);
        return;
    }
    if (m_switch) {
        m_switch->setEnable(false);
        // Removes the knob; the off picture then becomes the switch's own, as on a juicer whose
        // circuit was never broken.
        m_switch->removeAllChildren();
        m_switch->setTexture(kOffSwitch);
    }
    if (m_overlay) {
        // Detaching drops the parent's reference and release drops the constructor's. The null
        // keeps the destructor from releasing again and openOverlay from reopening the panel.
        m_overlay->removeFromParent();
        m_overlay->release();
        m_overlay = nullptr;
    }
    // Undoes openOverlay: main parts can be repaired again, and an unfinished tap gets back the
    // arrow that was taken away.
    for (RepairThing* main : m_mainParts) {
        if (!main->getIsEnd() && main->getType() == part_tap)
            createCoverPromt(main, CreateRepairThing::kPromptTag);
        main->setRepairEnable(true);
    }
    // If main parts remain, the last of them ends the step through endCallBack, so the group that
    // finishes later triggers the finale.
    if (allRepaired(m_mainParts)) endAllStep();
}

// Queues the blend scene at once but holds back the next button for 2 s, so the finale can be seen
// before the player moves on.
void RepairStepLayer::endAllStep() {
    runAction(engine::Sequence::create(
        engine::CallBack::create([this] {
            // The repair always continues with blending, whatever the fruit's queue holds.
            if (BaseStepLayer* blend = ClassCreat::createStepByName("BlendStepLayer"))
                GameControl::getInstance()->setNextScene(JuiceMakerScene::create(blend));
            if (BaseScene* scene = GameControl::getInstance()->getCurentScene()) {
                // The slide-in that setNextScene started would show the button again.
                if (scene->getNextButton()) scene->getNextButton()->stopAllActions();
                scene->showNextButton(false);
            }
            if (engine::ParticleSystem* finale =
                    engine::ParticleSystem::create("particle/endAllRepair.plist")) {
                VNVisibleRect::setPosition(finale, 468, 363);
                addChild(finale, 20);
            }
            Showballon::addballon();
            AudioUtil::getInstance()->playEffect("applaud.mp3", false);
        }),
        engine::Delay::create(2.0f), engine::CallBack::create([] {
            if (BaseScene* scene = GameControl::getInstance()->getCurentScene()) scene->showNextButton(true);
        })));
}

void RepairStepLayer::createCoverPromt(engine::Node* sprite, int tag) {
    engine::Scene* scene = runningScene();
    if (!scene || !sprite) return;
    // Removes an arrow with the same tag first, so there is at most one per tag and a repeated
    // call moves it to the new node.
    scene->removeChildByTag(tag);
    engine::Sprite* arrow = engine::Sprite::create("arrows.png");
    if (!arrow) return;
    arrow->setAnchorPoint(Vec2::ZERO);
    const engine::Size size = sprite->getContentSize();
    // With the anchor at zero, the arrow's bottom left corner lies 65% across and up the node: at
    // (65, 130) in one of 100 by 200. World space is used because the arrow hangs on the scene.
    arrow->setPosition(sprite->convertToWorldSpace(Vec2(0.65f * size.width, 0.65f * size.height)));
    arrow->setTag(tag);
    scene->addChild(arrow, 4);
    ActionHelper::runMoveHideAction2(arrow);
}
