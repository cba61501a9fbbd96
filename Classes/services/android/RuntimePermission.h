#pragma once
// Passes permission requests from the manager to the Java bridge.

#include "JniExport.h"

class KG_JNI_API RuntimePermission {
  public:
    static RuntimePermission* getInstance();
    void requestRuntimePermissions(int requestCode, long permissionMask);

  private:
    RuntimePermission() = default;
};
