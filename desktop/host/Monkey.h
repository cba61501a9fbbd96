#pragma once
// A seeded monkey: random input played on whatever screen runs. Taps (mostly on the centres of nodes that
// show), drags, two- and three-finger gestures whose fingers lift or are cancelled, a cancelled drag, back
// presses, tilts, a trip to the background, short and long waits.
//
// Every move is one line of the desktop host's script language ("background"
// and "foreground" besides), played on a pair of hands with the host's timing
// (a finger line is one event and one frame, a tap and a back press take two
// frames): the headless host's own (the road monkey, the --monkey option) or
// the test harness's (the monkey on each screen). Each line
// is printed as it is played, so a crash still shows what led to it; the
// same seed plays the same lines. Every finger is up and the app in the
// foreground between moves and at the end.

#include <random>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace desktop {

/// What plays the monkey's lines: one method a line of the script language.
class MonkeyHands {
  public:
    virtual ~MonkeyHands() = default;
    virtual void tap(const engine::Vec2& p) = 0;
    virtual void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) = 0;
    virtual void down(int finger, const engine::Vec2& p) = 0;
    virtual void move(int finger, const engine::Vec2& p) = 0;
    virtual void up(int finger, const engine::Vec2& p) = 0;
    virtual void cancel(int finger) = 0;
    virtual void back() = 0;
    virtual void tilt(double x, double seconds) = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    virtual void wait(double seconds) = 0;
    /// The game quit (its exit question).
    virtual bool ended() const = 0;
};

class Monkey {
  public:
    /// On those hands (kept by the caller).
    Monkey(MonkeyHands& hands, unsigned seed);

    /// Plays that many moves, or fewer when the game ends (its exit question).
    void play(int moves);
    /// The lines played so far, one a move part.
    const std::vector<std::string>& script() const { return script_; }
    std::string scriptText() const;

  private:
    engine::Vec2 somewhere();
    engine::Vec2 near(const engine::Vec2& p, float reach);
    double between(double lo, double hi);
    int chance(int outOf) { return std::uniform_int_distribution<int>(0, outOf - 1)(rng_); }

    void tap();
    void drag();
    void fingers(int count);
    void cancelledDrag();
    void back();
    void tilt();
    void away();
    void wait(double seconds);

    void down(int finger, const engine::Vec2& p);
    void move(int finger, const engine::Vec2& p);
    void up(int finger, const engine::Vec2& p);
    void cancel(int finger);
    void line(const std::string& text);

    MonkeyHands& hands_;
    std::mt19937 rng_;
    std::vector<std::string> script_;
};

}  // namespace desktop
