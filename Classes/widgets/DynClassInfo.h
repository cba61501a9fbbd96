#pragma once
// One entry of the class registry: a class name and the function that makes a
// new object of that class. Constructing an entry registers it, so a class
// registers itself by defining its static entry.

#include <string>

class DynObject;

class DynClassInfo {
  public:
    using Creator = DynObject* (*)();

    /// Stores both and registers this entry under the name (first one wins).
    DynClassInfo(const std::string& name, Creator creator);
    virtual ~DynClassInfo() = default;

    std::string getClassName() const { return className; }
    /// A new object from the creator, or null when there is none.
    DynObject* createDynObject() const { return creator ? creator() : nullptr; }

    std::string className;
    Creator creator = nullptr;
};

/// Forwards to DynObject::Register.
void Register(DynClassInfo* info);
