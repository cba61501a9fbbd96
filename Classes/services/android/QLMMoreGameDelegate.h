#pragma once
// Listener of the more-games page; every operation does nothing by default.

#include "JniExport.h"

class KG_JNI_API QLMMoreGameDelegate {
  public:
    virtual ~QLMMoreGameDelegate() = default;
    virtual void downloadImagesFinished() {}
    virtual void moreGameDidAppear() {}
    virtual void moreGameDidDisappear() {}
};
