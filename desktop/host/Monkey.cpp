/*
 * Turns draws from a seeded random generator into script lines and plays them on a MonkeyHands.
 * play() picks a move, the move draws its points and times, and line() records and prints the text
 * before the matching hands_ call runs. Points and times are rounded first, so the text and the
 * call carry the same values. All draws come from the one rng_, so adding, removing or reordering
 * a draw changes what follows it for a given seed.
 */
#include "Monkey.h"

#include <cmath>
#include <cstdio>

#include "NodeFinder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace desktop {

using engine::Vec2;

namespace {

// Whole design points, so a printed line plays the same point again.
Vec2 whole(const Vec2& p) {
    return {std::round(p.x), std::round(p.y)};
}

// %g keeps six significant digits, enough for whole coordinates up to 999999: 412 prints as "412"
// and reads back as 412.
std::string point(const Vec2& p) {
    char text[64];
    std::snprintf(text, sizeof text, "%g %g", p.x, p.y);
    return text;
}

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", s);
    return text;
}

}  // namespace

Monkey::Monkey(MonkeyHands& hands, unsigned seed) : hands_(hands), rng_(seed) {}

std::string Monkey::scriptText() const {
    std::string text;
    for (const std::string& l : script_) text += l + "\n";
    return text;
}

// The stored text has no "monkey: " prefix, so script() can be parsed again; the flush gets the
// printed line out before the hands act on it.
void Monkey::line(const std::string& text) {
    script_.push_back(text);
    std::printf("monkey: %s\n", text.c_str());
    std::fflush(stdout);
}

double Monkey::between(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng_);
}

// Mostly the centre of a node that shows (where the buttons and pictures
// are), else anywhere on the screen.
Vec2 Monkey::somewhere() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    const Vec2 origin = engine::Director::instance().getVisibleOrigin();
    const engine::Rect screen(origin, size);
    if (chance(10) < 7) {
        // Nodes with an empty content box or a centre off the screen are dropped; with none left,
        // the random point below is used.
        std::vector<engine::Node*> nodes = visibleNodes([&](engine::Node* n) {
            const engine::Size& s = n->getContentSize();
            return s.width > 0 && s.height > 0 && screen.containsPoint(centreOf(n));
        });
        if (!nodes.empty()) {
            // The distribution includes both ends, so the last index is size() - 1; on an empty
            // list that would wrap round, hence the check above.
            const size_t i = std::uniform_int_distribution<size_t>(0, nodes.size() - 1)(rng_);
            return whole(centreOf(nodes[i]));
        }
    }
    return whole(origin + Vec2(float(between(0, size.width)), float(between(0, size.height))));
}

Vec2 Monkey::near(const Vec2& p, float reach) {
    return whole(p + Vec2(float(between(-reach, reach)), float(between(-reach, reach))));
}

void Monkey::play(int moves) {
    for (int i = 0; i < moves && !hands_.ended(); ++i) {
        // pick is 0 to 99 and the limits add up: below 34 is a tap and 34 to 47 a drag, so a drag
        // has 14 chances in 100; a pick of 60 gives fingers(3).
        const int pick = chance(100);
        if (pick < 34)
            tap();
        else if (pick < 48)
            drag();
        else if (pick < 58)
            fingers(2);
        else if (pick < 63)
            fingers(3);
        else if (pick < 70)
            cancelledDrag();
        else if (pick < 78)
            back();
        else if (pick < 83)
            tilt();
        else if (pick < 87)
            away();
        else if (pick < 97)
            wait(between(0.05, 1));
        else
            wait(between(3, 6));
    }
    // Starts with '#', which parseScript drops as a comment, so the recorded script still parses.
    if (hands_.ended()) line("# the game quit");
}

// ---- moves -----------------------------------------------------------------------

void Monkey::tap() {
    const Vec2 p = somewhere();
    line("tap " + point(p));
    hands_.tap(p);
}

void Monkey::drag() {
    const Vec2 from = somewhere();
    const Vec2 to = chance(2) ? somewhere() : near(from, 200);
    const double s = std::round(between(0.05, 1) * 100) / 100;
    line("drag " + point(from) + " " + point(to) + " " + seconds(s));
    hands_.drag(from, to, s);
}

void Monkey::fingers(int count) {
    std::vector<Vec2> at;
    for (int f = 0; f < count; ++f) {
        at.push_back(f == 0 ? somewhere() : near(at[0], 250));
        down(f, at.back());
    }
    const int moves = 1 + chance(6);
    for (int m = 0; m < moves; ++m)
        for (int f = 0; f < count; ++f) move(f, at[size_t(f)] = near(at[size_t(f)], 40));
    // Lifted or cancelled, the first finger not always first.
    const int first = chance(count);
    // Goes once round the fingers from a random start, so each is ended exactly once: with count 3
    // and first 2 the order is 2, 0, 1.
    for (int k = 0; k < count; ++k) {
        const int f = (first + k) % count;
        if (chance(4) == 0)
            cancel(f);
        else
            up(f, at[size_t(f)]);
    }
}

void Monkey::cancelledDrag() {
    Vec2 p = somewhere();
    down(0, p);
    for (int m = 0, n = 1 + chance(8); m < n; ++m) move(0, p = near(p, 30));
    cancel(0);
}

void Monkey::back() {
    line("back");
    hands_.back();
}

void Monkey::tilt() {
    const double x = std::round(between(-1, 1) * 10) / 10;
    const double s = std::round(between(0.1, 1.5) * 10) / 10;
    line("tilt " + seconds(x) + " " + seconds(s));
    hands_.tilt(x, s);
}

void Monkey::away() {
    line("background");
    hands_.background();
    wait(std::round(between(0.1, 2) * 10) / 10);
    line("foreground");
    hands_.foreground();
}

void Monkey::wait(double s) {
    // Rounded here because play() passes raw draws: 0.3719 is printed and played as 0.37.
    s = std::round(s * 100) / 100;
    line("wait " + seconds(s));
    hands_.wait(s);
}

// ---- fingers ---------------------------------------------------------------------

void Monkey::down(int finger, const Vec2& p) {
    line("down " + std::to_string(finger) + " " + point(p));
    hands_.down(finger, p);
}

void Monkey::move(int finger, const Vec2& p) {
    line("move " + std::to_string(finger) + " " + point(p));
    hands_.move(finger, p);
}

void Monkey::up(int finger, const Vec2& p) {
    line("up " + std::to_string(finger) + " " + point(p));
    hands_.up(finger, p);
}

void Monkey::cancel(int finger) {
    line("cancel " + std::to_string(finger));
    hands_.cancel(finger);
}

}  // namespace desktop
