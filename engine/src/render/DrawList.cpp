/*
 * Records drawing calls as commands and replays them on a RenderTarget in the same order. Each
 * recording method appends one Command and leaves the fields its kind does not use at filler
 * values. executeOn() keeps the list, so it can be replayed. Nothing here checks that scissor and
 * clip calls are balanced; they are passed on as recorded.
 */
#include "engine/render/DrawList.h"

#include "engine/render/RenderTarget.h"

namespace engine {

void DrawList::quad(const Quad& q) {
    // The values are positional: kind, quad, rect, color, threshold, inverted. A change to the
    // order of Command's fields has to be carried into each method here.
    commands_.push_back({Kind::Quad, q, {}, {}, 1, false});
}
void DrawList::clear(const Color4& c) {
    commands_.push_back({Kind::Clear, {}, {}, c, 1, false});
}
void DrawList::pushScissor(const PixelRect& r) {
    commands_.push_back({Kind::PushScissor, {}, r, {}, 1, false});
}
void DrawList::popScissor() {
    commands_.push_back({Kind::PopScissor, {}, {}, {}, 1, false});
}
void DrawList::beginClip(float threshold, bool inverted) {
    // The only kind whose threshold and inverted flag are read on replay; the 1 and false stored
    // by the others have no effect.
    commands_.push_back({Kind::BeginClip, {}, {}, {}, threshold, inverted});
}
void DrawList::beginClipContent() {
    commands_.push_back({Kind::BeginClipContent, {}, {}, {}, 1, false});
}
void DrawList::endClip() {
    commands_.push_back({Kind::EndClip, {}, {}, {}, 1, false});
}

void DrawList::executeOn(RenderTarget& target) const {
    for (const Command& c : commands_) {
        // There is no default case, so a new Kind needs its own case here or its commands are
        // skipped silently.
        switch (c.kind) {
            case Kind::Quad:
                target.draw(c.quad);
                break;
            case Kind::Clear:
                target.clear(c.color);
                break;
            case Kind::PushScissor:
                target.pushScissor(c.rect);
                break;
            case Kind::PopScissor:
                target.popScissor();
                break;
            case Kind::BeginClip:
                target.beginClip(c.threshold, c.inverted);
                break;
            case Kind::BeginClipContent:
                target.beginClipContent();
                break;
            case Kind::EndClip:
                target.endClip();
                break;
        }
    }
}

}  // namespace engine
