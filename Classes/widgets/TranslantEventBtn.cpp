/*
 * Tests touches against the drawn picture rather than its box. A touch inside the box is turned
 * into a point of the button's own space, and the alpha there is found by rendering a throwaway
 * copy of the picture and its overlays into a tiny target and reading one pixel back. The start
 * and the end of a touch both go through this probe, and MyButton's handlers run only when it
 * finds something visible.
 */
#include "widgets/TranslantEventBtn.h"

#include "engine/base/AffineTransform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace {
// The probe is drawn into a small target with the probed point at (kAt, kAt).
constexpr int kProbeSide = 6;
constexpr int kAt = 3;
}  // namespace

TranslantEventBtn* TranslantEventBtn::create(const std::string& path) {
    return make<TranslantEventBtn>([&](TranslantEventBtn* b) { return b->initWithFile(path); });
}

TranslantEventBtn* TranslantEventBtn::createWithTex(engine::Texture* texture) {
    return make<TranslantEventBtn>([&](TranslantEventBtn* b) { return b->initWithTex(texture); });
}

TranslantEventBtn* TranslantEventBtn::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return make<TranslantEventBtn>([&](TranslantEventBtn* b) { return b->initWithSpriteFrame(frame); });
}

// Gives 0, the same answer as a clear pixel, when a sprite, the target or the image cannot be made
// or the picture has no size.
int TranslantEventBtn::getPixelAt(const engine::Vec2& point) {
    engine::Sprite* probe = engine::Sprite::createWithFrame(frame());
    if (!probe) return 0;
    for (engine::Sprite* overlay : m_overlaySprites) {
        // Copies are drawn because a node can have only one parent, and the overlays may already
        // sit in the scene.
        engine::Sprite* copy = engine::Sprite::createWithTexture(overlay->getTexture());
        if (!copy) continue;
        copy->setPosition(overlay->getPosition());
        probe->addChild(copy, overlay->getLocalZOrder());
    }
    const engine::Size size = probe->getContentSize();
    if (size.width <= 0 || size.height <= 0) return 0;
    // The anchor is the spot that setPosition places, so the probed point lands on (3, 3) of the
    // target: point (50, 10) of a 100 x 40 picture gives the anchor (0.5, 0.25).
    probe->setAnchorPoint(engine::Vec2(point.x / size.width, point.y / size.height));
    probe->setPosition(kAt, kAt);
    engine::RenderTexture* target = engine::RenderTexture::create(kProbeSide, kProbeSide);
    if (!target) return 0;
    target->beginWithClear(0, 0, 0, 0);
    probe->visit(engine::Renderer::instance(), engine::AffineTransform::IDENTITY);
    target->end();
    engine::Image* image = target->readImage();
    if (!image) return 0;
    // The pixel whose lower-left corner is the probed point: it shows the
    // picture just above and right of the point, not the target's corner.
    const int alpha = image->pixel(kAt, kProbeSide - 1 - kAt).a;
    image->release();
    return alpha;
}

bool TranslantEventBtn::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isContain(touch) || getPixelAt(convertTouchToNodeSpace(touch)) <= 0) return false;
    return MyButton::onTouchBegan(touch, event);
}

void TranslantEventBtn::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Done before the test, so the tint goes whichever way the touch ends.
    tint(engine::Color3::WHITE);
    if (!isContain(touch) || getPixelAt(convertTouchToNodeSpace(touch)) == 0)
        EventSprite::onTouchCancle(touch, event);
    else
        MyButton::onTouchEnded(touch, event);
}
