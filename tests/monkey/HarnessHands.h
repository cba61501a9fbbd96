#pragma once
// The monkey's hands on the test harness, with the desktop host's timing: a
// finger line is one event and one frame, a tap and a back press take two.

#include "Monkey.h"

namespace engine {
class Harness;
}

class HarnessHands : public desktop::MonkeyHands {
  public:
    explicit HarnessHands(engine::Harness& h) : h_(h) {}
    void tap(const engine::Vec2& p) override;
    void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) override;
    void down(int finger, const engine::Vec2& p) override;
    void move(int finger, const engine::Vec2& p) override;
    void up(int finger, const engine::Vec2& p) override;
    void cancel(int finger) override;
    void back() override;
    void tilt(double x, double seconds) override;
    void background() override;
    void foreground() override;
    void wait(double seconds) override;
    bool ended() const override;

  private:
    engine::Harness& h_;
};
