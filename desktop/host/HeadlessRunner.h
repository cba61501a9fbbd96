#pragma once
// The headless run: the game's frames on a manual clock at the animation
// interval, as fast as they compute, with input given in design points
// between frames; shots written as PNGs and, at the end, a contact sheet.

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Script.h"
#include "engine/base/Vec2.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
class Image;
}

namespace desktop {

class GameSession;

class HeadlessRunner {
  public:
    static constexpr const char* kContactSheet = "contact-sheet.png";

    /// Progress lines go to `out`.
    HeadlessRunner(GameSession& session, std::string shotsDir, int frameWidth, int frameHeight,
                   std::ostream& out);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    /// Creates the shots folder; false with a message.
    bool prepare(std::string& error);

    // ---- moves (each ends with at least one frame) ------------------------------
    void step(int frames = 1);
    /// The frames of that many seconds, rounded up.
    void advance(double seconds);
    void tap(const engine::Vec2& point);
    /// Press at from (unless `press` is false: the finger is down there already), one
    /// move a frame along the line for `seconds`, release at to.
    void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds, bool press = true);
    /// The finger down at the point, then moved to another (each with a frame).
    void press(const engine::Vec2& point);
    void moveTo(const engine::Vec2& point);
    /// Press at the point, held for `seconds`, released there.
    void hold(const engine::Vec2& point, double seconds);
    /// One finger's press, move or lift (each one frame). A cancel happens
    /// where the finger last was.
    void fingerDown(int finger, const engine::Vec2& point);
    void fingerMove(int finger, const engine::Vec2& point);
    void fingerUp(int finger, const engine::Vec2& point);
    void fingerCancel(int finger);
    void back();
    /// The app leaves (the fingers down cancelled first, as the window does) or comes back.
    void background();
    void foreground();
    /// The accelerometer reads x for `seconds`, then comes back to rest.
    void tilt(double x, double seconds);
    /// Writes NAME.png of the current frame; false with a message.
    bool shot(const std::string& name, std::string& error);
    /// Off: shot() draws and keeps nothing and succeeds (a long run over the
    /// road many times). On by default.
    void setShotsTaken(bool on) { shotsTaken_ = on; }
    /// Called after each frame (the window shows it and keeps the 60 Hz
    /// schedule); none by default: the frames run as fast as they compute.
    void setAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }

    /// Plays the steps, one progress line each; 0 when all were done, else 1
    /// with the reason on `out`.
    int runScript(const std::vector<ScriptStep>& steps);
    /// Writes the contact sheet of every shot (none without shots); false with a message.
    bool writeContactSheet(std::string& error);

    bool gameEnded() const;
    const std::vector<std::string>& shotFiles() const { return shotFiles_; }
    std::ostream& out() { return out_; }

    /// The status runScript returns when the game quit during the script.
    static constexpr int kQuitStatus = 3;

  private:
    double frameSeconds() const;
    void finger(engine::EventDispatcher::TouchPhase phase, int finger, const engine::Vec2& point);

    GameSession& session_;
    std::string shotsDir_;
    int width_;
    int height_;
    std::ostream& out_;
    std::vector<std::string> shotFiles_;
    std::vector<engine::Image*> thumbnails_;  // owned
    std::map<int, engine::Vec2> fingers_;     // where each finger down last was
    bool shotsTaken_ = true;
    std::function<void()> afterFrame_;
};

}  // namespace desktop
