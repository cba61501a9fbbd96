#pragma once
// The tool bar's adapter: one RepairTool per needed kind, kept by kind. While
// a tool is dragged it shows, once per drag, a bouncing arrow over every part
// the tool can still repair, and pauses and hides the screen's own prompts
// (running-scene children tagged 9875 and 5412) until the release.

#include <map>
#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "juice/RepairTypes.h"
#include "widgets/DragBtnAdapter.h"

namespace engine {
class Node;
}

class RepairTool;

class ToolAdapter : public DragBtnAdapter {
  public:
    static ToolAdapter* create(const std::vector<my_tool_type>& tools);
    ~ToolAdapter() override;

    /// The tool of entry i, with its kind's behaviour (null when not loadable).
    EventSprite* getItem(int i) override;
    /// The tool of that kind; null for tool_none or a kind not built yet.
    RepairTool* getToolByTag(my_tool_type type) const;

    void addArrows(RepairTool* tool);
    void pauseTag();
    void resumeTag();

    static constexpr const char* kArrowPicture = "arrows.png";
    static constexpr const char* kFlameParticle = "particle/brenner.plist";
    static constexpr int kFlameTag = 10;

  private:
    /// Arrows off and the prompts resumed; the tool's release callback.
    void released();
    void removeArrows();

    std::vector<std::string> m_movePaths;
    std::vector<my_tool_type> m_tools;
    bool m_arrowsShown = false;
    engine::Vector<engine::Node*> m_arrows;
    std::map<my_tool_type, RepairTool*> m_toolsByKind;  // each retained
};
