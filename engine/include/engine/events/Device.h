#pragma once
// Device switches. The accelerometer starts off; readings reach the
// acceleration listeners only while it is on.

namespace engine {

class Device {
  public:
    static void setAccelerometerEnabled(bool on);
    static bool isAccelerometerEnabled();
};

}  // namespace engine
