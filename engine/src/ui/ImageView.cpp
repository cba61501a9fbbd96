/*
 * Shows one picture stretched over the widget's content size, which follows the picture's natural
 * size until setContentSize fixes it.
 */
#include "engine/ui/ImageView.h"

#include <climits>

#include "PictureSlot.h"
#include "engine/base/Log.h"

namespace engine::ui {

ImageView* ImageView::create(const std::string& file) {
    ImageView* view = create();
    if (view && !view->loadTexture(file)) {
        warn("ImageView: create failed: %s", file.c_str());
        return nullptr;  // the pool frees it at the drain
    }
    return view;
}

ImageView::ImageView() : picture_(std::make_unique<PictureSlot>(this, INT_MIN + 2)) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

ImageView::~ImageView() = default;

bool ImageView::loadTexture(const std::string& file) {
    // An empty name empties the slot, which load reports as success; here it counts as failure.
    bool ok = picture_->load(file) && !file.empty();
    // Bypasses the override below, which would set sizeSet_ and stop later pictures from setting
    // the size.
    if (!sizeSet_) Widget::setContentSize(picture_->naturalSize());
    picture_->fit(getContentSize());
    return ok;
}

const std::string& ImageView::getFile() const {
    return picture_->file();
}

void ImageView::setContentSize(const Size& s) {
    sizeSet_ = true;
    Widget::setContentSize(s);
    picture_->fit(s);
}

}  // namespace engine::ui
