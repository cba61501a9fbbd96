#pragma once
// Switches the whole event dispatch off for the length of an animation and
// remembers that it did, so the owner can always switch it on again: when the
// animation ends, and also when the owner leaves the screen or is destroyed
// first (then the animation's own call-back never comes).

class InputSwitch {
  public:
    InputSwitch() = default;
    ~InputSwitch() { on(); }
    InputSwitch(const InputSwitch&) = delete;
    InputSwitch& operator=(const InputSwitch&) = delete;

    /// Dispatch off; remembered.
    void off();
    /// Dispatch on again, only when this switch turned it off.
    void on();
    bool isHolding() const { return m_off; }

  private:
    bool m_off = false;
};
