/*
 * Carries one broken part from waiting to repaired. repair() starts or resumes the stored action,
 * stopRepair() pauses it, and rePairEnd() closes the part and reports through endCallback. Part
 * and tool are linked both ways, the part by a plain pointer and the tool by its list, so
 * registTool and unRegistTool change both sides. Starting and pausing both need m_repairEnable,
 * and both are refused once m_isEnd is set.
 */
#include "juice/RepairThing.h"

#include "app/AudioUtil.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "juice/RepairTool.h"

RepairThing::RepairThing() {
    // A part ignores touches unless its kind turns them on.
    m_swallow = true;
    m_enabled = false;
}

RepairThing::~RepairThing() {
    stopSound();
    if (m_repairAction) m_repairAction->release();
}

RepairThing* RepairThing::create(const std::string& path) {
    return make<RepairThing>([&](RepairThing* part) {
        if (!part->initWithFile(path)) return false;
        part->m_repairRect = engine::Rect(engine::Vec2::ZERO, part->getContentSize());
        return true;
    });
}

void RepairThing::onEnterTransitionDidFinish() {
    EventSprite::onEnterTransitionDidFinish();
    setRepairEnable(true);
}

void RepairThing::onExitTransitionDidStart() {
    EventSprite::onExitTransitionDidStart();
    if (m_curentTool) m_curentTool->removePart(this);
}

void RepairThing::setRepairAction(engine::Action* action) {
    // Retained before the old one is released, so setting the same action again cannot destroy it
    // in between.
    if (action) action->retain();
    if (m_repairAction) m_repairAction->release();
    m_repairAction = action;
}

void RepairThing::registTool(RepairTool* tool) {
    if (!tool || tool == m_curentTool) return;
    unRegistTool();
    m_curentTool = tool;
    tool->addPart(this);
    m_repairEnable = false;
}

void RepairThing::unRegistTool() {
    if (m_curentTool) m_curentTool->removePart(this);
    m_curentTool = nullptr;
}

void RepairThing::setRepairEnable(bool enable) {
    if (m_isEnd) return;
    // A part being rubbed stops at once when its repair is switched off (the
    // circuit overlay opens): the rub would otherwise run on under it.
    if (!enable && m_repairing && m_curentTool && m_curentTool->getToolType() == rub_tool) stopRepair();
    // Cleared only after stopRepair, which returns early once this flag is off and would leave the
    // action and the sound running.
    m_repairEnable = enable;
}

engine::Rect RepairThing::getRepairRect() const {
    return engine::Rect(convertToWorldSpace(m_repairRect.origin), m_repairRect.size);
}

void RepairThing::repair() {
    if (m_isEnd || m_repairing || !m_repairAction || !m_repairEnable) return;
    // A pause mark may stand from a stopRepair before the first run.
    engine::ActionManager::instance().resumeTarget(this);
    // The action is started once; later calls only resume it, so a part rubbed in several strokes
    // goes on from where it was paused.
    if (!m_actionStarted) {
        m_actionStarted = true;
        runAction(m_repairAction);
    }
    m_repairing = true;
    playSound();
}

void RepairThing::stopRepair() {
    if (!m_repairAction || !m_repairEnable || m_isEnd) return;
    m_repairing = false;
    engine::ActionManager::instance().pauseTarget(this);
    stopSound();
}

void RepairThing::rePairEnd() {
    unRegistTool();
    m_isEnd = true;
    m_repairing = false;
    stopSound();
    // Told last, so the receiver finds the part already marked as ended, off its tool's list and
    // silent.
    if (endCallback) endCallback(this);
}

void RepairThing::playSound() {
    // Playing again would overwrite m_soundId, and a loop still running under the old id could no
    // longer be stopped.
    stopSound();
    if (!m_musicPath.empty()) m_soundId = AudioUtil::getInstance()->playEffect(m_musicPath.c_str(), true);
}

void RepairThing::stopSound() {
    if (m_soundId == AudioUtil::kNoSound) return;
    AudioUtil::getInstance()->stopEffectBySoundId(m_soundId);
    m_soundId = AudioUtil::kNoSound;
}
