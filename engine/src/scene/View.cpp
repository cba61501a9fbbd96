/*
 * Scales a design area into the frame without distortion, centres it, and converts points between
 * the two. Both setters end in fit(), which sets the scale and viewport the conversions read.
 * Frame y runs down, design y runs up.
 */
#include "engine/scene/View.h"

#include <algorithm>

#include "engine/base/CallProbe.h"

namespace engine {

View* View::create(const std::string& name) {
    return createObject<View>([&](View* v) {
        v->name_ = name;
        return true;
    });
}

void View::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    fit();
}

void View::setDesignResolution(float width, float height, Policy) {
    CallProbe::hit("View::setDesignResolution");
    designSize_ = Size(width, height);
    fit();
}

void View::fit() {
    if (!hasDesignResolution() || frameSize_.width <= 0 || frameSize_.height <= 0) {
        scale_ = 1;
        viewport_ = Rect(Vec2::ZERO, frameSize_);
        return;
    }
    // The smaller ratio keeps the whole design visible: frame 1920x1080 and design 960x640 give
    // min(2, 1.6875), a 1620x1080 viewport and 150 pixels free on either side.
    scale_ = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    Size fitted = designSize_ * scale_;
    viewport_ = Rect((frameSize_.width - fitted.width) / 2, (frameSize_.height - fitted.height) / 2,
                     fitted.width, fitted.height);
}

Vec2 View::frameToDesign(const Vec2& pixel) const {
    float yUp = frameSize_.height - pixel.y;
    return {(pixel.x - viewport_.getMinX()) / scale_, (yUp - viewport_.getMinY()) / scale_};
}

Vec2 View::designToFrame(const Vec2& point) const {
    float yUp = point.y * scale_ + viewport_.getMinY();
    return {point.x * scale_ + viewport_.getMinX(), frameSize_.height - yUp};
}

}  // namespace engine
