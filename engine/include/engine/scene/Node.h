#pragma once
// The scene-graph node: a transform, a place in the tree sorted by
// (local z, arrival), the lifecycle hooks, and the doors to the scheduler,
// the action manager and the event dispatcher.
//
// Coordinates are design points, y up; rotation is in degrees, clockwise on
// screen. The transform to the parent is
//   T(pos + (ignoreAnchor ? anchorPts : 0)) · R(-rotation) · S(scaleX, scaleY) · T(-anchorPts)
// with anchorPts = anchor × contentSize.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"

namespace engine {

class Action;
class Component;
class Renderer;
class Scene;
class Touch;

class Node : public Ref {
  public:
    ENGINE_CREATE_FUNC(Node)
    Node();
    ~Node() override;

    /// Base init: keeps children and properties a constructor set.
    virtual bool init() { return true; }

    // ---- properties -------------------------------------------------------
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    void setScale(float s) {
        setScaleX(s);
        setScaleY(s);
    }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// scaleX (the engine's convention when both differ).
    float getScale() const { return scaleX_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    /// Opacity 0-255 and colour multiply; no cascade to children unless enabled.
    virtual void setOpacity(uint8_t o);
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3& c);
    const Color3& getColor() const { return color_; }
    /// A cascading node multiplies its displayed opacity (colour) into its children's.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    /// Opacity and colour after the cascade from ancestors that enable it.
    uint8_t getDisplayedOpacity() const;
    Color3 getDisplayedColor() const;

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    /// Sets z and refreshes arrival (even when z is unchanged), so this node
    /// moves above its equal-z siblings.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    uint64_t getArrival() const { return arrival_; }

    /// Retained user object; raw user data.
    void setUserObject(Ref* obj) { assignRetained(userObject_, obj); }
    Ref* getUserObject() const { return userObject_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    bool isRunning() const { return running_; }
    bool isTransitionFinished() const { return transitionFinished_; }

    // ---- tree -------------------------------------------------------------
    /// A child that already has a parent is refused with a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    virtual void addChild(Node* child, int z, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    /// Same as setLocalZOrder on the child.
    void reorderChild(Node* child, int z);

    /// Children sorted by (local z, arrival), always.
    const Vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    /// Pre-order search over the descendants in child order; this node excluded.
    Node* findDescendantByName(const std::string& name) const;
    Node* getParent() const { return parent_; }
    /// The scene at the root of this node's tree, or null.
    virtual Scene* getScene() const;

    // ---- transforms -------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(const Vec2& p) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    /// Variants measured from the anchor point instead of the lower-left corner.
    Vec2 convertToWorldSpaceAR(const Vec2& p) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    /// Axis-aligned box in parent space of the transformed (0, 0, w, h).
    Rect getBoundingBox() const;

    // ---- lifecycle (overrides call the base) -------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the subtree's actions and timers; event listeners stay.
    virtual void cleanup();

    // ---- components --------------------------------------------------------
    bool addComponent(Component* c);
    Component* getComponent(const std::string& name) const;
    bool removeComponent(const std::string& name);
    bool removeComponent(Component* c);
    void removeAllComponents();
    const Vector<Component*>& getComponents() const { return components_; }

    // ---- actions -----------------------------------------------------------
    /// Starts at the next action update; returns the action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- timers ------------------------------------------------------------
    using TimerCallback = std::function<void(float)>;
    /// Per-frame update(dt) at the given priority (lower runs first).
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    /// repeat = extra firings after the first (kRepeatForever for endless).
    void schedule(const TimerCallback& cb, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(const TimerCallback& cb, const std::string& key, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    static constexpr unsigned kRepeatForever = 0xfffffffeu;

    /// Explicit pause of this node's actions, timers and listeners (independent
    /// of the off-stage pause that onExit sets).
    void pause();
    void resume();

    // ---- drawing (the renderer calls these) ---------------------------------
    /// Visits children with z < 0, draws this node, then children with z >= 0,
    /// when visible.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    /// Draws this node alone; nodes without content draw nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

  protected:
    /// Called inside addChild/removeChild before the lifecycle hooks run.
    void setParent(Node* parent) { parent_ = parent; }
    void insertChild(Node* child, int z);
    /// Exit hooks (when running), cleanup if asked, then out of the list.
    void detachChild(Node* child, bool cleanup);
    void sortChildren();
    /// The exit hooks of a child, each delivered once per stay on stage.
    static void startExitOf(Node* child);
    static void exitOf(Node* child);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3 color_ = Color3::WHITE;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    int tag_ = -1;
    std::string name_;
    int localZ_ = 0;
    uint64_t arrival_ = 0;
    Ref* userObject_ = nullptr;
    void* userData_ = nullptr;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool detaching_ = false;  // its removal is under way: a nested removal from a hook waits for it
    // Set when its parent or its removal delivers the exit hook, before the
    // hook runs, so a node that removes itself inside that hook is not told
    // twice; cleared when it enters again.
    bool exitStarted_ = false;
    bool exited_ = false;

    Node* parent_ = nullptr;
    Vector<Node*> children_;
    Vector<Component*> components_;
};

}  // namespace engine
