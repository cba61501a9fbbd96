/*
 * Plays keyframe animations on a node tree, as an action run on the root. bind matches the tracks'
 * target ids to nodes, playRange sets the frame range, and step turns elapsed time into a frame,
 * writes the track values with applyFrame and then fires the callbacks. A callback may restart or
 * stop playback; those calls change generation_, and step gives up once it differs from the value
 * it began with. A list of live timelines lets the destroy hook drop nodes that die while bound.
 */
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "LayoutInfo.h"
#include "RefHold.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace engine::ui {
namespace {

// Every live timeline, so a destroyed node can be unbound from them.
std::vector<Timeline*>& liveTimelines() {
    static auto* all = new std::vector<Timeline*>;
    return *all;
}

double eased(TimelineData::Ease ease, double t) {
    switch (ease) {
        case TimelineData::Ease::LINEAR:
            return t;
        case TimelineData::Ease::STEP:
            // Between two keys t stays below 1, so STEP holds the left key's value until the next
            // key's frame.
            return t >= 1 ? 1 : 0;
        case TimelineData::Ease::QUAD_IN:
            return t * t;
        case TimelineData::Ease::QUAD_OUT:
            return t * (2 - t);
        case TimelineData::Ease::QUAD_IN_OUT:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

bool isHeld(TimelineData::Property p) {
    return p == TimelineData::Property::VISIBLE || p == TimelineData::Property::TEXTURE;
}

uint8_t toByte(float v) {
    // Rounds halves away from zero, then clamps: 162.5 becomes 163, -3 becomes 0 and 300 becomes
    // 255.
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0l, 255l));
}

void applyTexture(Node* node, const std::string& file) {
    if (auto* image = dynamic_cast<ImageView*>(node))
        image->loadTexture(file);
    else if (auto* button = dynamic_cast<Button*>(node))
        button->loadTextureNormal(file);
    else if (auto* sprite = dynamic_cast<Sprite*>(node))
        sprite->setTexture(file);
}

}  // namespace

Timeline* Timeline::create(std::shared_ptr<const TimelineData> data) {
    if (!data) return nullptr;
    return makeAction<Timeline>(std::move(data));
}

Timeline::Timeline(std::shared_ptr<const TimelineData> data) : data_(std::move(data)) {
    static bool hooked = false;
    if (!hooked) {
        Ref::addDestroyHook(&Timeline::onRefDestroyed);
        hooked = true;
    }
    liveTimelines().push_back(this);
}

Timeline::~Timeline() {
    std::erase(liveTimelines(), this);
}

void Timeline::onRefDestroyed(Ref* r) {
    for (Timeline* t : liveTimelines()) {
        // Losing the root ends playback, while losing another node drops just its own bindings.
        if (r == t->root_) {
            t->unbind();
        } else {
            std::erase_if(t->bindings_, [r](const Binding& b) { return b.node == r; });
        }
    }
}

Timeline* Timeline::clone() const {
    // The copy shares the constant data; bindings, range and callbacks are not carried over.
    return create(data_);
}

void Timeline::attach(Node* root) {
    if (!root) return;
    // An action runs on one target at a time, so it leaves the old root before the new one is
    // bound. On the same root it keeps running and is just bound again, which sets playback to
    // IDLE.
    if (isRunning() && target_ != root) ActionManager::instance().removeAction(this);
    bind(root);
    if (!isRunning()) root->runAction(this);
}

void Timeline::bind(Node* root) {
    unbind();
    root_ = root;
    root_->setWatchedByServices();
    std::unordered_map<std::string, Node*> byId;
    std::unordered_set<std::string> duplicates;
    std::vector<Node*> pending{root};
    while (!pending.empty()) {  // pre-order; the first node of an id wins
        Node* n = pending.back();
        pending.pop_back();
        std::string id = LayoutInfo::idOf(n);
        if (!id.empty() && !byId.emplace(id, n).second) duplicates.insert(id);
        const auto& kids = n->getChildren().raw();
        // Pushed last to first, so that the first child is popped next.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) pending.push_back(*it);
    }
    for (const TimelineData::Track& track : data_->tracks) {
        auto it = byId.find(track.target);
        if (it == byId.end()) continue;
        if (duplicates.count(track.target))
            warn("Timeline: duplicate id %s: the first node is animated", track.target.c_str());
        it->second->setWatchedByServices();
        // The track pointer stays valid because data_ keeps the track list alive and constant.
        bindings_.push_back({&track, it->second});
    }
}

void Timeline::unbind() {
    root_ = nullptr;
    bindings_.clear();
    state_ = State::IDLE;
    ++generation_;
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // A start on the root already bound must not bind again: that would put the state just set by
    // playRange back to IDLE.
    if (target != root_) bind(target);
}

void Timeline::stop() {
    Action::stop();
    state_ = State::IDLE;
    ++generation_;
}

bool Timeline::play(const std::string& name, bool loop) {
    auto it = data_->animations.find(name);
    if (it == data_->animations.end()) {
        warn("Timeline: play failed: %s", name.c_str());
        return false;
    }
    playRange(it->second.start, it->second.end, loop);
    return true;
}

void Timeline::playRange(int start, int end, bool loop) {
    ++generation_;
    start_ = start;
    end_ = end;
    loop_ = loop && start <= end;
    elapsed_ = 0;
    // One before start, so that events on the start frame fire in the first step. The 64-bit type
    // keeps the subtraction from overflowing at the lowest int.
    lastEventFrame_ = int64_t(start) - 1;
    endFired_ = false;
    current_ = start;
    state_ = State::PLAYING;
    applyFrame(start);
    if (root_ && !isRunning()) root_->runAction(this);  // stopped by a cleanup earlier
}

void Timeline::gotoFrameAndPause(int frame) {
    ++generation_;
    state_ = State::IDLE;
    current_ = frame;
    applyFrame(frame);
}

void Timeline::pause() {
    if (state_ == State::PLAYING) state_ = State::PAUSED;
}

void Timeline::resume() {
    if (state_ == State::PAUSED) state_ = State::PLAYING;
}

void Timeline::step(double dt) {
    if (state_ != State::PLAYING) return;
    RefHold hold(this);
    unsigned generation = generation_;
    if (start_ > end_) {  // a backward range rests on its start frame
        state_ = State::IDLE;
        fireLastFrame(generation);
        return;
    }
    elapsed_ += dt * speed_;
    const double span = double(end_) - double(start_);  // frames from start to end
    const double fps = data_->fps;
    for (;;) {
        // The small addend makes up for rounding, so elapsed time a hair short of a whole frame
        // counts as reaching it.
        double passed = std::floor(elapsed_ * fps + 1e-6);
        if (passed < span) {
            int frame = static_cast<int>(start_ + passed);
            applyFrame(frame);
            current_ = frame;
            fireEvents(frame, generation);
            return;
        }
        if (!endFired_) {
            applyFrame(end_);
            current_ = end_;
            if (!fireEvents(end_, generation)) return;
            endFired_ = true;
            // Set before the callback, so that a play call made inside it is not overwritten.
            if (!loop_) state_ = State::IDLE;
            if (!fireLastFrame(generation) || !loop_) return;
        }
        if (passed <= span) return;    // still on the end frame
        // The end frame also lasts a full frame, hence span + 1. With range 0 to 9 at 30 fps and
        // 0.5 s elapsed, 15 frames have passed: frame 9 is applied, 10 frames are taken off and
        // the loop goes on at frame 5.
        elapsed_ -= (span + 1) / fps;  // go on at start
        lastEventFrame_ = int64_t(start_) - 1;
        endFired_ = false;
    }
}

bool Timeline::fireEvents(int upTo, unsigned generation) {
    int64_t from = lastEventFrame_;
    // Moved on before the calls, and even without a callback, so one set later does not get events
    // of frames already passed.
    lastEventFrame_ = std::max<int64_t>(lastEventFrame_, upTo);
    if (!frameEventCallback_) return true;
    for (const TimelineData::FrameEvent& e : data_->events) {
        // Frames skipped by a long step are made up: with from at 9 and upTo at 12, the events of
        // 10, 11 and 12 fire.
        if (e.frame <= from || e.frame > upTo) continue;
        FrameEventCallback callback = frameEventCallback_;
        callback(e.name, root_);
        if (generation_ != generation) return false;
        if (!frameEventCallback_) return true;
    }
    return true;
}

bool Timeline::fireLastFrame(unsigned generation) {
    if (lastFrameCallback_) {
        std::function<void()> callback = lastFrameCallback_;
        callback();
    }
    return generation_ == generation;
}

void Timeline::applyFrame(int frame) {
    for (const Binding& b : bindings_) {
        const auto& keys = b.track->keys;
        if (keys.empty()) continue;
        // Keys must be sorted by frame. This finds the first key beyond the frame, so a key on the
        // frame itself counts as reached.
        auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                      [](int f, const TimelineData::Key& k) { return f < k.frame; });
        const TimelineData::Property p = b.track->property;
        if (isHeld(p)) {
            if (after == keys.begin()) continue;  // no key at or before the frame
            const TimelineData::Key& k = *(after - 1);
            if (p == TimelineData::Property::VISIBLE)
                b.node->setVisible(k.v[0] != 0);
            else
                applyTexture(b.node, k.text);
            continue;
        }
        float v[3];
        // Outside the keyed range the nearest end key's value is used as it is.
        if (after == keys.begin() || after == keys.end()) {
            const TimelineData::Key& k = after == keys.begin() ? keys.front() : keys.back();
            std::copy(k.v, k.v + 3, v);
        } else {
            const TimelineData::Key& a = *(after - 1);
            const TimelineData::Key& z = *after;
            // The left key's easing shapes the stretch. Keys of 0 at frame 0 and 100 at frame 10
            // give, at frame 5, 50 with LINEAR and 25 with QUAD_IN. The divisor is above 0, since
            // a.frame <= frame < z.frame.
            double t = eased(a.ease, (double(frame) - a.frame) / (double(z.frame) - a.frame));
            for (int i = 0; i < 3; ++i) v[i] = float(a.v[i] + (z.v[i] - a.v[i]) * t);
        }
        switch (p) {
            case TimelineData::Property::POSITION:
                b.node->setPosition(Vec2(v[0], v[1]));
                break;
            case TimelineData::Property::SCALE:
                b.node->setScale(v[0], v[1]);
                break;
            case TimelineData::Property::ROTATION:
                b.node->setRotation(v[0]);
                break;
            case TimelineData::Property::OPACITY:
                b.node->setOpacity(toByte(v[0]));
                break;
            case TimelineData::Property::COLOR:
                b.node->setColor(Color3(toByte(v[0]), toByte(v[1]), toByte(v[2])));
                break;
            default:
                break;
        }
    }
}

}  // namespace engine::ui
