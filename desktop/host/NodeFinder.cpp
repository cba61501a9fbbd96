/*
 * Searches the visible part of a node tree by name, class, picture or a caller's test.
 * findOnScreen turns its key into a test and visibleNodes takes one ready made; both hand it to
 * collectVisible, which walks the Director's running scene pre-order and skips hidden subtrees.
 * With no running scene they find nothing. The returned pointers are plain ones that keep no node
 * alive.
 */
#include "NodeFinder.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace desktop {

std::string shortTypeName(const engine::Node* node) {
    int status = 0;
    // typeid needs a non-null node and gives its dynamic class. The demangled buffer is malloc'd,
    // so it is copied into a string and then freed; if demangling fails, the mangled name stands
    // in.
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

namespace {

// Visible nodes for which `matches` holds, pre-order; stops after `wanted`.
void collectVisible(engine::Node* root, const std::function<bool(engine::Node*)>& matches, size_t wanted,
                    std::vector<engine::Node*>& found) {
    if (!root || !root->isVisible() || found.size() >= wanted) return;
    if (matches(root)) found.push_back(root);
    for (engine::Node* child : root->getChildren()) collectVisible(child, matches, wanted, found);
}

}  // namespace

engine::Node* findOnScreen(const std::string& key) {
    std::string base = key;
    size_t index = 0;
    // Only a '#' followed by digits alone is an index: "Item#2" looks for the third "Item", while
    // "Item#" and "Item#b" stay whole as names.
    if (const size_t hash = key.rfind('#');
        hash != std::string::npos && hash + 1 < key.size() &&
        key.find_first_not_of("0123456789", hash + 1) == std::string::npos) {
        base = key.substr(0, hash);
        index = std::stoul(key.substr(hash + 1));
    }
    std::function<bool(engine::Node*)> matches;
    if (!base.empty() && base[0] == '@') {
        const engine::Texture* picture = engine::TextureCache::getInstance().find(base.substr(1));
        // Without this return, a sprite whose texture is null would equal the null picture and
        // match.
        if (!picture) return nullptr;
        matches = [picture](engine::Node* node) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(node);
            return sprite && sprite->getTexture() == picture;
        };
    } else {
        matches = [&base](engine::Node* node) {
            return node->getName() == base || shortTypeName(node) == base;
        };
    }
    std::vector<engine::Node*> found;
    // index + 1 matches are enough: for "#2" the walk stops collecting at three and found[2] is
    // the answer.
    collectVisible(engine::Director::instance().getRunningScene(), matches, index + 1, found);
    return found.size() > index ? found[index] : nullptr;
}

std::vector<engine::Node*> visibleNodes(const std::function<bool(engine::Node*)>& matches) {
    std::vector<engine::Node*> found;
    collectVisible(engine::Director::instance().getRunningScene(), matches, SIZE_MAX, found);
    return found;
}

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& s = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
}

}  // namespace desktop
