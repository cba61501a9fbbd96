#pragma once
// Plays the timeline of a layout file on the tree built from it.
//
// attach(root) binds each track to the node of the root's subtree with the
// track's id (unbound tracks are ignored) and runs the timeline on the root
// as an action: it advances with the root's ticks while the root is running
// (paused off stage; cleanup stops the playing, a later play goes on).
// Attached, it is idle until played.
//
// Time: elapsed seconds (double) times speed; frame = start +
// floor(elapsed·fps + 1e-6).
//
// playRange(start, end, loop):
//   start <= end: frame start is applied at once; frames advance each tick;
//     on reaching end, frame end is applied and the last-frame callback fires;
//     looping continues at start (firing at every end), else playing stops.
//   start > end: frame start is applied at once; at the next tick the
//     last-frame callback fires once and playing stops; loop is ignored.
// Callbacks may play again, clear themselves or destroy the root and the
// owner of the timeline; the timeline keeps itself alive during the call.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/ui/TimelineData.h"

namespace engine::ui {

class Timeline : public Action {
  public:
    /// A new timeline over the data (autoreleased), not yet bound.
    static Timeline* create(std::shared_ptr<const TimelineData> data);
    explicit Timeline(std::shared_ptr<const TimelineData> data);
    ~Timeline() override;

    /// Binds the tracks to the root's subtree and runs on the root.
    void attach(Node* root);
    Node* getRoot() const { return root_; }

    /// Plays the named range; false (logged) for an unknown name.
    bool play(const std::string& name, bool loop);
    void playRange(int start, int end, bool loop);
    /// Applies frame f now and stops playing.
    void gotoFrameAndPause(int frame);
    void pause();
    void resume();
    /// Playing and driven by the root's ticks.
    bool isPlaying() const { return state_ == State::PLAYING && isRunning(); }
    int getCurrentFrame() const { return current_; }
    int getDuration() const { return data_->duration; }
    float getFps() const { return data_->fps; }
    bool hasAnimation(const std::string& name) const { return data_->animations.count(name) != 0; }
    /// Time scale (default 1; negative counts as 0).
    void setSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    float getSpeed() const { return speed_; }

    /// Stays set across later plays until cleared.
    void setLastFrameCallback(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    void clearLastFrameCallback() { lastFrameCallback_ = nullptr; }
    using FrameEventCallback = std::function<void(const std::string& eventName, Node* root)>;
    void setFrameEventCallback(FrameEventCallback callback) { frameEventCallback_ = std::move(callback); }
    void clearFrameEventCallback() { frameEventCallback_ = nullptr; }

    /// Applies frame f to the bound nodes (no callbacks, no state change).
    void applyFrame(int frame);

    // Action
    Timeline* clone() const override;
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    bool isDone() const override { return false; }

  private:
    enum class State { IDLE, PLAYING, PAUSED };
    struct Binding {
        const TimelineData::Track* track;
        Node* node;
    };

    void bind(Node* root);
    void unbind();
    // Each fires its callbacks; false when a callback changed the playing.
    bool fireEvents(int upTo, unsigned generation);
    bool fireLastFrame(unsigned generation);
    static void onRefDestroyed(Ref* r);

    std::shared_ptr<const TimelineData> data_;
    Node* root_ = nullptr;
    std::vector<Binding> bindings_;
    State state_ = State::IDLE;
    int start_ = 0, end_ = 0;
    bool loop_ = false;
    double elapsed_ = 0;
    int current_ = 0;
    int64_t lastEventFrame_ = 0;  // events up to this frame were reported in this pass
    bool endFired_ = false;
    float speed_ = 1;
    // Bumped by every play, goto and stop, so a step notices a callback's change.
    unsigned generation_ = 0;
    std::function<void()> lastFrameCallback_;
    FrameEventCallback frameEventCallback_;
};

}  // namespace engine::ui
