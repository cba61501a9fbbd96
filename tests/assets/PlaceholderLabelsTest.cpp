// The labels the generator writes on the placeholder pictures: a word too
// wide for its picture at the first guess of the size is drawn smaller, not
// broken between its letters over two lines.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/testing/Harness.h"

namespace {

// Ink of the label in the picture's middle row, within its middle half: a
// label of one line, centred, runs through that row; a word broken over two
// lines leaves the gap between them there.
int inkAcrossTheMiddle(const engine::Image& image) {
    const int w = image.width(), h = image.height();
    const engine::Color4 fill = image.pixel(w / 2, h / 8);
    int ink = 0;
    for (int x = w / 4; x < w * 3 / 4; ++x) {
        const engine::Color4 p = image.pixel(x, h / 2);
        ink += std::abs(p.r - fill.r) + std::abs(p.g - fill.g) + std::abs(p.b - fill.b) > 120;
    }
    return ink;
}

TEST(PlaceholderLabels, AWideWordStaysOnOneLine) {
    engine::Harness harness;
    engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
    // Words the first guess made too wide for their pictures: a button, a
    // rounded tile, discs.
    for (const char* name :
         {"eat/btn_camera@2x.png", "choose/pancake.png", "fruits/banana/choose.png", "eggs/step1/duck.png"}) {
        engine::Image* image = engine::Image::loadFile(name);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_GE(inkAcrossTheMiddle(*image), 3) << name << ": the label is broken over two lines";
        engine::AutoreleasePool::instance().drain();
    }
    engine::FileUtils::getInstance().resetForTests();
}

}  // namespace
