#pragma once
// An adapter whose items can be pulled out of the list: draggable pictures
// that must be dropped with their target point inside their limit rectangle
// (entry i of `rects`, when there is one), or they fly back.

#include <vector>

#include "engine/base/Rect.h"
#include "widgets/MyBaseAdapter.h"

class DragBtnAdapter : public MyBaseAdapter {
  public:
    static DragBtnAdapter* create(const std::vector<std::string>& paths);

    /// A new MyMoveSpace::MoveSprite of picture i with move type 0.
    EventSprite* getItem(int i) override;
    void setRects(const std::vector<engine::Rect>& r) { rects = r; }

  protected:
    std::vector<engine::Rect> rects;
};
