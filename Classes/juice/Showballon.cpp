/*
 * Adds a new event layer to the current scene and fills it with balloons that rise and sway
 * without end. Each balloon runs two independent endless actions, one for the climb and one for
 * the tilt. No handle is kept, so the balloons stay as long as the scene keeps the layer, and
 * another call adds another layer.
 */
#include "juice/Showballon.h"

#include <cstdio>

#include "app/BaseScene.h"
#include "app/EventLayer.h"
#include "app/GameControl.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace rnd = engine::platform;

void Showballon::addballon() {
    engine::Scene* scene = GameControl::getInstance()->getCurentScene();
    EventLayer* layer = EventLayer::create();
    if (!scene || !layer) return;
    scene->addChild(layer, 10);
    rnd::srand48(long(rnd::time()));
    engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    for (int i = 0; i < kBalloonCount; ++i) {
        char name[64];
        // The remainder picks one of nine pictures, 0 to 8. A balloon whose picture cannot be
        // loaded is skipped, so fewer than kBalloonCount may appear.
        std::snprintf(name, sizeof name, "level1 ballon/ballons%ld.png", rnd::lrand48() % 9);
        engine::Sprite* balloon = engine::Sprite::create(name);
        if (!balloon) continue;
        balloon->setRotation(10);
        const float x = float(rnd::lrand48() % long(visible.width));
        const engine::Vec2 start(x, origin.y - 100);
        balloon->setPosition(start);
        layer->addChild(balloon, 10);
        // The wait is drawn once per balloon and repeated before every climb. Its upper limit
        // grows with i: balloon 0 waits 0.1 s, balloon 19 anything from 0.1 to 15.3 s, which
        // spreads the balloons out. Place then puts the balloon back below the screen.
        balloon->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::Delay::create(float(rnd::uniform01() * 0.8 * i + 0.1)),
                                     engine::MoveTo::create(4.0f, engine::Vec2(x, visible.height + 100)),
                                     engine::Place::create(start))));
        // One half swing takes 0.3 to 0.8 s. The tilt goes from 10 to 20 degrees and back, so it
        // does not drift over the repeats.
        const float sway = float(rnd::uniform01() * 0.5 + 0.3);
        balloon->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::Delay::create(0.1f),
            engine::Repeat::create(engine::Sequence::create(engine::RotateBy::create(sway, 10),
                                                            engine::RotateBy::create(sway, -10)),
                                   20))));
    }
}
