// The labels of the placeholder pictures: a word too wide for its picture at
// the generator's first guess of the size is drawn smaller, not broken between
// its letters over two lines; a chosen decoration tab still shows its label.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"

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

// A chosen tab shows its mark stretched over the whole tab (the check box's
// cross): the mark frames the tab and leaves its label as it was.
TEST(PlaceholderLabels, AChosenTabKeepsItsLabel) {
    engine::Harness harness;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setAssetRoot(KG_ASSET_ROOT);
    files.setSearchPaths({"juice", "home", "juice/image", "juice/studio", "juice/sound", "velaUI"});
    engine::Node* root = engine::ui::LayoutLoader::createNode("decoration2.csb");
    ASSERT_NE(root, nullptr);
    root->setContentSize({1136, 768});
    engine::ui::LayoutLoader::doLayout(root);
    auto* tab = engine::ui::asCheckBox(engine::ui::findByName(root, "tab1"));
    ASSERT_NE(tab, nullptr);
    const engine::Vec2 corner = tab->convertToWorldSpace({0, 0});
    const int left = int(corner.x), top = int(768 - corner.y - tab->getContentSize().height);
    const int w = int(tab->getContentSize().width), h = int(tab->getContentSize().height);

    engine::Image* plain = engine::FrameRenderer::capture(root, 1136, 768);
    tab->setSelected(true);
    engine::Image* chosen = engine::FrameRenderer::capture(root, 1136, 768);
    ASSERT_TRUE(plain && chosen);
    int labelChanged = 0;
    for (int y = top + h / 4; y < top + h * 3 / 4; ++y)
        for (int x = left + w / 5; x < left + w * 4 / 5; ++x)
            labelChanged += plain->pixel(x, y) != chosen->pixel(x, y);
    EXPECT_EQ(labelChanged, 0) << "the mark hides the label";
    EXPECT_NE(plain->pixel(left + w / 2, top + 2), chosen->pixel(left + w / 2, top + 2)) << "no mark shows";
    plain->release();
    chosen->release();
    engine::AutoreleasePool::instance().drain();
    engine::ui::LayoutLoader::clearCache();
    files.resetForTests();
}

}  // namespace
