// The juice screens over broken assets: each made without one of the files it
// opens gives null or a screen that runs, and leaves the engine as it was.

#include <string>
#include <utility>

#include "../BrokenAssets.h"
#include "JuiceFixture.h"
#include "juice/BlendStepLayer.h"
#include "juice/CutStepLayer.h"
#include "juice/FruitGameLayer.h"
#include "juice/JuiceDecoration.h"
#include "juice/JuiceDrink.h"
#include "juice/MyChooseStep.h"
#include "juice/RepairStepLayer.h"
#include "juice/WashLayer.h"

namespace {

// Derives from the juice fixture, so a sweep gets the harness h and a model that already has a
// chosen fruit.
class JuiceBrokenAssets : public JuiceTest {
  protected:
    // The base set-up has to run first; fruit 0 is then chosen, so the swept screens start from
    // one known fruit and not from the model's starting one.
    void SetUp() override {
        JuiceTest::SetUp();
        model().setFruit(0);
    }
    BrokenAssets assets;
};

TEST_F(JuiceBrokenAssets, ChoiceAndStepScreens) {
    // The creators are handed over as uncalled lambdas, so no screen exists before the sweep
    // starts. MyChooseStep is the one wrapped in a JuiceMakerScene; the other five are tried as
    // bare layers.
    assets.sweepAll(
        {
            {"MyChooseStep", [] { return JuiceMakerScene::create(MyChooseStep::create()); }},
            {"WashLayer", [] { return WashLayer::create(); }},
            {"CutStepLayer", [] { return CutStepLayer::create(); }},
            {"FruitGameLayer", [] { return FruitGameLayer::create(); }},
            {"RepairStepLayer", [] { return RepairStepLayer::create(); }},
            {"BlendStepLayer", [] { return BlendStepLayer::create(); }},
        },
        h);
}

TEST_F(JuiceBrokenAssets, GlassDecorationAndDrink) {
    assets.sweep(
        "JuiceDecoration", [] { return JuiceDecoration::createScene(); }, h);
    // The picture names are spelled out here, so the drink needs nothing left behind by the
    // decoration sweep above.
    assets.sweep(
        "JuiceDrink",
        [] {
            return JuiceDrink::create("pancake/0/bg0.png", "home/btn_taptoeat@2x.png",
                                      "category/umbrella/umbrella2.png", "category/straw/straw0.png",
                                      "category/sticker/sticker3.png", "");
        },
        h);
}

}  // namespace
