#pragma once
// Cell provider of the paged grid: how many cells, the size of one cell (for
// the content size and the snap step) and the menu item of each cell.

#include "engine/base/Ref.h"

namespace engine {
class MenuItem;
class Node;
}  // namespace engine

class ZRAdapter : public engine::Ref {
  public:
    ~ZRAdapter() override = default;
    virtual int getCount() = 0;
    virtual bool isEmpty() = 0;
    virtual float getItemWidth() = 0;
    virtual float getItemHeight() = 0;
    /// The cell of the index; a reusable cell that is given comes back as it is.
    virtual engine::MenuItem* getView(int index, engine::MenuItem* reusable, engine::Node* parent) = 0;
};
