#include "RuntimePermissionManager.h"

#include "JniTestHooks.h"
#include "RuntimePermission.h"

namespace {
[[maybe_unused]] const bool kReset =
    (engine::platform::addJniTestReset([] {
         RuntimePermissionManager::getInstance()->clearResultCallback(nullptr);
         RuntimePermissionManager::getInstance()->resultCallback = nullptr;
     }),
     true);
}  // namespace

RuntimePermissionManager* RuntimePermissionManager::getInstance() {
    static RuntimePermissionManager* instance = new RuntimePermissionManager;
    return instance;
}

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, long permissionMask) {
    RuntimePermission::getInstance()->requestRuntimePermissions(requestCode, permissionMask);
}

void RuntimePermissionManager::setResultCallback(const void* owner, ResultCallback callback) {
    owner_ = owner;
    resultCallback = std::move(callback);
}

void RuntimePermissionManager::clearResultCallback(const void* owner) {
    if (owner != owner_) return;
    owner_ = nullptr;
    resultCallback = nullptr;
}
