/*
 * Plays a session in simulated frames instead of real time. Gestures are events delivered between
 * frames, with steps in between so that the game can react to them. shot saves the current picture
 * at once and keeps a thumbnail, and writeContactSheet later lays the thumbnails out. runScript
 * maps script steps onto these same methods and stops at the first failure or quit. prepare has to
 * come before the first shot, because it makes the folder.
 */
#include "HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "ContactSheet.h"
#include "GameSession.h"
#include "engine/events/KeyCode.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {
namespace {

constexpr int kThumbnailWidth = 320;
constexpr int kSheetColumns = 4;

using Phase = engine::EventDispatcher::TouchPhase;

EngineEvent backKey(EngineEvent::Kind kind) {
    return EngineEvent::key(kind, engine::KeyCode::BACK);
}

EngineEvent tiltTo(double x) {
    return EngineEvent::tiltTo({float(x), 0});
}

}  // namespace

HeadlessRunner::HeadlessRunner(GameSession& session, std::string shotsDir, int frameWidth, int frameHeight,
                               std::ostream& out)
    : session_(session),
      shotsDir_(std::move(shotsDir)),
      width_(frameWidth),
      height_(frameHeight),
      out_(out) {}

HeadlessRunner::~HeadlessRunner() {
    // The runner owns one reference to each thumbnail, taken over from makeThumbnail in shot.
    for (engine::Image* image : thumbnails_) image->release();
}

bool HeadlessRunner::prepare(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(shotsDir_, ec);
    if (ec || !std::filesystem::is_directory(shotsDir_)) {
        error = "cannot make the shots folder " + shotsDir_ + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    // An absolute path keeps later shots in the same folder even if the working directory changes.
    shotsDir_ = std::filesystem::absolute(shotsDir_).lexically_normal().string();
    return true;
}

// The animation interval is a float; a whole rate (1/60) is taken exactly so
// that whole seconds come out as whole frames.
double HeadlessRunner::frameSeconds() const {
    const double interval = engine::Director::instance().getAnimationInterval();
    if (interval <= 0) return 1.0 / 60;
    const double rate = std::round(1.0 / interval);
    // A float 1/60 inverts to just about 60 and is replaced by the exact 1.0 / 60. An interval of
    // 0.03 inverts to 33.33, too far from 33, and is kept as it is.
    return std::fabs(1.0 / interval - rate) < 1e-3 ? 1.0 / rate : interval;
}

void HeadlessRunner::step(int frames) {
    // The loop stops early once the game has ended, so callers may get fewer frames than they
    // asked for.
    for (int i = 0; i < frames && !session_.ended(); ++i) {
        session_.frame(float(frameSeconds()));
        if (afterFrame_) afterFrame_();
    }
}

void HeadlessRunner::advance(double seconds) {
    // Part of a frame counts as a whole one: at 60 frames a second, 0.5 s is 30 frames and 0.51 s
    // is 31. Taking off 1e-9 keeps rounding noise just above 30 from adding a frame.
    step(int(std::ceil(seconds / frameSeconds() - 1e-9)));
}

void HeadlessRunner::tap(const engine::Vec2& point) {
    session_.deliver(EngineEvent::touch(Phase::Began, point));
    step();
    session_.deliver(EngineEvent::touch(Phase::Ended, point));
    step();
}

void HeadlessRunner::press(const engine::Vec2& point) {
    fingerDown(0, point);
}

void HeadlessRunner::moveTo(const engine::Vec2& point) {
    fingerMove(0, point);
}

// With `press` false no Began is sent, for a touch that is already down.
void HeadlessRunner::drag(const engine::Vec2& from, const engine::Vec2& to, double seconds, bool press) {
    if (press) session_.deliver(EngineEvent::touch(Phase::Began, from));
    // At least one frame, so that a drag of 0 seconds still sends a Moved.
    const int frames = std::max(1, int(std::ceil(seconds / frameSeconds() - 1e-9)));
    for (int i = 1; i <= frames; ++i) {
        step();
        // Four frames give moves at 25, 50, 75 and 100 percent of the way. The step comes first,
        // so the press gets a frame of its own, and the last move is followed by Ended without a
        // frame between them.
        session_.deliver(EngineEvent::touch(Phase::Moved, from + (to - from) * (float(i) / float(frames))));
    }
    session_.deliver(EngineEvent::touch(Phase::Ended, to));
    step();
}

void HeadlessRunner::finger(Phase phase, int finger, const engine::Vec2& point) {
    // Must come before the map is changed: fingerCancel may pass a reference to the very entry
    // that is erased below.
    session_.deliver(EngineEvent::touch(phase, point, finger));
    if (phase == Phase::Began || phase == Phase::Moved)
        fingers_[finger] = point;
    else
        fingers_.erase(finger);
    step();
}

void HeadlessRunner::fingerDown(int id, const engine::Vec2& point) {
    finger(Phase::Began, id, point);
}
void HeadlessRunner::fingerMove(int id, const engine::Vec2& point) {
    finger(Phase::Moved, id, point);
}
void HeadlessRunner::fingerUp(int id, const engine::Vec2& point) {
    finger(Phase::Ended, id, point);
}
void HeadlessRunner::fingerCancel(int id) {
    auto it = fingers_.find(id);
    // A finger that is not down is still cancelled, at the zero point.
    finger(Phase::Cancelled, id, it == fingers_.end() ? engine::Vec2::ZERO : it->second);
}

void HeadlessRunner::hold(const engine::Vec2& point, double seconds) {
    session_.deliver(EngineEvent::touch(Phase::Began, point));
    advance(seconds);
    session_.deliver(EngineEvent::touch(Phase::Ended, point));
    step();
}

void HeadlessRunner::background() {
    while (!fingers_.empty()) {
        // Copied out of the map, since the entry is erased while `id` and `at` are in use. Only
        // touches made through finger() are found here; tap, drag and hold send their own Ended.
        const auto [id, at] = *fingers_.begin();
        session_.deliver(EngineEvent::touch(Phase::Cancelled, at, id));
        fingers_.erase(id);
    }
    session_.deliver(EngineEvent::of(EngineEvent::Kind::Background));
    step();
}

void HeadlessRunner::foreground() {
    session_.deliver(EngineEvent::of(EngineEvent::Kind::Foreground));
    step();
}

void HeadlessRunner::back() {
    session_.deliver(backKey(EngineEvent::Kind::KeyPressed));
    step();
    session_.deliver(backKey(EngineEvent::Kind::KeyReleased));
    step();
}

void HeadlessRunner::tilt(double x, double seconds) {
    session_.deliver(tiltTo(x));
    advance(seconds);
    // Without the zero tilt the session would go on sending the old reading; the step after it
    // delivers the single rest reading.
    session_.deliver(tiltTo(0));
    step();
}

bool HeadlessRunner::shot(const std::string& name, std::string& error) {
    if (!isShotName(name)) {
        error = "bad shot name \"" + name + "\"";
        return false;
    }
    // With shots turned off a bad name still fails, but a good one succeeds without drawing or
    // writing anything.
    if (!shotsTaken_) return true;
    engine::Image* frame =
        engine::FrameRenderer::capture(engine::Director::instance().getRunningScene(), width_, height_);
    if (!frame) {
        error = "the frame could not be drawn";
        return false;
    }
    const std::string path = shotsDir_ + "/" + name + ".png";
    const bool saved = frame->save(path);
    if (saved) {
        shotFiles_.push_back(path);
        if (engine::Image* thumbnail = makeThumbnail(*frame, kThumbnailWidth))
            thumbnails_.push_back(thumbnail);
    } else {
        error = "cannot write " + path;
    }
    // Reached whether or not the save worked, so the captured frame is given back on both paths;
    // the thumbnail is a separate reference.
    frame->release();
    return saved;
}

bool HeadlessRunner::gameEnded() const {
    return session_.ended();
}

int HeadlessRunner::runScript(const std::vector<ScriptStep>& steps) {
    const size_t total = steps.size();
    for (size_t i = 0; i < total; ++i) {
        const ScriptStep& s = steps[i];
        // Printed once the step is over, so that lines the game prints meanwhile do not split it.
        const std::string line = "step " + std::to_string(i + 1) + "/" + std::to_string(total) + " (line " +
                                 std::to_string(s.line) + "): " + s.text;
        // Checked before each step, so a game that ends during the last step does not fail the
        // script, while any step after the end does.
        if (gameEnded()) {
            out_ << line << ": failed: the game has ended\n";
            return 1;
        }
        std::string error;
        bool done = true;
        switch (s.kind) {
            case ScriptStep::Kind::Tap:
                tap(s.from);
                break;
            case ScriptStep::Kind::Drag:
                drag(s.from, s.to, s.seconds);
                break;
            case ScriptStep::Kind::Wait:
                advance(s.seconds);
                break;
            case ScriptStep::Kind::Back:
                back();
                break;
            case ScriptStep::Kind::Tilt:
                tilt(s.tiltX, s.seconds);
                break;
            case ScriptStep::Kind::Shot:
                done = shot(s.name, error);
                break;
            case ScriptStep::Kind::Down:
                fingerDown(s.finger, s.from);
                break;
            case ScriptStep::Kind::Move:
                fingerMove(s.finger, s.from);
                break;
            case ScriptStep::Kind::Up:
                fingerUp(s.finger, s.from);
                break;
            case ScriptStep::Kind::Cancel:
                fingerCancel(s.finger);
                break;
            case ScriptStep::Kind::Background:
                background();
                break;
            case ScriptStep::Kind::Foreground:
                foreground();
                break;
        }
        if (!done) {
            out_ << line << ": failed: " << error << "\n";
            return 1;
        }
        // Looked at only after the step succeeded: a shot that fails returns 1 even if a quit was
        // requested.
        if (session_.quitRequested()) {
            out_ << line << ": the game quit through its exit question; the script stops here\n";
            return kQuitStatus;
        }
        out_ << line << ": ok\n";
    }
    return 0;
}

bool HeadlessRunner::writeContactSheet(std::string& error) {
    // A run without thumbnails succeeds and writes no sheet.
    if (thumbnails_.empty()) return true;
    const std::vector<const engine::Image*> images(thumbnails_.begin(), thumbnails_.end());
    engine::Image* sheet = makeContactSheet(images, kSheetColumns);
    const std::string path = shotsDir_ + "/" + kContactSheet;
    // A sheet that could not be made, for instance because it is too large, is reported in the
    // same way as one that could not be saved.
    const bool saved = sheet && sheet->save(path);
    if (sheet) sheet->release();
    if (!saved) error = "cannot write the contact sheet " + path;
    return saved;
}

}  // namespace desktop
