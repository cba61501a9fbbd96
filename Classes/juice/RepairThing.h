#pragma once
// A broken juicer part: a touch picture that knows its kind, its repair
// action, the sound looped while that action runs, the tool it is registered
// with and whom to tell when it is repaired. A part never decides on its own
// that it is repaired: its tool starts or pauses the action, a tap starts it
// (tap parts), and the action's last step calls rePairEnd().

#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "juice/RepairTypes.h"
#include "recipes/InputSwitch.h"
#include "widgets/EventSprite.h"

namespace engine {
class Action;
}

class RepairTool;

class RepairThing : public EventSprite {
  public:
    using EndCall = std::function<void(RepairThing* part)>;

    /// The picture through the texture cache; null when it cannot be loaded.
    static RepairThing* create(const std::string& path);
    ~RepairThing() override;

    /// Touch listener as EventSprite, then repair enable on (unless repaired).
    void onEnterTransitionDidFinish() override;
    /// EventSprite's handling, then out of the current tool's list.
    void onExitTransitionDidStart() override;
    /// Repaired: leaves its tool, stops the sound, tells the end callback.
    virtual void rePairEnd();

    void setMusicPath(const std::string& path) { m_musicPath = path; }
    const std::string& getMusicPath() const { return m_musicPath; }
    void setType(thing_type type) { m_type = type; }
    thing_type getType() const { return m_type; }
    /// Holds a reference to the action (the previous one released).
    void setRepairAction(engine::Action* action);
    engine::Action* getRepairAction() const { return m_repairAction; }

    /// Joins the tool's list (leaving the previous tool) and clears repair
    /// enable until the part enters the stage; null or the same tool ignored.
    void registTool(RepairTool* tool);
    void unRegistTool();
    RepairTool* getCurentTool() const { return m_curentTool; }
    /// The tool is going away: forget it without touching it.
    void forgetTool(RepairTool* tool) {
        if (m_curentTool == tool) m_curentTool = nullptr;
    }

    /// Ignored once the part is repaired.
    void setRepairEnable(bool enable);
    bool getRepairEnable() const { return m_repairEnable; }
    /// The repair rectangle with its origin in world coordinates.
    engine::Rect getRepairRect() const;
    void setIsEnd(bool end) { m_isEnd = end; }
    bool getIsEnd() const { return m_isEnd; }
    bool isRepairing() const { return m_repairing; }

    /// Runs (or resumes) the repair action and loops the sound; nothing when
    /// repaired, already repairing, without an action or not enabled.
    void repair();
    /// Pauses the action and stops the sound.
    void stopRepair();

    /// Event dispatch off while a tool and the part move together.
    void inputOff() { m_input.off(); }
    void inputOn() { m_input.on(); }

    /// Called by rePairEnd with the part; set by the repair screen.
    EndCall endCallback;

    RepairThing();

  protected:
    void stopSound();
    void playSound();

    engine::Action* m_repairAction = nullptr;
    RepairTool* m_curentTool = nullptr;  // not owned
    engine::Rect m_repairRect;
    bool m_repairEnable = true;
    std::string m_musicPath;
    unsigned m_soundId = static_cast<unsigned>(-1);
    bool m_isEnd = false;
    bool m_repairing = false;
    bool m_actionStarted = false;
    thing_type m_type = part_hammer;
    InputSwitch m_input;
};
