/*
 * Holds a list of frames with one delay per frame and a loop count, and works out how long they
 * play. createWithFiles loads the frames and passes them to create, which does the checking;
 * setLoops applies the same loop rule.
 */
#include "engine/render/FrameAnimation.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {
bool validLoops(int loops) {
    return loops >= 1 || loops == FrameAnimation::kEndless;
}
}  // namespace

FrameAnimation* FrameAnimation::create(const Vector<SpriteFrame*>& frames, float delayPerFrame, int loops) {
    // Negating the comparison refuses a NaN delay along with zero and negative ones.
    if (frames.empty() || !(delayPerFrame > 0) || !validLoops(loops)) {
        warn("FrameAnimation: create failed: %zu frames, delay %g, loops %d", frames.size(), delayPerFrame,
             loops);
        return nullptr;
    }
    return createObject<FrameAnimation>([&](FrameAnimation* a) {
        a->frames_ = frames;
        a->delay_ = delayPerFrame;
        a->loops_ = loops;
        return true;
    });
}

FrameAnimation* FrameAnimation::createWithFiles(const std::vector<std::string>& files, float delayPerFrame,
                                                int loops) {
    Vector<SpriteFrame*> frames;
    for (const std::string& file : files) {
        SpriteFrame* frame = SpriteFrame::create(file);
        // One file that fails gives up the whole animation rather than leaving a gap in it.
        if (!frame) {
            warn("FrameAnimation: create failed: %s", file.c_str());
            return nullptr;
        }
        frames.pushBack(frame);
    }
    return create(frames, delayPerFrame, loops);
}

void FrameAnimation::setLoops(int loops) {
    // A refused count leaves the old one in force.
    if (validLoops(loops))
        loops_ = loops;
    else
        warn("FrameAnimation: setLoops failed: %d", loops);
}

double FrameAnimation::getDuration() const {
    if (loops_ == kEndless) return std::numeric_limits<double>::infinity();
    // For example, 4 frames of 0.5 s played 3 times last 6 s.
    return double(frames_.size()) * delay_ * loops_;
}

}  // namespace engine
