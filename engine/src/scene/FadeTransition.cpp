/*
 * Switches scenes behind a colour layer that fades in over half the duration and out over the
 * rest. onEnter hides the incoming scene and starts the sequence, which calls hideOutShowIn
 * between the two fades and finish after the second; onExit takes the layer away by its tag.
 */
#include "engine/scene/FadeTransition.h"

#include "engine/actions/CallBack.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ColorLayer.h"

namespace engine {

FadeTransition* FadeTransition::create(float duration, Scene* inScene, const Color3& color) {
    return createObject<FadeTransition>([&](FadeTransition* t) { return t->init(duration, inScene, color); });
}

FadeTransition* FadeTransition::create(float duration, Scene* inScene) {
    return create(duration, inScene, Color3::BLACK);
}

bool FadeTransition::init(float duration, Scene* inScene, const Color3& color) {
    if (!Transition::init(duration, inScene)) return false;
    _color = color;
    return true;
}

ColorLayer* FadeTransition::createFadeLayer() const {
    // Alpha starts at 0, so the outgoing scene still shows until FadeIn raises it.
    return ColorLayer::create(Color4(_color, 0));
}

void FadeTransition::onEnter() {
    Transition::onEnter();
    ColorLayer* layer = createFadeLayer();
    if (!layer) return;
    // Hidden until the swap, or it would show before the layer covers the screen.
    _inScene->setVisible(false);
    addChild(layer, 2, kFadeLayerTag);
    float half = _duration / 2;
    layer->runAction(Sequence::create(FadeIn::create(half), CallBack::create([this] { hideOutShowIn(); }),
                                      FadeOut::create(half), CallBack::create([this] { finish(); })));
}

void FadeTransition::onExit() {
    Transition::onExit();
    if (Node* layer = getChildByTag(kFadeLayerTag)) removeChild(layer);
}

}  // namespace engine
