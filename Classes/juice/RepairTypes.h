#pragma once
// The kinds of the juicer repair: the broken parts, the tools that mend them
// and how a tool works. The numbers are those of the parts catalogue and the
// fruit catalogue.

/// Kind of a broken juicer part.
enum thing_type {
    part_hammer = 0,
    part_screw = 1,
    part_wire = 2,
    part_weld = 3,
    part_towel = 4,
    part_brush = 5,
    part_tube = 6,
    part_tap = 7,
};

/// Kind of a repair tool; also the tool's node tag in the tool bar.
enum my_tool_type {
    tool_glass_tube = 0,
    tool_brush = 1,
    tool_hammer = 2,
    tool_screwdriver = 3,
    tool_towel = 4,
    tool_welding_gun = 5,
    tool_none = 6,
};

/// How a tool repairs: on release over a part, or while rubbed over it.
enum tool_type {
    drop_tool = 0,
    rub_tool = 1,
};

/// Number of part kinds (0 … 7).
constexpr int kThingTypeCount = 8;
