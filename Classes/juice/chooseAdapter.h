#pragma once
// The juice choice list's adapter: one picture button per fruit, tagged with
// the fruit's number, so a list that skips a picture it cannot load still
// tells the fruits apart.

#include "widgets/MyBaseAdapter.h"

class chooseAdapter : public MyBaseAdapter {
  public:
    static chooseAdapter* create(const std::vector<std::string>& pictures);
    /// A new MyButton of picture i with tag i; null when it cannot be loaded.
    EventSprite* getItem(int i) override;
};
