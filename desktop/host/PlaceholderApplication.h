#pragma once
// The application the host runs while the game library has none: one scene
// with a plain background and the text "no game yet".

#include "engine/scene/Application.h"

namespace desktop {

class PlaceholderApplication : public engine::Application {
  public:
    /// The name of the scene's layer, which the autoplay looks for.
    static constexpr const char* kLayerName = "no game yet";

    bool onLaunch() override;
};

}  // namespace desktop
