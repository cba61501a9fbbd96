/*
 * Passes each query and the refresh request straight to the MoreGamesJNI singleton and stores no
 * answer, so every query asks again. What it does hold is the delegate and the callbacks;
 * MoreGamesJNI reads the delegate and the download callback when Java reports the icons.
 */
#include "QLMMoreGameManager.h"

#include "MoreGamesJNI.h"

QLMMoreGameManager* QLMMoreGameManager::getInstance() {
    static QLMMoreGameManager* instance = new QLMMoreGameManager;
    return instance;
}

std::vector<std::string> QLMMoreGameManager::getIconsPath() {
    return MoreGamesJNI::getInstance()->getIconsPath();
}
std::string QLMMoreGameManager::getButtonImagePath() {
    return MoreGamesJNI::getInstance()->getButtonImagePath();
}
std::string QLMMoreGameManager::getSmallButtonImagePath() {
    return MoreGamesJNI::getInstance()->getSmallButtonImagePath();
}
std::string QLMMoreGameManager::getDefaultAppIconPath() {
    return MoreGamesJNI::getInstance()->getDefaultAppIconPath();
}
std::string QLMMoreGameManager::getFirstAppIconPath() {
    return MoreGamesJNI::getInstance()->getFirstAppIconPath();
}
void QLMMoreGameManager::refresh() {
    MoreGamesJNI::getInstance()->refresh();
}
