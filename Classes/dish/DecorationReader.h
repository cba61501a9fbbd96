#pragma once
// The decoration catalogue read from "plist/decoration.plist": per category
// name, the pictures of its items ("iconPath", "decPath": paths with one %d
// for the item index, items 0 to "endIndex"), its tab pictures
// ("categoryIcon", "categoryIcon_h"), and the z order and layout point
// ("zorder", "position" written "x,y") of a placed item. A missing category
// or key reads empty (0 for numbers), with a log line.

#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/base/Vec2.h"

class DecorationReader {
  public:
    /// Built on first use (the file is read then); destroyed at exit.
    static DecorationReader* getInstance();

    std::vector<std::string> getIconPath(const std::string& category) const;
    std::vector<std::string> getDecPaths(const std::string& category) const;
    std::string getDecPath(const std::string& category, int index) const;
    std::string getCategoryIcon(const std::string& category) const;
    std::string getCategoryIcon_h(const std::string& category) const;
    int getZorder(const std::string& category) const;
    engine::Vec2 getPosition(const std::string& category) const;

    /// Reads the file again (after the asset root changed).
    void reload();

    /// The path with its first "%d" replaced by the index; the path comes
    /// from a data file, so it is never used as a printf format.
    static std::string formatIndex(const std::string& path, int index);

    static constexpr const char* kFile = "plist/decoration.plist";

  private:
    DecorationReader() { reload(); }
    const engine::Value* find(const std::string& category, const char* key) const;
    std::string text(const std::string& category, const char* key) const;
    /// A picture name of the category; "" (logged) for one that would reach
    /// out of the assets.
    std::string fileNamed(const std::string& category, const char* key) const;
    std::vector<std::string> itemPaths(const std::string& category, const char* key) const;

    engine::ValueMap m_data;
};
