/*
 * Sets a particle system to remove itself when finished, and gives an endless one a delayed stop.
 */
#include "widgets/BoundedParticles.h"

#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/render/ParticleSystem.h"

void BoundedParticles::bound(engine::ParticleSystem* system, float maxSeconds) {
    if (!system) return;
    system->setAutoRemoveOnFinish(true);
    // A negative duration never runs out, so without the stop the automatic removal would not
    // come.
    if (system->getDuration() < 0)
        system->runAction(engine::Sequence::create(
            engine::Delay::create(maxSeconds), engine::CallBack::create([system] { system->stopSystem(); })));
}
