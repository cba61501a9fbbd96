#pragma once
// The juice steps by name: the fruit catalogue lists each fruit's steps as
// names ("StepClasses"), and this factory turns a name into a new step layer,
// so the order of the steps is data.
//
// name_flow is a fixed table of the six step names in lookup order, each row
// holding its class's create function.

#include <array>
#include <functional>

class BaseStepLayer;

/// One factory row: the step's name and its create function (a new,
/// autoreleased layer, or null when the step could not be made).
struct class_msg {
    const char* name;
    std::function<BaseStepLayer*()> create;
};

class ClassCreat {
  public:
    using CreateFunction = std::function<BaseStepLayer*()>;
    static constexpr size_t kStepCount = 6;

    /// A new step layer of that name (exact, case-sensitive), or null: an
    /// unknown name and a row without a built class are logged.
    static BaseStepLayer* createStepByName(const char* name);
    /// Whether a row of that name has a create function, so that a null from
    /// createStepByName means the step itself could not be built.
    static bool canCreate(const char* name);

    /// The table, in lookup order.
    static std::array<class_msg, kStepCount>& name_flow();
};
