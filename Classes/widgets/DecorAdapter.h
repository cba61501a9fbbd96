#pragma once
// Cells of a decoration screen's item strip: one picture item per path, with
// no pressed picture; every cell counts as the size of "home/lock@2x.png".

#include <string>
#include <vector>

#include "widgets/ZRAdapter.h"

class DecorAdapter : public ZRAdapter {
  public:
    /// An empty selected list is not copied.
    DecorAdapter(const std::vector<std::string>& normal, const std::vector<std::string>& selected);
    DecorAdapter(const std::vector<std::string>& normal, const std::vector<std::string>& selected,
                 const std::string& iconName);

    /// Replaces the normal pictures, and the selected ones unless the new list is empty.
    void setNewItem(const std::vector<std::string>& normal, const std::vector<std::string>& selected);
    void setIconName(const std::string& key) { m_iconName = key; }
    std::string getIconName() const { return m_iconName; }
    const std::vector<std::string>& getSelectedImages() const { return m_selectedImages; }

    int getCount() override { return int(m_normalImages.size()); }
    bool isEmpty() override { return m_normalImages.empty(); }
    /// The size of "home/lock@2x.png"; 0 when it cannot be loaded.
    float getItemWidth() override;
    float getItemHeight() override;
    engine::MenuItem* getView(int index, engine::MenuItem* reusable, engine::Node* parent) override;

    static constexpr const char* kCellSizePicture = "home/lock@2x.png";

  private:
    std::string m_iconName;
    std::vector<std::string> m_normalImages;
    std::vector<std::string> m_selectedImages;
};
