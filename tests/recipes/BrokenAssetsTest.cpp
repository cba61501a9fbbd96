// The recipe screens over broken assets: each made without one of the files
// it opens gives null or a screen that runs, and leaves the engine as it was.

#include <string>
#include <utility>

#include "../BrokenAssets.h"
#include "RecipeFixture.h"
#include "recipes/ChooseMachien.h"
#include "recipes/ChooseStep.h"
#include "recipes/EggDecoration.h"
#include "recipes/EggEat.h"
#include "recipes/EggStep1.h"
#include "recipes/EggStep2.h"
#include "recipes/EggStep3.h"
#include "recipes/EggStep4.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeEat.h"
#include "recipes/PancakeStep1.h"
#include "recipes/PancakeStep2.h"
#include "recipes/PancakeStep3.h"

namespace {

// Gives each test its own BrokenAssets. As a member it is built before SetUp() runs and destroyed
// after TearDown(), so it is there for the whole life of the screens.
class RecipeBrokenAssets : public RecipeTest {
  protected:
    BrokenAssets assets;
};

TEST_F(RecipeBrokenAssets, ChoiceAndEggScreens) {
    // Each entry pairs a name for the report with a function instead of a finished screen, because
    // the screen has to be made anew under each broken condition.
    assets.sweepAll(
        {
            {"ChooseStep", [] { return ChooseStep::createScene(); }},
            {"EggStep1", [] { return EggStep1::createScene(); }},
            {"EggStep2", [] { return EggStep2::createScene(); }},
            {"EggStep3", [] { return EggStep3::createScene(); }},
            {"EggStep4", [] { return EggStep4::createScene(); }},
            {"EggDecoration", [] { return EggDecoration::createScene(); }},
            {"EggEat",
             [] {
                 // The bare layer is handed over here, not a scene around it, so a null from
                 // create() reaches the sweep as it is.
                 return EggEat::create("pancake/0/bg0.png", "PNG/show/tap_to_eat.png",
                                       "eggs/decor/plate.png");
             }},
        },
        h);
}

TEST_F(RecipeBrokenAssets, PancakeScreens) {
    // ChooseMachien is swept on its own as well, since it is a layer laid over a step and has
    // files of its own to open.
    assets.sweepAll(
        {
            {"PancakeStep1", [] { return PancakeStep1::createScene(); }},
            {"PancakeStep2", [] { return PancakeStep2::createScene(); }},
            {"PancakeStep3", [] { return PancakeStep3::createScene(); }},
            {"ChooseMachien", [] { return ChooseMachien::create(); }},
            {"PancakeDecoration", [] { return PancakeDecoration::createScene(); }},
            {"PancakeEat",
             [] {
                 // The same arguments as the monkey's PancakeEat row, but without the scene around
                 // the layer, so here too a failed create() shows as null.
                 return PancakeEat::create("pancake/0/bg.jpg", "PNG/show/tap_to_eat.png",
                                           "pancake/2/plate1.png", "pancake/0/tablecloth.png", "");
             }},
        },
        h);
}

}  // namespace
