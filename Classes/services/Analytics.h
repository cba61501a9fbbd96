#pragma once
// The game's entry to analytics on the Java side.

class Analytics {
  public:
    static Analytics* getInstance();
    /// Ends the analytics session; nothing while Java's analytics object is not registered.
    void endSession();

  private:
    Analytics() = default;
};
