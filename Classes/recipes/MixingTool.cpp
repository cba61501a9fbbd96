/*
 * Looks up a tool's pictures by its number, slides the tool in as a drag sprite and runs its spin
 * and its sound. No state is kept here: the caller holds the sprite, the sound id and the move
 * count and passes them in. bringIn hangs the spin picture on the sprite as a tagged child, and
 * startSpin and stopSpin find that child and its action again by tag.
 */
#include "recipes/MixingTool.h"

#include "app/AudioUtil.h"
#include "app/PictureKit.h"
#include "engine/actions/RepeatForever.h"
#include "engine/render/FrameAnimate.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/Sprite.h"
#include "recipes/StepKit.h"
#include "widgets/WBMoveSprite.h"

namespace {

struct ToolPictures {
    const char* resting;
    const char* stirring;
    const char* spin0;
    const char* spin1;
};

// Indexed by tool number, so the rows must stay in the order of the Kind values. The two spin
// columns are read only for the mixer rows.
const ToolPictures kPictures[] = {
    {"pancake/0/whisk0.png", "pancake/0/whisk1.png", "", ""},
    {"eggs/choose/red hand mixer0.png", "eggs/choose/red hand mixer1.png",
     "eggs/choose/red hand mixer1_0.png", "eggs/choose/red hand mixer1_1.png"},
    {"eggs/choose/blue hand mixer0.png", "eggs/choose/blue hand mixer1.png",
     "eggs/choose/blue hand mixer1_0.png", "eggs/choose/blue hand mixer1_1.png"},
};

const ToolPictures& picturesOf(int tool) {
    // A number other than 1 or 2 falls back to row 0, which keeps the index inside the table.
    return kPictures[(tool == 1 || tool == 2) ? tool : 0];
}
bool isMixer(int tool) {
    return tool == 1 || tool == 2;
}

}  // namespace

engine::Rect MixingTool::whiskRect(float bowlX, float bowlY) {
    return engine::Rect(bowlX - 10, bowlY - 50, 100, 140);
}

engine::Rect MixingTool::rectFor(int tool, const engine::Rect& whisk) {
    if (!isMixer(tool)) return whisk;
    // For a bowl at (486, 214) the whisk's rectangle starts at (476, 164) and a mixer's at (546,
    // 314), both 100 x 140.
    return engine::Rect(whisk.origin.x + 70, whisk.origin.y + 150, whisk.size.width, whisk.size.height);
}

wbSprite::MoveSprite* MixingTool::bringIn(engine::Node* parent, int tool, const engine::Rect& rect, int z,
                                          int tag, onTouchListener* owner,
                                          const std::function<void()>& arrived) {
    const bool mixer = isMixer(tool);
    wbSprite::MoveSprite* sprite = StepKit::dragPicture(parent, picturesOf(tool).resting, mixer ? 1600 : 1580,
                                                        mixer ? 350 : 269, z, tag, owner, &rect);
    if (!sprite) return nullptr;
    sprite->setDoEnded(false);
    // The tool cannot be dragged while it slides in. The owner has to enable it in `arrived`, as
    // PancakeStep1 does in doNext.
    sprite->setEnable(false);
    if (mixer) {
        if (engine::Sprite* spin = engine::Sprite::create(picturesOf(tool).spin0)) {
            const engine::Size size = sprite->getContentSize();
            spin->setPosition(size.width / 2, size.height / 2);
            sprite->addChild(spin, -1, kSpinTag);
        }
    }
    // The slide takes a mixer from x 1600 to 600 and the whisk from 1580 to 580.
    StepKit::slide(sprite, {-StepKit::kSlideDistance, 0}, 0.5f, arrived);
    return sprite;
}

void MixingTool::showStirring(wbSprite::MoveSprite* sprite, int tool) {
    PictureKit::show(sprite, picturesOf(tool).stirring);
}

void MixingTool::showDone(wbSprite::MoveSprite* sprite, int tool) {
    if (isMixer(tool))
        stopSpin(sprite, tool);
    else
        PictureKit::show(sprite, picturesOf(tool).resting);
}

void MixingTool::startSpin(wbSprite::MoveSprite* sprite, int tool) {
    if (!sprite || !isMixer(tool)) return;
    engine::Node* spin = sprite->getChildByTag(kSpinTag);
    // An action found under the tag means the spin is already running, so a second touch does not
    // stack another one.
    if (!spin || spin->getActionByTag(kSpinActionTag)) return;
    engine::FrameAnimation* frames =
        engine::FrameAnimation::createWithFiles({picturesOf(tool).spin0, picturesOf(tool).spin1}, 0.1f);
    if (!frames) return;
    engine::Action* action = engine::RepeatForever::create(engine::FrameAnimate::create(frames));
    if (!action) return;
    action->setTag(kSpinActionTag);
    spin->runAction(action);
}

void MixingTool::stopSpin(wbSprite::MoveSprite* sprite, int tool) {
    if (!sprite || !isMixer(tool)) return;
    if (engine::Node* spin = sprite->getChildByTag(kSpinTag)) spin->stopActionByTag(kSpinActionTag);
}

// soundId is updated in place, so the caller can stop the newest sound itself when the finger
// lifts.
void MixingTool::stirSound(unsigned& soundId, int moves) {
    AudioUtil& audio = *AudioUtil::getInstance();
    if (moves == 1) soundId = audio.playEffect(kStirSound, false);
    if (moves % kMovesPerSound == 0) {
        audio.stopEffectBySoundId(soundId);
        soundId = audio.playEffect(kStirSound, false);
    }
    if (moves % kMovesPerStage == 0) audio.stopEffectBySoundId(soundId);
}
