#pragma once
// The answers of a message dialog, mixed into a screen as a second base. Each
// receives the answered dialog, so a screen that opens several tells them
// apart by the tag it gave. Empty by default.

namespace engine {
class Ref;
}

class onButtonClickListener {
  public:
    virtual void onYesClickd(engine::Ref* dialog) { (void)dialog; }
    virtual void onNoClickd(engine::Ref* dialog) { (void)dialog; }
    virtual void onOKClickd(engine::Ref* dialog) { (void)dialog; }

  protected:
    ~onButtonClickListener() = default;
};
