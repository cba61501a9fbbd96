/*
 * Reads and writes integer counters in the settings store; reading a missing key gives 1, and each
 * write is flushed at once.
 */
#include "juice/GameData.h"

#include "engine/io/Settings.h"

int GameData::getCurentUnlockStep() {
    return engine::Settings::getInstance().getInt(kCurentUnlockStepKey, kDefaultStep);
}

int GameData::getPreUnlockStep() {
    return engine::Settings::getInstance().getInt(kPreUnlockStepKey, kDefaultStep);
}

void GameData::setData(const char* key, int value) {
    engine::Settings& settings = engine::Settings::getInstance();
    settings.setInt(key, value);
    settings.flush();
}
