#pragma once
// The game's entry to runtime permissions. The caller sets the result callback,
// then asks; Java's answer reaches the callback on the engine's main thread,
// at the frame after it arrives. An owner that goes away first clears the
// callback (clearResultCallback), so a late answer reaches no dead object.

#include <functional>

#include "JniExport.h"

class KG_JNI_API RuntimePermissionManager {
  public:
    using ResultCallback = std::function<void(int requestCode, bool granted)>;

    static RuntimePermissionManager* getInstance();

    void requestRuntimePermissions(int requestCode, long permissionMask);

    /// Sets the callback on behalf of an owner.
    void setResultCallback(const void* owner, ResultCallback callback);
    /// Clears the callback if the owner set it last (another owner's stays).
    void clearResultCallback(const void* owner);

    /// Called with every answer while set; stays set afterwards.
    ResultCallback resultCallback;

  private:
    RuntimePermissionManager() = default;
    const void* owner_ = nullptr;
};
