#pragma once
// The six decoration categories of a decorated drink, numbered by their
// order in category_name, the current one, and the placed sprite of a chosen
// item, all read through DecorationReader. A category of -1 means the
// current one.

#include <string>
#include <vector>

#include "app/SingleTon.h"

namespace engine {
class Sprite;
}

namespace Category {
inline constexpr const char* category_straw = "straw";
inline constexpr const char* category_sticker = "sticker";
inline constexpr const char* category_fruit = "fruit";
inline constexpr const char* category_deserts = "deserts";
inline constexpr const char* category_cup_decoration = "cup_decoration";
inline constexpr const char* category_scenes = "scenes";
/// Not one of the numbered categories.
inline constexpr const char* categorty_flavor = "flavors";
}  // namespace Category

/// The category names in the order that numbers them.
extern const std::vector<std::string> category_name;

class DecorCategory : public SingleTon<DecorCategory> {
  public:
    /// Makes the category current, then its item icons.
    std::vector<std::string> getIconPath(int category);
    std::string getDecPath(int index, int category) const;
    /// Empty (logged) for a number outside the six.
    std::string getCategoryName(int category) const;
    /// The tab picture of every category, in order.
    std::vector<std::string> getCategory() const { return tabIcons(false); }
    std::vector<std::string> getCategory_h() const { return tabIcons(true); }
    void setCurenCategory(int category) { m_currentCategory = category; }
    int getCurrentCateGory() const { return m_currentCategory; }

    /// The item's sprite at its category's z order and layout point, named by
    /// the category; a background ("scenes") is scaled to cover the visible
    /// area. Null (logged) when the picture cannot be loaded.
    engine::Sprite* createSprite(int index, int category);

  private:
    friend class SingleTon<DecorCategory>;
    DecorCategory() = default;
    /// The tab picture of every category, plain or selected.
    static std::vector<std::string> tabIcons(bool selected);
    int resolve(int category) const { return category == -1 ? m_currentCategory : category; }

    int m_currentCategory = -1;
};
