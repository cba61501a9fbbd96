/*
 * Finds the tools for broken part kinds through one small table of pairs. getToolIndex asks
 * getToolType for each kind, so both agree on which kinds need no tool. The picture arrays stand
 * apart from that table and are indexed by tool.
 */
#include "juice/ToolThingManager.h"

#include <algorithm>

const std::array<std::pair<thing_type, my_tool_type>, 6> tool_thing_flows{{
    {part_tube, tool_glass_tube},
    {part_hammer, tool_hammer},
    {part_screw, tool_screwdriver},
    {part_weld, tool_welding_gun},
    {part_towel, tool_towel},
    {part_brush, tool_brush},
}};

// Not in the row order of tool_thing_flows: the brush picture is second here, its pair last there.
const std::array<std::string, 6> filepaths{
    "squeeze juice/repair/icon_tool/glass tube.png",  "squeeze juice/repair/icon_tool/icon_brush.png",
    "squeeze juice/repair/icon_tool/icon_hammer.png", "squeeze juice/repair/icon_tool/icon_screwdriver.png",
    "squeeze juice/repair/icon_tool/icon_towel.png",  "squeeze juice/repair/icon_tool/icon_welding gun.png",
};

const std::array<std::string, 6> moveFilePaths{
    "squeeze juice/repair/repair_glass tube1.png", "squeeze juice/repair/tool/tool_brush1.png",
    "squeeze juice/repair/tool/tool_hammer.png",   "squeeze juice/repair/tool/tool_screwdriver.png",
    "squeeze juice/repair/tool/tool_towel.png",    "squeeze juice/repair/tool/tool_welding gun.png",
};

my_tool_type ToolThingManager::getToolType(thing_type type) {
    for (const auto& [part, tool] : tool_thing_flows)
        if (part == type) return tool;
    return tool_none;
}

// Hammer, tube and hammer again give tool_hammer, tool_glass_tube; an empty list gives an empty
// bar.
std::vector<my_tool_type> ToolThingManager::getToolIndex(const std::vector<thing_type>& types) {
    std::vector<my_tool_type> tools;
    for (thing_type type : types) {
        my_tool_type tool = getToolType(type);
        if (tool != tool_none && std::find(tools.begin(), tools.end(), tool) == tools.end())
            tools.push_back(tool);
    }
    return tools;
}
