/*
 * Turns step names into new step layers through one table shared by the lookup, the check and the
 * creation. canCreate runs nothing, so a caller that got null from createStepByName can ask it
 * afterwards whether the name or the building was at fault.
 */
#include "juice/ClassCreat.h"

#include <cstring>

#include "engine/base/Log.h"
#include "juice/BlendStepLayer.h"
#include "juice/CutStepLayer.h"
#include "juice/FruitGameLayer.h"
#include "juice/MyChooseStep.h"
#include "juice/RepairStepLayer.h"
#include "juice/WashLayer.h"

// Built on the first call and then kept; callers get a reference to the table itself, so a changed
// row is seen by later lookups.
std::array<class_msg, ClassCreat::kStepCount>& ClassCreat::name_flow() {
    // A row whose create function is empty makes nothing (logged).
    static std::array<class_msg, kStepCount> table{{
        {"WashLayer", [] { return static_cast<BaseStepLayer*>(WashLayer::create()); }},
        {"CutStepLayer", [] { return static_cast<BaseStepLayer*>(CutStepLayer::create()); }},
        {"RepairStepLayer", [] { return static_cast<BaseStepLayer*>(RepairStepLayer::create()); }},
        {"FruitGameLayer", [] { return static_cast<BaseStepLayer*>(FruitGameLayer::create()); }},
        {"ChooseStep", [] { return static_cast<BaseStepLayer*>(MyChooseStep::create()); }},
        {"BlendStepLayer", [] { return static_cast<BaseStepLayer*>(BlendStepLayer::create()); }},
    }};
    return table;
}

namespace {
// Compares row by row and returns the first match. The name must not be null, as strcmp needs a
// real string, so both callers replace null first. The row's name counts, not the class's:
// "ChooseStep" finds the row that makes a MyChooseStep.
class_msg* rowNamed(const char* name) {
    for (class_msg& row : ClassCreat::name_flow())
        if (std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}
}  // namespace

bool ClassCreat::canCreate(const char* name) {
    const class_msg* row = rowNamed(name ? name : "");
    return row && row->create;
}

BaseStepLayer* ClassCreat::createStepByName(const char* name) {
    if (!name) name = "";
    class_msg* row = rowNamed(name);
    if (!row) {
        engine::log("%snot found in name_flow", name);
        return nullptr;
    }
    if (!row->create) {
        engine::log("%s has no create function in name_flow", name);
        return nullptr;
    }
    return row->create();
}
