#pragma once
// Who hears of the more-games page: a delegate and three callbacks, the first
// run when the page's icons are downloaded. Nothing in the game sets them yet.

#include <functional>
#include <string>
#include <vector>

#include "JniExport.h"
#include "QLMMoreGameDelegate.h"

class KG_JNI_API QLMMoreGameManager {
  public:
    static QLMMoreGameManager* getInstance();

    /// The more-games object's downloaded icons and pictures (empty while unknown).
    std::vector<std::string> getIconsPath();
    std::string getButtonImagePath();
    std::string getSmallButtonImagePath();
    std::string getDefaultAppIconPath();
    std::string getFirstAppIconPath();
    /// Has the more-games object download its icons again.
    void refresh();

    QLMMoreGameDelegate* _delegate = nullptr;
    std::function<void()> _downloadImagesFinishedCallback;
    std::function<void()> _moreGameDidAppearCallback;
    std::function<void()> _moreGameDidDisappearCallback;

  private:
    QLMMoreGameManager() = default;
};
