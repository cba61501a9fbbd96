// The shell's screens and dialogs over broken assets: each made without one of
// the files it opens gives null or a screen that runs, and leaves the engine
// as it was.

#include <string>
#include <utility>

#include "../BrokenAssets.h"
#include "GameFlowFixture.h"
#include "app/Dialog.h"
#include "app/HomeScene.h"
#include "app/HomeUI.h"
#include "app/LoadingLayer.h"
#include "app/MyDialog.h"
#include "app/SettingLayer.h"

namespace {

class AppBrokenAssets : public GameFlowTest {
  protected:
    BrokenAssets assets;
};

TEST_F(AppBrokenAssets, ScreensAndDialogs) {
    assets.sweepAll(
        {
            {"LoadingLayer", [] { return LoadingLayer::create(); }},
            {"HomeScene", [] { return HomeScene::createScene(); }},
            {"HomeUI", [] { return HomeUI::createScene(); }},
            {"SettingLayer", [] { return SettingLayer::create(); }},
            {"Dialog yes/no", [] { return Dialog::create(true, "?"); }},
            {"Dialog OK", [] { return Dialog::create(false, "!"); }},
            {"MyDialog", [] { return MyDialog::create("?", "ui02_btn_yes.png", "ui02_btn_no.png"); }},
            {"MyDialog picture",
             [] {
                 return MyDialog::createWithPixtrue("decoration/icon_bg.png", "ui02_btn_yes.png",
                                                    "ui02_btn_no.png");
             }},
        },
        h);
}

}  // namespace
