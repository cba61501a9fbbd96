/*
 * Tracks one finger's current and previous positions and converts the current one to view
 * coordinates.
 */
#include "engine/events/Touch.h"

#include <new>

#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    auto* t = new (std::nothrow) Touch(id, location);
    if (t) t->autorelease();
    return t;
}

Vec2 Touch::getLocationInView() const {
    const Director& director = Director::instance();
    if (const View* view = director.getView()) return view->designToFrame(location_);
    // Without a view only y is flipped: height 600 and y 100 give 500.
    return {location_.x, director.getWindowSize().height - location_.y};
}

void Touch::moveTo(const Vec2& location) {
    previous_ = location_;
    location_ = location;
}

}  // namespace engine
