/*
 * Builds broken parts from the catalogue that RepairReader holds and attaches to them the action
 * that plays when they are repaired. Actions are chains of timed moves or fades with call steps
 * between them; the call steps find the part as the action's target and the tool through
 * getCurentTool. The last call step reports the end with rePairEnd. Wire ends get no action here:
 * they are made as Elec_wire objects and linked in pairs. The catalogue's lists are matched by
 * index, and short lists are logged instead of being read past their end.
 */
#include "juice/CreateRepairThing.h"

#include <algorithm>

#include "app/BaseScene.h"
#include "app/GameControl.h"
#include "app/VNVisibleRect.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "juice/Elec_wire.h"
#include "juice/RepairReader.h"
#include "juice/RepairThing.h"
#include "juice/RepairTool.h"
#include "widgets/VelaHelper.h"

using engine::Vec2;
using namespaceVN::VNVisibleRect;

namespace {
// Shared by the screw, the screwdriver's own move and the step back in finishUnscrew; the three
// cancel out or run together only while they use the same vector.
const Vec2 kScrewMove(-25, 17);
const Vec2 kScrewToolOffset(29, -12);
const Vec2 kHammerAnchor(0.75f, 0.3084577f);

RepairReader& reader() {
    return *RepairReader::getInstance();
}

/// Entry i of a list, or "" (logged) when the list is short.
std::string entry(const std::vector<std::string>& list, size_t i, thing_type type, const char* key) {
    if (i < list.size()) return list[i];
    engine::log("CreateRepairThing: kind %d has no %s entry %zu", int(type), key, i);
    return "";
}

// Leaves out untouched and returns false when the list is short, so callers test the result before
// placing anything.
bool pointAt(const std::vector<Vec2>& list, size_t i, thing_type type, const char* key, Vec2& out) {
    if (i < list.size()) {
        out = list[i];
        return true;
    }
    engine::log("CreateRepairThing: kind %d has no %s entry %zu", int(type), key, i);
    return false;
}

// ---- the call steps of the repair actions ---------------------------------

void snapToolOnPart(RepairThing* part) {
    // Input goes off before the early return below; finishPartRepair turns it on again whether or
    // not there was a tool.
    part->inputOff();
    RepairTool* tool = part->getCurentTool();
    if (!tool || !part->getParent()) return;
    tool->setAnchorPoint(kHammerAnchor);
    // The part's position is relative to its parent, so the parent converts it to the screen point
    // the tool is sent to.
    tool->setPositionWithTarget(part->getParent()->convertToWorldSpace(part->getPosition()));
}

// Undoes what the hammering changed on the tool: the anchor set by snapToolOnPart goes back to the
// middle and the rotation to 0, so the tool can be dragged on as before. Input returns before
// rePairEnd reports the part as done.
void finishPartRepair(RepairThing* part) {
    if (RepairTool* tool = part->getCurentTool()) {
        tool->setAnchorPoint(Vec2(0.5f, 0.5f));
        tool->stopRepairAction();
        tool->setRotation(0);
    }
    part->inputOn();
    part->rePairEnd();
}

void startUnscrew(RepairThing* part) {
    part->inputOff();
    RepairTool* tool = part->getCurentTool();
    if (!tool || !part->getParent()) return;
    tool->setPositionWithTarget(
        part->getParent()->convertToWorldSpace(part->getPosition() + kScrewToolOffset));
    // Same time and vector as the MoveBy in the part's own sequence, so tool and screw travel
    // together for 1.5 s.
    tool->runAction(engine::MoveBy::create(1.5f, kScrewMove));
}

void finishUnscrew(RepairThing* part) {
    if (RepairTool* tool = part->getCurentTool()) tool->stopRepairAction();
    part->inputOn();
    // Takes back the move the sequence has just made: a screw at (100, 100) was carried to (75,
    // 117) and is set to (100, 100) again, now with the unscrewed picture.
    part->setPosition(part->getPosition() - kScrewMove);
    std::string unscrewed = entry(reader().getEndFilePath(part_screw), 0, part_screw, "endFile");
    if (!unscrewed.empty()) part->setTexture(unscrewed);
    // Out of the clipping node: the unscrewed screw is drawn whole.
    engine::Node* parent = part->getParent();
    if (parent && parent->getParent()) {
        engine::Node* grandParent = parent->getParent();
        // The retain keeps the screw alive between the two parents, while no node owns it.
        part->retain();
        part->removeFromParent(false);
        grandParent->addChild(part, 0);
        part->release();
    }
    part->rePairEnd();
}

void finishRubRepair(RepairThing* part) {
    // The fade of the rubbed kinds stops at opacity 70; the rest vanishes here in one step.
    part->setOpacity(0);
    part->rePairEnd();
}

void placeNewTube(RepairThing* part) {
    if (RepairTool* tool = part->getCurentTool()) tool->stopRepairAction();
    // Keeps the part alive through rePairEnd, because its place and picture are still changed
    // after that call.
    part->retain();
    part->rePairEnd();
    Vec2 end;
    if (pointAt(reader().getEndPositions(part_tube), 0, part_tube, "endPositions", end))
        VNVisibleRect::setPosition(part, end.x, end.y);
    std::string tube = entry(reader().getEndFilePath(part_tube), 0, part_tube, "endFile");
    if (engine::Texture* texture = tube.empty() ? nullptr : VelaHelper::textureWithNoCache(tube)) {
        part->setTexture(texture);
        // The rect is set to the whole new texture, so the repaired tube is not shown through the
        // rect of the broken picture.
        part->setTextureRect(engine::Rect(Vec2::ZERO, texture->getContentSize()));
    }
    part->release();
}

// Touch handler of the tap: nothing happens until repairing is enabled. The prompt is then removed
// from the scene, and the part is disabled before its action starts so that further taps do not
// start it again.
void tapToRepair(RepairThing* part) {
    if (!part->getRepairEnable()) return;
    if (engine::Scene* scene = GameControl::getInstance()->getCurentScene())
        scene->removeChildByTag(CreateRepairThing::kPromptTag);
    part->setEnable(false);
    part->repair();
}

void finishTapRepair(RepairThing* part) {
    part->rePairEnd();
}

/// A call step of the part's action; the part is the action's target.
engine::FiniteTimeAction* step(void (*fn)(RepairThing*)) {
    return engine::CallBack::create([fn](engine::Node* node) {
        if (auto* part = dynamic_cast<RepairThing*>(node)) fn(part);
    });
}
}  // namespace

RepairThing* CreateRepairThing::create(const std::string& path, thing_type type) {
    RepairThing* part = RepairThing::create(path);
    if (!part) return nullptr;
    switch (type) {
        // The part fades out for 2 s under the tool; the steps before and after it switch input
        // off and on, so both must stay in the sequence.
        case part_hammer:
            part->setRepairAction(engine::Sequence::create(
                step(snapToolOnPart), engine::FadeTo::create(2.0f, 0), step(finishPartRepair)));
            break;
        case part_screw:
            part->setRepairAction(engine::Sequence::create(
                step(startUnscrew), engine::MoveBy::create(1.5f, kScrewMove), step(finishUnscrew)));
            break;
        case part_weld:
        case part_towel:
        case part_brush:
            part->setRepairAction(
                engine::Sequence::create(engine::FadeTo::create(1.5f, 70), step(finishRubRepair)));
            break;
        case part_tube:
            part->setRepairAction(step(placeNewTube));
            break;
        case part_tap:
            // Unlike the other kinds, the tap is repaired by touching it and not with a tool: it
            // takes touches at once, but its position is locked against dragging. The action then
            // turns it by 20.24 degrees and shifts it during the same 0.4 s.
            part->setEnable(true);
            part->setLockMove(true);
            part->touchEndedCall = [part](EventSprite*, int, engine::Touch*) { tapToRepair(part); };
            part->setRepairAction(engine::Sequence::create(
                engine::Spawn::create(engine::RotateBy::create(0.4f, 20.24f),
                                      engine::MoveBy::create(0.4f, Vec2(48.5f, 12.5f))),
                step(finishTapRepair)));
            break;
        // Gets no action here; the overload that takes only a kind makes wires through Elec_wire
        // instead.
        case part_wire:
            break;
    }
    return part;
}

engine::Vector<RepairThing*> CreateRepairThing::create(thing_type type) {
    engine::Vector<RepairThing*> parts;
    std::vector<std::string> paths = reader().getThingPaths(type);
    std::vector<Vec2> positions = reader().getThingPositions(type);
    std::string music = reader().getSoundPath(type);
    for (size_t i = 0; i < paths.size(); ++i) {
        // Positions are looked up with i, the index in the catalogue, and not with the number of
        // parts built. If picture 1 fails to load, part 2 still gets position 2.
        RepairThing* part = type == part_wire ? Elec_wire::create(paths[i]) : create(paths[i], type);
        if (!part) {
            engine::log("CreateRepairThing: cannot load %s", paths[i].c_str());
            continue;
        }
        parts.pushBack(part);
        Vec2 at;
        if (pointAt(positions, i, type, "positions", at)) VNVisibleRect::setPosition(part, at.x, at.y);
        part->setMusicPath(music);
        part->setType(type);
    }
    if (type != part_wire) return parts;

    std::vector<std::string> ends = reader().getEndFilePath(type);
    std::vector<Vec2> endPositions = reader().getEndPositions(type);
    std::vector<std::string> particles = reader().getParticlePath(type);
    if (parts.size() != 2 * ends.size())
        engine::log("CreateRepairThing: %zu wire ends for %zu pairs", parts.size(), ends.size());
    // An end without a partner (or a pair without its joined picture) could
    // never be repaired and would keep the screen from finishing: left out.
    const size_t pairs = std::min(parts.size() / 2, ends.size());
    while (parts.size() > 2 * pairs) {
        engine::log("CreateRepairThing: the unpaired wire end %zu is left out", parts.size() - 1);
        parts.erase(parts.size() - 1);
    }
    for (size_t i = 0; i < pairs; ++i) {
        // Pair i is made of neighbours in the list: pair 1 joins parts 2 and 3 and uses entry 1 of
        // the end lists.
        auto* a = static_cast<Elec_wire*>(parts.at(2 * i));
        auto* b = static_cast<Elec_wire*>(parts.at(2 * i + 1));
        a->setSameThing(b);
        b->setSameThing(a);
        Vec2 at;
        bool placed = pointAt(endPositions, i, type, "endPositions", at);
        std::string particle = entry(particles, i, type, "dragParticle");
        for (Elec_wire* wire : {a, b}) {
            // Both ends get the same meeting point, joined picture and particle, so it does not
            // matter which of the two is dragged. Without a catalogue point the end position is
            // left unset.
            if (placed) wire->setEndPosition(VNVisibleRect::getRealPoint(at.x, at.y));
            wire->setEndFile(ends[i]);
            wire->setPariclePath(particle);
        }
    }
    return parts;
}

// Reads the same end lists the repair steps use. A picture that cannot be loaded is skipped
// without moving the others' positions; one without a position is still returned, unplaced.
engine::Vector<engine::Sprite*> CreateRepairThing::createEnds(thing_type type) {
    engine::Vector<engine::Sprite*> pictures;
    std::vector<std::string> files = reader().getEndFilePath(type);
    std::vector<Vec2> positions = reader().getEndPositions(type);
    for (size_t i = 0; i < files.size(); ++i) {
        engine::Sprite* picture = engine::Sprite::create(files[i]);
        if (!picture) continue;
        Vec2 at;
        if (pointAt(positions, i, type, "endPositions", at)) VNVisibleRect::setPosition(picture, at.x, at.y);
        pictures.pushBack(picture);
    }
    return pictures;
}

bool CreateRepairThing::hasType(const std::vector<thing_type>& types, thing_type type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::vector<thing_type> CreateRepairThing::toTypes(const std::vector<int>& numbers) {
    std::vector<thing_type> types;
    for (int n : numbers) {
        // Checked before the cast, so that no value outside the enum reaches the switch on the
        // kind.
        if (n >= 0 && n < kThingTypeCount)
            types.push_back(thing_type(n));
        else
            engine::log("CreateRepairThing: no part kind %d", n);
    }
    return types;
}
