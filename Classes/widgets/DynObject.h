#pragma once
// Base of the classes that can be made from their class name alone. Each
// registrable class owns a static DynClassInfo `_classInfo`, built (and so
// registered) while the library loads, and returns it from getClassInfo.

#include <map>
#include <string>

#include "widgets/DynClassInfo.h"

class DynObject {
  public:
    DynObject() = default;
    virtual DynClassInfo* getClassInfo() { return &_classInfo; }
    virtual ~DynObject() = default;

    static DynClassInfo _classInfo;
    /// A new plain DynObject (the caller deletes it).
    static DynObject* createObject() { return new DynObject(); }

    /// Adds a non-null entry under its name unless the name is taken.
    static void Register(DynClassInfo* info);
    /// A new object of the named class; null for an unknown name or an entry
    /// without a creator.
    static DynObject* createDynObject(const std::string& name);

    /// The registry, built at the first registration and kept for the process;
    /// the entries are statics it does not own.
    static std::map<std::string, DynClassInfo*>& classInfoMap();
};
