#pragma once
// Keeps an object alive across callbacks that may remove or release it.

#include "engine/base/Ref.h"

namespace engine::ui {

class RefHold {
  public:
    explicit RefHold(Ref* r) : r_(r) {
        if (r_) r_->retain();
    }
    ~RefHold() {
        if (r_) r_->release();
    }
    RefHold(const RefHold&) = delete;
    RefHold& operator=(const RefHold&) = delete;

  private:
    Ref* r_;
};

}  // namespace engine::ui
