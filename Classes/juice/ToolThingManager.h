#pragma once
// Which tool mends which part kind, and the tool bar a list of broken kinds
// needs; with the pictures of each tool in the bar and while it is moved.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "juice/RepairTypes.h"

/// (part kind, tool) pairs; kinds not listed need no tool.
extern const std::array<std::pair<thing_type, my_tool_type>, 6> tool_thing_flows;
/// Bar picture of each tool, by my_tool_type 0 … 5.
extern const std::array<std::string, 6> filepaths;
/// Picture of each tool while it is moved, by my_tool_type 0 … 5.
extern const std::array<std::string, 6> moveFilePaths;

class ToolThingManager {
  public:
    /// The tool of the kind; tool_none when no tool mends it.
    static my_tool_type getToolType(thing_type type);
    /// The distinct tools of the kinds in order of first need, tool_none left out.
    static std::vector<my_tool_type> getToolIndex(const std::vector<thing_type>& types);
};
