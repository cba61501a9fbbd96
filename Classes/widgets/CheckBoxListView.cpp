/*
 * Keeps at most one check box selected among those hooked in a scroll view, and scrolls the view
 * by whole items. setListView must come first: it hooks the boxes to touchBtn and measures the
 * step that scrollByItems uses. User taps go through touchBtn, which reports them, while
 * chooseIndex and resetState change the same m_selected silently.
 */
#include "widgets/CheckBoxListView.h"

#include "engine/ui/ScrollView.h"

using engine::ui::CheckBox;

void CheckBoxListView::setListView(engine::ui::ScrollView* listView) {
    if (!listView) return;
    m_listView = listView;
    for (engine::Node* child : listView->getChildren()) addLis(child);
    const auto& children = listView->getChildren();
    // While the width is still -1, a later call may measure it; until then the scroll methods do
    // nothing.
    if (m_itemWidth == -1 && children.size() > 1)
        m_itemWidth = int(children.at(1)->getPositionX() - children.at(0)->getPositionX());
}

void CheckBoxListView::addLis(engine::Node* widget) {
    if (auto* box = dynamic_cast<CheckBox*>(widget))
        box->setSelectCallback(
            [this](engine::Ref* sender, engine::ui::CheckBoxEvent event) { touchBtn(sender, event); });
    // Descends through widgets only, so a check box below a plain node is not hooked.
    for (engine::Node* child : widget->getChildren())
        if (dynamic_cast<engine::ui::Widget*>(child)) addLis(child);
}

void CheckBoxListView::touchBtn(engine::Ref* sender, engine::ui::CheckBoxEvent) {
    auto* box = dynamic_cast<CheckBox*>(sender);
    if (!box) return;
    if (!m_enabled) {
        // The box flipped itself before this call, so flipping it again restores what it showed.
        box->setSelected(!box->isSelected());
        return;
    }
    if (box == m_selected) {
        if (!reselectCall) {
            // The tap has just unticked the selected box; ticking it again keeps one choice in
            // place.
            box->setSelected(true);
            return;
        }
        // Forgotten before the call, so the handler may choose another box without this method
        // undoing it afterwards.
        m_selected = nullptr;
        reselectCall(box, indexOf(box));
        return;
    }
    if (m_selected) m_selected->setSelected(false);
    m_selected = box;
    if (selectCall) selectCall(box, indexOf(box));
}

void CheckBoxListView::resetState() {
    if (m_selected) m_selected->setSelected(false);
    m_selected = nullptr;
}

void CheckBoxListView::chooseIndex(int index) {
    if (!m_listView || index < 0 || size_t(index) >= m_listView->getChildren().size()) return;
    // Counts direct children only, so a nested box cannot be chosen by index.
    auto* box = dynamic_cast<CheckBox*>(m_listView->getChildren().at(size_t(index)));
    if (!box || box == m_selected) return;
    if (m_selected) m_selected->setSelected(false);
    m_selected = box;
    box->setSelected(true);
}

int CheckBoxListView::indexOf(engine::Node* box) const {
    return m_listView ? int(m_listView->getChildren().getIndex(box)) : -1;
}

void CheckBoxListView::preScolll() {
    scrollByItems(-1);
}

void CheckBoxListView::nextScoll() {
    scrollByItems(1);
}

void CheckBoxListView::scrollByItems(int items) {
    if (!m_listView || !m_enabled) return;
    const float x = m_listView->getInnerContainer()->getPositionX();
    const float range = m_listView->getInnerContainerSize().width - m_listView->getContentSize().width;
    // Nothing to measure by or nowhere to scroll: no step (and no division by 0).
    if (m_itemWidth <= 0 || range <= 0) return;
    // Adding half a width rounds to the nearest item. With width 100, x -260 and range 500, k is
    // (50 + 260) / 100 = 3; a step forward then scrolls to 100 · 100 · 4 / 500 = 80 percent, a
    // step back to 40.
    const int k = (m_itemWidth / 2 + int(-x)) / m_itemWidth;
    const float percent = 100.f * float(m_itemWidth) * float(k + items) / range;
    m_listView->scrollToPercentHorizontal(percent, kScrollSeconds, true);
}
