#pragma once
// The two unlock counters of the juice recipe, kept in the settings store:
// "curentUnlockStep" (the number of the most recently unlocked fruit) and
// "preUnlockStep" (the value already announced on the juice choice screen).
// Both start at 1.

class GameData {
  public:
    static int getCurentUnlockStep();
    static int getPreUnlockStep();
    /// Stores the integer under the key and flushes the store.
    static void setData(const char* key, int value);

    static constexpr const char* kCurentUnlockStepKey = "curentUnlockStep";
    static constexpr const char* kPreUnlockStepKey = "preUnlockStep";
    static constexpr int kDefaultStep = 1;
};
