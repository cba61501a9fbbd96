/*
 * Plays each monkey gesture by feeding the harness input and stepping frames, so the game handles
 * one event before the next arrives. No gesture state is kept here, so a finger put down stays
 * down until a matching up or cancel.
 */
#include "HarnessHands.h"

#include <algorithm>
#include <cmath>

#include "engine/events/KeyCode.h"
#include "engine/testing/Harness.h"

using engine::Vec2;

void HarnessHands::tap(const Vec2& p) {
    h_.touchDown(0, p);
    h_.step();
    h_.touchUp(0, p);
    h_.step();
}

void HarnessHands::drag(const Vec2& from, const Vec2& to, double s) {
    h_.touchDown(0, from);
    // Without the tiny subtraction, a division giving 5.0000000001 would cost a sixth frame. At
    // least one frame keeps the divisor below from being zero.
    const int frames = std::max(1, int(std::ceil(s / h_.dt() - 1e-9)));
    for (int i = 1; i <= frames; ++i) {
        h_.step();
        h_.touchMove(0, from + (to - from) * (float(i) / float(frames)));
    }
    // The last move already reached the target, so the release follows in that same frame.
    h_.touchUp(0, to);
    h_.step();
}

void HarnessHands::down(int finger, const Vec2& p) {
    h_.touchDown(finger, p);
    h_.step();
}

void HarnessHands::move(int finger, const Vec2& p) {
    h_.touchMove(finger, p);
    h_.step();
}

void HarnessHands::up(int finger, const Vec2& p) {
    h_.touchUp(finger, p);
    h_.step();
}

void HarnessHands::cancel(int finger) {
    h_.touchCancel(finger);
    h_.step();
}

void HarnessHands::back() {
    h_.keyPress(engine::KeyCode::BACK);
    h_.step();
    h_.keyRelease(engine::KeyCode::BACK);
    h_.step();
}

void HarnessHands::tilt(double x, double s) {
    const int frames = int(std::ceil(s / h_.dt() - 1e-9));
    for (int i = 0; i < frames; ++i) {
        h_.accelerate(x);
        h_.step();
    }
    // Levels the device, so the tilt ends with the gesture.
    h_.accelerate(0);
    h_.step();
}

void HarnessHands::background() {
    h_.enterBackground();
}

void HarnessHands::foreground() {
    h_.enterForeground();
    h_.step();
}

void HarnessHands::wait(double s) {
    h_.advance(s);
}

bool HarnessHands::ended() const {
    return h_.directorEnded();
}
