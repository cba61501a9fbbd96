#pragma once
// The celebration balloons: a dimming layer on the running juice scene with
// twenty balloons rising forever from below the screen.

class Showballon {
  public:
    static void addballon();

    static constexpr int kBalloonCount = 20;
};
