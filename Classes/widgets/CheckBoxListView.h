#pragma once
// A one-of-many selector over the check boxes inside a UI scroll view: at most
// one box is selected; tapping another moves the selection and tells
// selectCall; tapping the selected one keeps it, or, when reselectCall is set,
// unselects it and tells reselectCall. Held by value in its owner, which must
// outlive the hooked boxes.

#include <functional>

#include "engine/ui/CheckBox.h"

namespace engine::ui {
class ScrollView;
}

class CheckBoxListView {
  public:
    using Callback = std::function<void(engine::ui::CheckBox* box, int index)>;

    /// Hooks every check box in the scroll view (nested ones too) and measures
    /// the item width once, from the first two children. Null is ignored.
    void setListView(engine::ui::ScrollView* listView);
    engine::ui::ScrollView* getListView() const { return m_listView; }
    /// Makes the widget, when a check box, and every widget below it report to touchBtn.
    void addLis(engine::Node* widget);
    /// The handler of every hooked box: the box has already flipped itself.
    void touchBtn(engine::Ref* sender, engine::ui::CheckBoxEvent event);
    /// Unselects the selected box and forgets it; nothing is told.
    void resetState();
    void setEnable(bool enabled) { m_enabled = enabled; }
    /// Selects the child at the index without telling anyone.
    void chooseIndex(int index);
    /// Scrolls one item back or forward (0.2 s, eased).
    void preScolll();
    void nextScoll();

    Callback selectCall;
    Callback reselectCall;

    static constexpr float kScrollSeconds = 0.2f;

  private:
    /// The box's place among the scroll view's children, -1 when nested deeper.
    int indexOf(engine::Node* box) const;
    void scrollByItems(int items);

    engine::ui::ScrollView* m_listView = nullptr;
    engine::ui::CheckBox* m_selected = nullptr;
    bool m_enabled = true;
    int m_itemWidth = -1;
};
