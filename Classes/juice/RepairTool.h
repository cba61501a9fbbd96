#pragma once
// A repair tool of the tool bar: a draggable picture that either repairs the
// first suitable part its target point is released over (drop tools) or
// repairs the parts its target point is rubbed over (rub tools). It never
// decides that a part is repaired: the part's own action does, and sends the
// tool back with stopRepairAction(). A tool whose parts are all repaired
// ends disabled with a check mark.

#include <functional>
#include <string>

#include "engine/base/RefVector.h"
#include "juice/RepairTypes.h"
#include "widgets/MyMoveSprite.h"

namespace engine {
class Action;
}

class RepairThing;

class RepairTool : public MyMoveSpace::MoveSprite {
  public:
    using ToolCall = std::function<void(RepairTool* tool, int tag, engine::Touch* touch)>;

    /// The picture through the texture cache; null when it cannot be loaded.
    static RepairTool* create(const std::string& path);
    ~RepairTool() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    /// A rub ends as on a lift; any other tool flies back without repairing.
    void onTouchCancle(engine::Touch* touch, engine::Event* event) override;
    /// Normal picture again; finished (disabled, check mark) without parts.
    void backEnd() override;
    /// Every reported move: moving picture, rubbing, then the move callback.
    virtual void toolMoveFun(EventSprite* sprite, int tag, engine::Touch* touch);

    void setMoving(const std::string& path) { m_movingPath = path; }
    /// Holds a reference to the action (the previous one released).
    void setRepairAction(engine::Action* action);
    void setToolType(tool_type type) { m_toolType = type; }
    tool_type getToolType() const { return m_toolType; }
    /// Shows the picture when it is not empty and not the current one.
    void setTexWithStr(const std::string& path);
    const std::string& getCurrentPicture() const { return m_currentPath; }

    /// Touch off, then the tool's own repair action.
    void runRepairAction();
    /// Own action stopped, flies back to the bar, touch on again.
    void stopRepairAction();

    /// The parts' own registration (RepairThing::registTool and its undoing).
    void addPart(RepairThing* part);
    void removePart(RepairThing* part);
    const engine::Vector<RepairThing*>& getParts() const { return m_parts; }

    static constexpr const char* kDoneMark = "choose/btn_choose@2x.png";

    ToolCall moveCallback;
    ToolCall endCallback;

    RepairTool();

  protected:
    std::string m_normalPath;
    std::string m_movingPath;
    std::string m_touchPath;
    std::string m_currentPath;
    engine::Action* m_repairAction = nullptr;
    tool_type m_toolType = drop_tool;
    engine::Vector<RepairThing*> m_parts;
};
