/*
 * Draws a panel with an oversized picture into an off-screen target, with clipping on and off, and
 * reads single pixels back.
 */
#include "UiFixture.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

class LayoutClipTest : public UiTest {};

TEST_F(LayoutClipTest, AClippingPanelDrawsItsChildrenOnlyInsideItsRect) {
    writePng("big.png", 50, 50);
    Layout* panel = Layout::create();
    panel->setContentSize(Size(10, 10));
    panel->setPosition(Vec2(4, 4));
    Sprite* picture = Sprite::create("big.png");
    ASSERT_NE(picture, nullptr);
    // Puts the picture's corner on the panel's, so the panel covers 4 to 14 and the picture 4 to
    // 54 on both axes.
    picture->setAnchorPoint(Vec2(0, 0));
    panel->addChild(picture);

    for (bool clip : {true, false}) {
        panel->setClippingEnabled(clip);
        RenderTarget target;
        ASSERT_TRUE(target.create(64, 64));
        Renderer& renderer = Renderer::instance();
        renderer.beginTarget(target, Renderer::targetMapping(64));
        panel->visit(renderer, AffineTransform::IDENTITY);
        renderer.endTarget();
        // Pixel rows count from the top, hence 64 - y.
        EXPECT_NE(target.pixel(8, 64 - 8).a, 0) << clip;            // inside the panel
        EXPECT_EQ(target.pixel(30, 64 - 30).a == 0, clip) << clip;  // outside it
    }
}

}  // namespace
}  // namespace engine::ui
