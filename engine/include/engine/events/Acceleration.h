#pragma once
// One accelerometer reading: x, y, z in g (landscape, as the device delivers
// them) and the time of the reading in seconds.

namespace engine {

struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

}  // namespace engine
