#pragma once
// A more-games button that shows itself once the icon feed has delivered an
// icon: attached hidden at the bottom-left corner, it slides its frame in
// from below with a picture button of the icon, which opens the more-games
// page. No screen of the game creates one yet.
//
//   auto* btn = MoregameBtn::create();
//   btn->addtoParentLayer(layer);
//   btn->startLoading();

#include "engine/scene/Layer.h"

namespace engine {
class Ref;
}

class MoregameBtn : public engine::Layer {
  public:
    ENGINE_CREATE_FUNC(MoregameBtn)
    /// Observes "kMoreGameLoadSucceed" until destroyed.
    MoregameBtn();
    ~MoregameBtn() override;

    /// The frame picture "home/frame_moregame.png" in the frame node; false when it is missing.
    bool init() override;
    /// Hidden at the visible origin + (-30, -20), z 100 in the layer; only once.
    void addtoParentLayer(engine::Layer* layer);
    /// Asks the icon feed for an icon.
    void startLoading();
    void moregameClicked(engine::Ref* sender);
    /// The icon (an engine::Image) arrived: builds the picture button and slides the frame in.
    void onLoadmoregameIconSucceed(engine::Ref* object);

    engine::Node* getFrameNode() const { return frame_; }
    const engine::Vec2& getSavedPosition() const { return savedPosition_; }

  private:
    engine::Node* frame_ = nullptr;  // a child, held by the tree
    engine::Vec2 savedPosition_;
};
