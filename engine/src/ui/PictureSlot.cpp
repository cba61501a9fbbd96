/*
 * Keeps at most one picture node as a child of an owner, centred in a box and scaled to fill it.
 * load and loadOrStandIn drop the old picture and hold the new one, carrying the visibility over;
 * hold ends in fit, which stores the box and the scale that zoomTo later multiplies.
 */
#include "PictureSlot.h"

#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/StandInPicture.h"

namespace engine::ui {
namespace {
constexpr int kZoomActionTag = 0x5a00;
}

PictureSlot::~PictureSlot() {
    if (picture_) picture_->release();
}

Node* PictureSlot::createPicture(const std::string& file) {
    return Sprite::create(file);
}

bool PictureSlot::load(const std::string& file) {
    const bool shown = !picture_ || picture_->isVisible();
    drop();
    if (file.empty()) return true;
    Node* picture = createPicture(file);
    if (!picture) {
        warn("ui: picture load failed: %s", file.c_str());
        return false;
    }
    hold(picture, shown);
    file_ = file;
    return true;
}

bool PictureSlot::loadOrStandIn(const std::string& file) {
    // Read before load, which drops the old picture even when the new one fails.
    const bool shown = !picture_ || picture_->isVisible();
    if (load(file)) return true;
    if (Node* standIn = Sprite::createWithTexture(StandInPicture::texture())) {
        warn("ui: a stand-in shows for %s", file.c_str());
        hold(standIn, shown);
    }
    return false;
}

void PictureSlot::drop() {
    if (picture_) {
        picture_->removeFromParent();
        picture_->release();
        picture_ = nullptr;
    }
    file_.clear();
}

void PictureSlot::hold(Node* picture, bool shown) {
    picture->retain();
    picture_ = picture;
    picture_->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture_->setVisible(shown);
    owner_->Node::addChild(picture_, z_);  // a scroll view would move it into its content
    // Without a box yet, the picture's own size becomes the box, so it shows unscaled.
    if (box_ == Size::ZERO) box_ = picture_->getContentSize();
    fit(box_);
}

Size PictureSlot::naturalSize() const {
    return picture_ ? picture_->getContentSize() : Size::ZERO;
}

void PictureSlot::fit(const Size& box, float zoom) {
    // Stored even while the slot is empty, so a picture loaded later fits it.
    box_ = box;
    if (!picture_) return;
    Size own = picture_->getContentSize();
    // A 64x32 picture in a 128x128 box gets scales 2 and 4; a zero side keeps scale 1 rather than
    // dividing by zero.
    fitScale_ = Vec2(own.width > 0 ? box.width / own.width : 1, own.height > 0 ? box.height / own.height : 1);
    // A zoom still running would overwrite the scale set below.
    picture_->stopActionByTag(kZoomActionTag);
    picture_->setPosition(Vec2(box.width / 2, box.height / 2));
    picture_->setScale(fitScale_.x * zoom, fitScale_.y * zoom);
}

void PictureSlot::zoomTo(float zoom, float seconds) {
    if (!picture_) return;
    picture_->stopActionByTag(kZoomActionTag);
    if (seconds <= 0) {
        picture_->setScale(fitScale_.x * zoom, fitScale_.y * zoom);
        return;
    }
    // Zoom is relative to the fit: with a fit scale of 2, zoom 1.1 runs to 2.2.
    Action* a = ScaleTo::create(seconds, fitScale_.x * zoom, fitScale_.y * zoom);
    a->setTag(kZoomActionTag);
    picture_->runAction(a);
}

void PictureSlot::setShown(bool shown) {
    if (picture_) picture_->setVisible(shown);
}

}  // namespace engine::ui
