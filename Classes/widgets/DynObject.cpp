#include "widgets/DynObject.h"

DynClassInfo DynObject::_classInfo("DynObject", &DynObject::createObject);

std::map<std::string, DynClassInfo*>& DynObject::classInfoMap() {
    // Function-local so that entries of other units can register during their
    // static initialisation, whatever the order of the units.
    static std::map<std::string, DynClassInfo*> map;
    return map;
}

void DynObject::Register(DynClassInfo* info) {
    if (!info) return;
    classInfoMap().emplace(info->className, info);
}

DynObject* DynObject::createDynObject(const std::string& name) {
    auto& map = classInfoMap();
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second->createDynObject();
}
