/*
 * Turns the drag of a tool into repairs of the parts registered with it. The constructor hooks
 * toolMoveFun to the reported moves, where a rub tool starts and pauses parts as its target point
 * passes over them; a drop tool acts in onTouchEnded instead. Parts enter and leave m_parts
 * through their own registration, and backEnd reads from that list whether the tool still has
 * work.
 */
#include "juice/RepairTool.h"

#include "app/PictureKit.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "juice/RepairThing.h"

RepairTool::RepairTool() {
    touchMovedCall = [this](EventSprite* sprite, int tag, engine::Touch* touch) {
        toolMoveFun(sprite, tag, touch);
    };
}

RepairTool::~RepairTool() {
    // Parts point to the tool without owning it, so each must drop that pointer. forgetTool leaves
    // m_parts alone, which keeps this loop valid.
    for (RepairThing* part : m_parts) part->forgetTool(this);
    if (m_repairAction) m_repairAction->release();
}

RepairTool* RepairTool::create(const std::string& path) {
    return make<RepairTool>([&](RepairTool* tool) {
        // Each listed tool is needed for a repair: a lost picture gets a stand-in.
        if (!tool->initWithTex(PictureKit::textureOrStandIn(path))) return false;
        tool->m_normalPath = tool->m_currentPath = path;
        return true;
    });
}

void RepairTool::setRepairAction(engine::Action* action) {
    if (action) action->retain();
    if (m_repairAction) m_repairAction->release();
    m_repairAction = action;
}

void RepairTool::setTexWithStr(const std::string& path) {
    if (path.empty() || path == m_currentPath) return;
    // The name is recorded only when the picture was really set, so after a failed load the next
    // call tries again.
    if (setTexture(path)) m_currentPath = path;
}

bool RepairTool::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    bool taken = MoveSprite::onTouchBegan(touch, event);
    if (taken) setTexWithStr(m_touchPath);
    return taken;
}

void RepairTool::toolMoveFun(EventSprite*, int tag, engine::Touch* touch) {
    setTexWithStr(m_movingPath);
    if (m_toolType == rub_tool) {
        engine::Vec2 target = getTargetPoint();
        // A copy: a part that completes during repair() leaves the list.
        engine::Vector<RepairThing*> parts = m_parts;
        // Each part is judged on its own: with the target point inside A and outside B, A runs and
        // B is paused; where two rectangles overlap, both run.
        for (RepairThing* part : parts) {
            if (!part->getRepairEnable()) continue;
            if (part->getRepairRect().containsPoint(target))
                part->repair();
            else
                part->stopRepair();
        }
    }
    if (moveCallback) moveCallback(this, tag, touch);
}

void RepairTool::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    setLockMove(false);
    if (m_toolType == drop_tool) {
        engine::Vec2 target = getTargetPoint();
        RepairThing* hit = nullptr;
        // The first match in registration order wins, so one release repairs one part even where
        // rectangles overlap. Parts not enabled are passed over.
        for (RepairThing* part : m_parts)
            if (part->getRepairEnable() && part->getRepairRect().containsPoint(target)) {
                hit = part;
                break;
            }
        // A miss takes the base class's cancel handling; no repair is started and endCallback is
        // not called from here.
        if (!hit) {
            MoveSprite::onTouchCancle(touch, event);
            return;
        }
        // Completing a repair takes the part off m_parts, so this extra reference keeps it alive
        // until repair() has returned.
        hit->retain();
        // Touch goes off before the part starts, so the tool cannot be dragged off during the
        // repair. It stays off until stopRepairAction turns it on again.
        runRepairAction();
        hit->repair();
        hit->release();
        if (endCallback) endCallback(this, getTag(), touch);
    } else if (m_toolType == rub_tool) {
        stopRepairAction();
        engine::Vector<RepairThing*> parts = m_parts;
        // This also pauses parts that were never started; repair() lifts that pause before it runs
        // them.
        for (RepairThing* part : parts) part->stopRepair();
        if (endCallback) endCallback(this, getTag(), touch);
    } else {
        MoveSprite::onTouchEnded(touch, event);
    }
}

void RepairTool::onTouchCancle(engine::Touch* touch, engine::Event* event) {
    if (m_toolType == rub_tool)
        onTouchEnded(touch, event);
    else
        MoveSprite::onTouchCancle(touch, event);
}

void RepairTool::runRepairAction() {
    setEnable(false);
    if (m_repairAction) runAction(m_repairAction);
}

void RepairTool::stopRepairAction() {
    if (m_repairAction) stopAction(m_repairAction);
    moveBack();
    setEnable(true);
}

void RepairTool::backEnd() {
    setTexWithStr(m_normalPath);
    // Repaired parts leave the list, so a tool with two parts comes back usable after the first
    // and is finished after the second.
    if (m_parts.empty()) {
        setEnable(false);
        // The mark is looked up by name so that another return to the bar does not add a second
        // one.
        if (!getChildByName(kDoneMark)) {
            if (engine::Sprite* mark = engine::Sprite::create(kDoneMark)) {
                mark->setName(kDoneMark);
                mark->setAnchorPoint(engine::Vec2(1, 0));
                mark->setPosition(engine::Vec2(getContentSize().width, 0));
                mark->setScale(0.8f);
                addChild(mark, 0);
            }
        }
    }
    MoveSprite::backEnd();
}

void RepairTool::addPart(RepairThing* part) {
    if (part && !m_parts.contains(part)) m_parts.pushBack(part);
}

void RepairTool::removePart(RepairThing* part) {
    m_parts.eraseObject(part);
}
