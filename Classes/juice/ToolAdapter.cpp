/*
 * Builds the draggable tools of the bar and runs the hints shown during a drag. getItem gives each
 * tool the target point, rub mode, own action and callbacks of its kind. The move callback puts up
 * the arrows on the first move, and the release callback takes them down and clears m_arrowsShown,
 * without which the next drag would show none. The callbacks capture this adapter by plain
 * pointer, so it must outlive the use of its tools.
 */
#include "juice/ToolAdapter.h"

#include "app/ActionHelper.h"
#include "app/BaseScene.h"
#include "app/GameControl.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "juice/CreateRepairThing.h"
#include "juice/RepairThing.h"
#include "juice/RepairTool.h"
#include "juice/ToolThingManager.h"

using engine::Vec2;

namespace {
engine::Scene* runningScene() {
    return GameControl::getInstance()->getCurentScene();
}

// Points are fractions of the tool's picture, as for an anchor, and may lie outside it: for the
// welding gun a picture 100 wide gives x of about -7.6, just left of its edge.
Vec2 targetPointOf(my_tool_type type) {
    switch (type) {
        case tool_brush:
            return {0.18421052f, 0.71144277f};
        case tool_hammer:
            return {0.12280702f, 0.44776121f};
        case tool_screwdriver:
            return {0.069444448f, 0.880597f};
        case tool_towel:
            return {0.5f, 0.92537314f};
        case tool_welding_gun:
            return {-0.076388888f, 0.48756218f};
        default:
            return {0.5f, 0.5f};
    }
}
}  // namespace

ToolAdapter* ToolAdapter::create(const std::vector<my_tool_type>& tools) {
    return engine::createObject<ToolAdapter>([&](ToolAdapter* a) {
        a->m_tools = tools;
        for (my_tool_type t : tools) {
            // The kind indexes both path tables, so values outside them are skipped. From hammer,
            // none, towel two pictures remain; the same kinds must then leave m_tools, or entry 1
            // would pair the towel's picture with none.
            if (t < 0 || t >= tool_none) continue;
            a->filePath.push_back(filepaths[t]);
            a->m_movePaths.push_back(moveFilePaths[t]);
        }
        // Keep the kinds parallel to the pictures.
        std::erase_if(a->m_tools, [](my_tool_type t) { return t < 0 || t >= tool_none; });
        return true;
    });
}

ToolAdapter::~ToolAdapter() {
    for (auto& [kind, tool] : m_toolsByKind) tool->release();
}

EventSprite* ToolAdapter::getItem(int i) {
    if (i < 0 || i >= getCount()) return nullptr;
    RepairTool* tool = RepairTool::create(filePath[i]);
    if (!tool) return nullptr;
    tool->setMoveType(MyMoveSpace::kMoveDropInRect);
    engine::Director& director = engine::Director::instance();
    tool->setRect(engine::Rect(director.getVisibleOrigin(), director.getVisibleSize()));
    tool->setMoving(m_movePaths[i]);
    my_tool_type kind = m_tools[i];
    tool->setTag(kind);

    tool->moveCallback = [this](RepairTool* t, int, engine::Touch*) { addArrows(t); };
    // The default release handler; the towel and the welding gun replace it below, and whichever
    // stands at the end is installed.
    RepairTool::ToolCall release = [this](RepairTool*, int, engine::Touch*) { released(); };

    if (kind == tool_brush || kind == tool_towel || kind == tool_welding_gun) tool->setToolType(rub_tool);
    if (kind != tool_glass_tube) tool->setTargetAnPoint(targetPointOf(kind));
    // This swing, like the screwdriver's shake, repeats without end, so it runs until
    // stopRepairAction stops it.
    if (kind == tool_hammer)
        tool->setRepairAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::RotateBy::create(0.2f, 30), engine::RotateBy::create(0.2f, -30))));
    if (kind == tool_screwdriver)
        tool->setRepairAction(engine::RepeatForever::create(ActionHelper::createShakeAction(1.5f)));
    if (kind == tool_towel) {
        // Replaces the general move callback, so it has to call addArrows itself. While dragged,
        // the towel is anchored at its target point; the release puts the anchor back to the
        // centre.
        tool->moveCallback = [this](RepairTool* t, int, engine::Touch*) {
            addArrows(t);
            t->setAnchorPoint(targetPointOf(tool_towel));
        };
        release = [this](RepairTool* t, int, engine::Touch*) {
            m_arrowsShown = false;
            t->setAnchorPoint(Vec2(0.5f, 0.5f));
            resumeTag();
        };
    }
    if (kind == tool_welding_gun) {
        tool->moveCallback = [this](RepairTool* t, int, engine::Touch*) {
            addArrows(t);
            // Moves are reported many times in a drag; the tag check keeps it to one flame, drawn
            // behind the gun by its z order of -1.
            if (t->getChildByTag(kFlameTag)) return;
            if (engine::ParticleSystem* flame = engine::ParticleSystem::create(kFlameParticle)) {
                flame->setPosition(Vec2(2, 122));
                flame->setTag(kFlameTag);
                t->addChild(flame, -1);
            }
        };
        release = [this](RepairTool* t, int, engine::Touch*) {
            m_arrowsShown = false;
            t->removeChildByTag(kFlameTag, true);
            resumeTag();
        };
    }
    tool->endCallback = release;
    // The same handler serves this second way for a touch to end, so the arrows, the flame and the
    // towel's anchor are reset there too. The cast holds because the callback is set on a
    // RepairTool only.
    tool->touchEndedOutCall = [release](EventSprite* s, int tag, engine::Touch* touch) {
        release(static_cast<RepairTool*>(s), tag, touch);
    };

    // The map owns one reference per kind, released in the destructor. Building a kind again
    // releases the earlier tool, and getToolByTag then returns the newer one.
    tool->retain();
    if (auto old = m_toolsByKind.find(kind); old != m_toolsByKind.end()) old->second->release();
    m_toolsByKind[kind] = tool;
    return tool;
}

RepairTool* ToolAdapter::getToolByTag(my_tool_type type) const {
    auto found = m_toolsByKind.find(type);
    return found == m_toolsByKind.end() ? nullptr : found->second;
}

void ToolAdapter::released() {
    m_arrowsShown = false;
    resumeTag();
}

void ToolAdapter::removeArrows() {
    for (engine::Node* arrow : m_arrows) arrow->removeFromParent();
    m_arrows.clear();
}

void ToolAdapter::addArrows(RepairTool* tool) {
    if (m_arrowsShown) return;
    // Set before the parts are looked at, so a tool with nothing left to repair also skips this
    // work for the rest of the drag.
    m_arrowsShown = true;
    removeArrows();
    engine::Scene* scene = runningScene();
    for (RepairThing* part : tool->getParts()) {
        if (!part->getRepairEnable()) continue;
        // Reached only for a part that can be repaired now, so without one the screen's own
        // prompts stay as they are. Repeating it for further parts changes nothing.
        pauseTag();
        engine::Sprite* arrow = engine::Sprite::create(kArrowPicture);
        if (!arrow || !scene) continue;
        arrow->setAnchorPoint(Vec2::ZERO);
        const engine::Size& size = part->getContentSize();
        // A part 100 by 60 puts the arrow's lower left corner at (65, 39) within the part, up and
        // right of its centre.
        arrow->setPosition(part->convertToWorldSpace(Vec2(0.65f * size.width, 0.65f * size.height)));
        // An arrow leaves the scene by itself when its movement ends; the reference held here
        // keeps it valid for a later removeArrows.
        m_arrows.pushBack(arrow);
        scene->addChild(arrow, 4);
        arrow->runAction(
            engine::Sequence::create(ActionHelper::createMovePrompt(), engine::RemoveSelf::create()));
    }
}

void ToolAdapter::pauseTag() {
    engine::Scene* scene = runningScene();
    if (!scene) return;
    for (int tag : {CreateRepairThing::kPromptTag, CreateRepairThing::kSwitchPromptTag})
        if (engine::Node* prompt = scene->getChildByTag(tag)) {
            engine::ActionManager::instance().pauseTarget(prompt);
            prompt->setVisible(false);
        }
}

void ToolAdapter::resumeTag() {
    removeArrows();
    engine::Scene* scene = runningScene();
    if (!scene) return;
    for (int tag : {CreateRepairThing::kPromptTag, CreateRepairThing::kSwitchPromptTag})
        if (engine::Node* prompt = scene->getChildByTag(tag))
            engine::ActionManager::instance().resumeTarget(prompt);
}
