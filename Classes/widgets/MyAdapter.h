#pragma once
// Cells the size of their first picture, with an optional pressed picture per
// cell and an optional hidden check mark (tag 500) the owner shows.

#include <string>
#include <vector>

#include "widgets/ZRAdapter.h"

class MyAdapter : public ZRAdapter {
  public:
    /// An empty selected list gives cells without a pressed picture.
    MyAdapter(const std::vector<std::string>& normal, const std::vector<std::string>& selected);

    /// Cells made afterwards carry the hidden check mark.
    void setHaveThings(bool on) { m_haveThings = on; }

    int getCount() override { return int(m_normalImages.size()); }
    bool isEmpty() override { return m_normalImages.empty(); }
    /// The size of the first normal picture; 0 without one.
    float getItemWidth() override;
    float getItemHeight() override;
    engine::MenuItem* getView(int index, engine::MenuItem* reusable, engine::Node* parent) override;

    static constexpr const char* kCheckMark = "choose/btn_choose@2x.png";
    static constexpr int kCheckMarkTag = 500;

  private:
    std::vector<std::string> m_normalImages;
    std::vector<std::string> m_selectedImages;
    bool m_haveThings = false;
};
