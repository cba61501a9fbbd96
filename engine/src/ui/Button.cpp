/*
 * Draws a button from three picture slots, of which one is shown at a time. Loading a picture or
 * changing the size goes through fitPictures(), which fits all slots and then calls
 * updateAppearance() to choose the slot and the press zoom from the current state.
 */
#include "engine/ui/Button.h"

#include <climits>

#include "PictureSlot.h"
#include "engine/base/Log.h"

namespace engine::ui {
namespace {
constexpr int kPictureZ = INT_MIN + 2;
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (normal.empty()) {
        warn("Button: create failed: no normal picture named");
        return nullptr;
    }
    Button* b = create();
    if (b) b->loadTextures(normal, pressed, disabled);
    return b;
}

Button::Button()
    : normal_(std::make_unique<PictureSlot>(this, kPictureZ)),
      pressed_(std::make_unique<PictureSlot>(this, kPictureZ)),
      disabled_(std::make_unique<PictureSlot>(this, kPictureZ)) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
}

Button::~Button() = default;

bool Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    // An empty name counts as failure, whatever the slot reports. The other two pictures do not
    // affect the result.
    bool ok = loadTextureNormal(normal) && !normal.empty();
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
    return ok;
}

bool Button::loadTextureNormal(const std::string& file) {
    // A button is there to be pressed: a lost picture leaves a plain one to press.
    bool ok = normal_->loadOrStandIn(file);
    // Calls the base version, because Button::setContentSize() would set sizeSet_ and stop later
    // pictures from deciding the size.
    if (!sizeSet_) Widget::setContentSize(normal_->naturalSize());
    fitPictures();
    return ok;
}

bool Button::loadTexturePressed(const std::string& file) {
    bool ok = pressed_->load(file);
    fitPictures();
    return ok;
}

bool Button::loadTextureDisabled(const std::string& file) {
    bool ok = disabled_->load(file);
    fitPictures();
    return ok;
}

const std::string& Button::getNormalFile() const {
    return normal_->file();
}

void Button::setContentSize(const Size& s) {
    sizeSet_ = true;
    Widget::setContentSize(s);
    fitPictures();
}

void Button::fitPictures() {
    for (PictureSlot* slot : {normal_.get(), pressed_.get(), disabled_.get()}) slot->fit(getContentSize());
    // Forgetting the zoom makes updateAppearance() ask for it again if the button is being
    // pressed.
    zoomed_ = false;
    updateAppearance();
}

void Button::updateAppearance() {
    if (!normal_) return;  // during construction
    // Highlight is tested before the disabled state. A state whose slot is empty falls back to the
    // normal picture.
    if (isHighlighted())
        shown_ = pressed_->empty() ? 0 : 1;
    else if (!isEnabled())
        shown_ = disabled_->empty() ? 0 : 2;
    else
        shown_ = 0;
    PictureSlot* slots[] = {normal_.get(), pressed_.get(), disabled_.get()};
    for (int i = 0; i < 3; ++i) slots[i]->setShown(i == shown_);

    bool zoom = pressedZoom_ && isHighlighted();
    // Acts on a change only, so repeated updates do not restart the zoom. A zoomScale_ of 0.1
    // zooms to 1.1 on press and back to 1 on release.
    if (zoom != zoomed_) {
        zoomed_ = zoom;
        for (PictureSlot* slot : slots) slot->zoomTo(zoom ? 1 + zoomScale_ : 1, kZoomSeconds);
    }
}

}  // namespace engine::ui
