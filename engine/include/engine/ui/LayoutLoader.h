#pragma once
// Builds node trees and timelines from layout files (the format is described
// in engine/docs/layout-format.md). Parsed files are cached by full path;
// every call builds new objects. Failures give null and one log line.

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

class Timeline;

class LayoutLoader {
  public:
    /// The root node (autoreleased), or null when the file cannot be
    /// resolved, read or parsed, or has not exactly one root node.
    static Node* createNode(const std::string& name);
    /// A new, unbound timeline (autoreleased), or null when the file has
    /// none or cannot be loaded.
    static Timeline* createTimeline(const std::string& name);
    /// The layout pass, after the caller set the root's content size: parents
    /// before children, each node with layout parameters is placed (and, for
    /// percent sizes, sized) from its parent's content size.
    static void doLayout(Node* root);
    /// Forgets the parsed files (tests).
    static void clearCache();
};

}  // namespace engine::ui
