#include "NodeFinder.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace desktop {

std::string shortTypeName(const engine::Node* node) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*node).name();
    std::free(demangled);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

engine::Node* findVisibleNode(engine::Node* root, const std::string& key) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->getName() == key || shortTypeName(root) == key) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findVisibleNode(child, key)) return found;
    return nullptr;
}

engine::Node* findOnScreen(const std::string& key) {
    return findVisibleNode(engine::Director::instance().getRunningScene(), key);
}

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& s = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
}

}  // namespace desktop
