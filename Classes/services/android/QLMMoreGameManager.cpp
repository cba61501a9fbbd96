#include "QLMMoreGameManager.h"

QLMMoreGameManager* QLMMoreGameManager::getInstance() {
    static QLMMoreGameManager* instance = new QLMMoreGameManager;
    return instance;
}
