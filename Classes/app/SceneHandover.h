#pragma once
// Leaving a screen behind the ads loading screen: the prepared scene is held
// by the task stored in AdLoadingLayerBase::loadingDoneCallback, which, when
// the loading screen ends, clears that callback, replaces the running scene
// with the held one (no transition), lets it go and runs `afterChange`.
//
// The task owns its reference: a task replaced or dropped without running
// (a second request, the loading screen leaving) releases the scene with it.

#include <functional>

namespace engine {
class Scene;
}

class SceneHandover {
  public:
    /// The task described above; `scene` must not be null.
    static std::function<void()> replaceSceneTask(engine::Scene* scene,
                                                  std::function<void()> afterChange = {});
    /// Stores the task in loadingDoneCallback (dropping, and so releasing, any
    /// pending one) and asks for the loading screen over a cross-promotion ad.
    static void showBehindAdsLoading(std::function<void()> task);
};
