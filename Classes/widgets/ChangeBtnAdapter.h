#pragma once
// An adapter that keeps one item selected by swapping its picture: a tap
// selects the item (its selected picture, entry i of `selectedPath`) and
// gives the previous one its normal picture back; tapping the selected item
// again clears the selection and tells upClickCall instead of clickCall.
// Subclasses fill both path lists.

#include <string>
#include <vector>

#include "widgets/MyBaseAdapter.h"

class ChangeBtnAdapter : public MyBaseAdapter {
  public:
    ChangeBtnAdapter();

    /// The screen's callback goes to clickCall; the base's is the swap.
    void setItemClick(const ItemClick& callback) override { clickCall = callback; }
    /// Clears the selection, giving the selected item its normal picture back.
    virtual void click();
    virtual void setUpItemClick(const ItemClick& callback) { upClickCall = callback; }

    void chaneBtnClick(EventSprite* item, int index, MyScollView* list);
    int getSelectedIndex() const { return selectedIndex; }

  protected:
    /// Shows the picture at path on the list's item `index`.
    void showPicture(int index, const std::string& path);

    std::vector<std::string> selectedPath;
    int selectedIndex = -1;
    ItemClick clickCall;
    ItemClick upClickCall;
};
