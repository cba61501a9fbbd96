#pragma once
// The game's application object: made once by the native entry point, owned
// by the engine for the whole process. Launch fits the 960 x 640 layout to the
// device, sets the search paths and the touch settle time, removes what
// writes cut short left and runs the start-up screen; background and
// foreground pause and resume the frame loop, the frying loop and the music.

#include <string>
#include <vector>

#include "engine/scene/Application.h"

class AppDelegate : public engine::Application {
  public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    static constexpr const char* kViewName = "My Game";
    static constexpr float kDesignWidth = 960;
    static constexpr float kDesignHeight = 640;
    static constexpr const char* kFrySound = "juice/sound/fry.mp3";
    /// A new screen takes no touch that begins before it has run this long,
    /// so the second tap of a quick double tap on the screen just left is lost
    /// rather than landing on whatever the new screen has in the same place.
    static constexpr float kTouchSettleSeconds = 0.7f;
    /// Every asset name resolves through these, first match wins.
    static const std::vector<std::string>& searchPaths();
    /// Removes the temporaries that writes cut short (the app killed while
    /// writing) left in every folder the game writes: the writable folder
    /// ("settings.plist", "temp.png"), the photo album and the favourites.
    static void clearStaleTemporaries();
};
