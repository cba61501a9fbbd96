#pragma once
// Measures how much of the watched nodes has been eaten. Every 2.0 s while its
// owner is in the running scene (and it is enabled) it draws the watched
// nodes into a window-sized picture and counts the food pixels (alpha above
// 10, not pure black). The picture is drawn into one target the checker
// keeps (made again only when the visible size changes). The first count after creation or reset is the
// baseline; each later one reports 1 - count / baseline to percentCall
// (negative when more shows than at the baseline).

#include <functional>

#include "engine/base/RefVector.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class RenderTarget;
class RenderTexture;
class Scheduler;
}  // namespace engine

class CheckEatPercent : public engine::Component {
  public:
    static CheckEatPercent* create();

    static constexpr float kInterval = 2.0f;
    static constexpr const char* kName = "CheckEatPercent";

    CheckEatPercent();
    ~CheckEatPercent() override;

    bool init() override { return true; }
    void onEnter() override;
    void onExit() override;
    void setEnabled(bool on) override;
    /// One measurement (the periodic check).
    virtual void checkSchedle(float dt);

    /// Appends a node to watch; null is ignored.
    void addCheckNode(engine::Node* node);
    /// The next measurement takes a new baseline and reports nothing.
    void reset();
    /// Pixels of an RGBA image with alpha above 10 whose colour is not all 0.
    static int calcute(const engine::Image* image);
    /// The same count over a target's premultiplied pixels (premultiplying
    /// keeps alpha and keeps a colour zero exactly when it was).
    static int calcute(const engine::RenderTarget& target);

    bool isChecking() const;
    int getBaseCount() const { return m_baseCount; }
    int getCurCount() const { return m_curCount; }

    std::function<void(float eaten)> percentCall;

  protected:
    void startCheck();
    void stopCheck();

    engine::Vector<engine::Node*> m_checkNodes;
    engine::Scheduler* m_scheduler = nullptr;
    int m_baseCount = 0;
    int m_curCount = 0;
    engine::RenderTexture* m_target = nullptr;  // retained
};
