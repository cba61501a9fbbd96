/*
 * Holds one flag, initially off, that gates EventDispatcher's delivery of acceleration readings.
 */
#include "engine/events/Device.h"

namespace engine {
namespace {
bool accelerometerOn = false;
}

void Device::setAccelerometerEnabled(bool on) {
    accelerometerOn = on;
}
bool Device::isAccelerometerEnabled() {
    return accelerometerOn;
}

}  // namespace engine
