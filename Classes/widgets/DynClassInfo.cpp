/*
 * Ties the construction of a class entry to its registration in DynObject's map.
 */
#include "widgets/DynClassInfo.h"

#include "widgets/DynObject.h"

DynClassInfo::DynClassInfo(const std::string& name, Creator creator) : className(name), creator(creator) {
    Register(this);
}

void Register(DynClassInfo* info) {
    DynObject::Register(info);
}
