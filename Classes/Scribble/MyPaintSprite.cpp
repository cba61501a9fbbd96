/*
 * Compares the painted canvas with the target picture by running both through the same pixel
 * count; useTarget stores the divisor that getPecent later uses.
 */
#include "Scribble/MyPaintSprite.h"

#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "widgets/CheckEatPercent.h"

MyPaintSprite* MyPaintSprite::create(int width, int height) {
    return engine::createObject<MyPaintSprite>(
        [&](MyPaintSprite* s) { return s->init(engine::Size(float(width), float(height))); });
}

bool MyPaintSprite::useTarget(const std::string& path) {
    engine::Image* picture = engine::Image::loadFile(path);
    if (!picture) return false;
    picture->retain();  // calcute releases it
    m_targetCount = calcute(picture);
    return ScribbleNode::useTarget(path);
}

int MyPaintSprite::calcute(engine::Image* image) {
    if (!image) return 1;
    // The added 1 keeps the divisor in getPecent above zero for an empty picture: 99 painted
    // against 199 target pixels gives 100 / 200 = 0.5.
    int count = 1 + CheckEatPercent::calcute(image);
    image->release();
    return count;
}

float MyPaintSprite::getPecent() {
    return float(calcute(m_canvas->readImage(true))) / float(m_targetCount);
}
