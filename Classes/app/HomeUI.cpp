/*
 * Builds the menu from a small table of buttons and routes their taps by tag. init gives each
 * button the same handler, onButtonClicked, which pushes the album, adds the settings pop-up or
 * starts the ads loading screen. That last path leaves this object: the static enterChooseStep is
 * stored as the loading screen's callback and later replaces the running scene.
 */
#include "app/HomeUI.h"

#include "app/AudioUtil.h"
#include "app/SceneWith.h"
#include "app/SettingLayer.h"
#include "app/WBVisibleFit.h"
#include "dish/FavoriteLayer.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "recipes/ChooseStep.h"
#include "recipes/EggDecoration.h"
#include "recipes/PancakeDecoration.h"
#include "services/AdLoadingLayerBase.h"
#include "services/AdsLoadingLayer.h"
#include "services/android/AdsManager.h"

namespace ui = engine::ui;

engine::Scene* HomeUI::createScene() {
    return sceneWith<HomeUI>();
}

bool HomeUI::init() {
    if (!engine::Layer::init()) return false;
    // Both plates are static, so a choice made earlier outlives its screen until it is reset here.
    EggDecoration::egg_Plate = kFirstPlate;
    PancakeDecoration::pan_Plate = kFirstPlate;

    struct Entry {
        int tag;
        const char* name;
        const char* picture;
        bool corner;
        float x, y;
    };
    // The tag links a row to its case in onButtonClicked, so a new row needs a case there as well;
    // a tag without one is ignored.
    static constexpr Entry kButtons[] = {{kSettingTag, "btn_setting", kSettingPicture, true, 650, 630},
                                         {kFavoriteTag, "btn_favorite", kFavoritePicture, true, 770, 630},
                                         {kStartTag, "btn_start", kStartPicture, false, 480, 300}};
    for (const Entry& entry : kButtons) {
        ui::Button* button = ui::Button::create(entry.picture);
        // A picture that fails to load drops only its own button, and the menu is still built.
        if (!button) continue;
        button->setName(entry.name);
        // Corner buttons hang from the middle of their top edge, so their y of 630 stands for the
        // top of the button and not its centre.
        if (entry.corner) button->setAnchorPoint({0.5f, 1.0f});
        visibleFit::WBVisibleFit::setPosition(button, entry.x, entry.y, entry.corner, false, false,
                                              entry.corner);
        button->setTouchEnabled(true);
        button->setTouchCallback(
            [this](engine::Ref* sender, ui::TouchPhase type) { onButtonClicked(sender, type); });
        addChild(button, 1, entry.tag);
        if (entry.tag == kStartTag) {
            // The reverse brings the scale back, 1 to 0.8 to 1, in a cycle of 1.6 s. Repeating the
            // shrink alone would go on to 0.64 and below.
            auto* shrink = engine::ScaleBy::create(kPulseSeconds, kPulseScale);
            button->runAction(
                engine::RepeatForever::create(engine::Sequence::create(shrink, shrink->reverse())));
        }
    }
    return true;
}

void HomeUI::onButtonClicked(engine::Ref* sender, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED) return;
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case kFavoriteTag:
            // Pushed and not replaced, so this menu stays on the director's stack beneath the
            // album.
            if (engine::Scene* album = FavoriteLayer::createScene())
                engine::Director::instance().pushScene(album);
            else
                engine::log("HomeUI: the favourites album could not be built");
            break;
        case kStartTag:
            AudioUtil::getInstance()->playEffect(kStartSound, false);
            AdsManager::getInstance()->showAds(kTypeBannerAds);
            // Set before showAds, so the loading screen has its task from the moment it starts.
            AdLoadingLayerBase::loadingDoneCallback = &HomeUI::enterChooseStep;
            AdsLoadingLayer::showAds(true);
            break;
        case kSettingTag:
            // The pop-up becomes a sibling of this layer, so its z order counts among the parent's
            // children; without a parent it is not shown.
            if (SettingLayer* settings = SettingLayer::create(); settings && getParent())
                getParent()->addChild(settings, kSettingZOrder);
            break;
        default:
            break;
    }
}

void HomeUI::enterChooseStep() {
    // The callback is shared by every user of the loading screen; left set, it could lead a later
    // one to the recipe choice again.
    AdLoadingLayerBase::loadingDoneCallback = nullptr;
    if (engine::Scene* choice = ChooseStep::createScene())
        engine::Director::instance().replaceScene(choice);
    else
        engine::log("HomeUI: the recipe choice could not be built");
}
