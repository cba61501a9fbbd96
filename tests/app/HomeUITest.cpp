// The settings pop-up and the code-built home menu over the placeholder
// assets: switches, storing on close, touch blocking, the three menu buttons.

#include <algorithm>
#include <filesystem>

#include "../dish/DishFixture.h"
#include "app/AudioUtil.h"
#include "app/HomeUI.h"
#include "app/SettingLayer.h"
#include "dish/FavoriteAdapter.h"
#include "dish/FavoriteLayer.h"
#include "dish/FavoriteManager.h"
#include "dish/FileUtility.h"
#include "engine/io/Settings.h"
#include "engine/render/Image.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "recipes/ChooseStep.h"
#include "recipes/EggDecoration.h"
#include "recipes/PancakeDecoration.h"
#include "widgets/ZRGridView.h"

namespace {

// Runs the settings pop-up and the menu with sounds that are recorded, not played. Switches and
// stored settings are shared by the whole process, so they are put back before and after a test.
class HomeMenu : public DishTest {
  protected:
    void SetUp() override {
        DishTest::SetUp();
        // Drops values that an earlier test left in memory without storing them.
        engine::Settings::getInstance().reloadFromDisk();
        audio = AudioUtil::getInstance();
        audio->m_allAudio = audio->m_bgMusic = audio->m_effectMusic = true;
    }
    void TearDown() override {
        audio->m_allAudio = audio->m_bgMusic = audio->m_effectMusic = true;
        DishTest::TearDown();
        engine::Settings::getInstance().reloadFromDisk();
    }
    static engine::RecordingAudioBackend& sounds() {
        // The cast is unchecked: it needs the recording backend to be the one installed.
        return static_cast<engine::RecordingAudioBackend&>(engine::AudioEngine::getInstance().backend());
    }
    template <class T>
    static T* find(engine::Node* parent) {
        // Looks only at direct children and takes the first of type T; null when there is none.
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    /// An opened pop-up, grown to full size.
    SettingLayer* openSettings() {
        SettingLayer* settings = SettingLayer::create();
        run(settings);
        // Longer than the growing takes. Taps on the panel need this, as it starts at scale 0.
        h.advance(0.6);
        return settings;
    }
    engine::ui::Button* closeButton(SettingLayer* settings) {
        // The close button has no field of its own, so it is taken as the first panel child that
        // is neither switch. A new child added before it would be returned in its place, through
        // an unchecked cast.
        for (engine::Node* child : settings->m_panel->getChildren())
            if (child != settings->m_musicButton && child != settings->m_soundButton)
                return static_cast<engine::ui::Button*>(child);
        return nullptr;
    }
    AudioUtil* audio = nullptr;
};

TEST_F(HomeMenu, SettingsOpenGrowingAndShowTheSwitchesInMemory) {
    // Set before the layer is made, because the buttons take their look from the switches at that
    // time.
    audio->m_effectMusic = false;
    SettingLayer* settings = SettingLayer::create();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->getFillColor().a, 125);
    EXPECT_FLOAT_EQ(settings->m_panel->getScale(), 0);
    run(settings);
    h.advance(0.6);
    EXPECT_FLOAT_EQ(settings->m_panel->getScale(), 1);
    // Highlighted means off: music is on and plain, effects are off and lit.
    EXPECT_FALSE(settings->m_musicButton->isHighlighted());
    EXPECT_TRUE(settings->m_soundButton->isHighlighted()) << "effects are off in memory";
}

TEST_F(HomeMenu, MusicSwitchRestartsTheHomeTuneAndEffectsSwitchFlips) {
    SettingLayer* settings = openSettings();
    // A different tune plays first, so best-day-ever.mp3 further down shows that the switch picks
    // the home tune and does not resume the last one.
    audio->playBackGroundMusic("other.mp3");
    h.tapNode(settings->m_musicButton);
    EXPECT_FALSE(audio->m_bgMusic);
    EXPECT_TRUE(settings->m_musicButton->isHighlighted());
    EXPECT_EQ(sounds().musicState(), engine::AudioState::Stopped);
    h.tapNode(settings->m_musicButton);
    EXPECT_TRUE(audio->m_bgMusic);
    EXPECT_FALSE(settings->m_musicButton->isHighlighted());
    EXPECT_EQ(sounds().musicName(), "best-day-ever.mp3");
    EXPECT_EQ(sounds().musicState(), engine::AudioState::Playing);

    h.tapNode(settings->m_soundButton);
    EXPECT_FALSE(audio->m_effectMusic);
    EXPECT_TRUE(settings->m_soundButton->isHighlighted());
}

TEST_F(HomeMenu, CloseStoresTheSwitchesOnceAndRemovesThePopUp) {
    SettingLayer* settings = openSettings();
    h.tapNode(settings->m_soundButton);
    // Reading the file again throws away what is only in memory, so the value seen is the stored
    // one.
    engine::Settings::getInstance().reloadFromDisk();
    EXPECT_TRUE(engine::Settings::getInstance().getBool(AudioUtil::kEffectKey, true)) << "not stored yet";

    engine::Scene* scene = h.runningScene();
    engine::ui::Button* close = closeButton(settings);
    ASSERT_NE(close, nullptr);
    h.tapNode(close);
    // The second press must neither restart the closing nor break it.
    h.tap(engine::Harness::centreOf(close));  // a second press while closing
    EXPECT_TRUE(settings->isClosing());
    // 0.3 s falls within the shrinking; with the next 0.4 s it is over. From then on the pointer
    // may be dead and is not used again.
    h.advance(0.3);
    EXPECT_EQ(find<SettingLayer>(scene), settings) << "still shrinking";
    h.advance(0.4);
    EXPECT_EQ(find<SettingLayer>(scene), nullptr);
    engine::Settings::getInstance().reloadFromDisk();
    // The defaults are the opposite of what is expected, here true and below false, so a key
    // absent from the file would fail the check.
    EXPECT_FALSE(engine::Settings::getInstance().getBool(AudioUtil::kEffectKey, true));
    EXPECT_TRUE(engine::Settings::getInstance().getBool(AudioUtil::kBgMusicKey, false));
}

TEST_F(HomeMenu, PopUpTakesTouchesOutsideItsPanel) {
    HomeUI* home = HomeUI::create();
    run(home);
    auto* start = static_cast<engine::ui::Button*>(home->getChildByTag(HomeUI::kStartTag));
    h.tapNode(home->getChildByTag(HomeUI::kSettingTag));
    // The pop-up is a child of the scene, beside the menu and not inside it.
    SettingLayer* settings = find<SettingLayer>(h.runningScene());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->getLocalZOrder(), HomeUI::kSettingZOrder);
    h.advance(0.6);
    // The start button lies under the pop-up, and the next tap is in the corner of the window.
    // Neither may start the game.
    h.tapNode(start);
    h.tap({5, 5});
    EXPECT_EQ(effectCount("start.mp3"), 0);
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
}

TEST_F(HomeMenu, HomeResetsPlatesAndPinsItsCornerButtons) {
    // Both plates are static and outlast a screen. They get other values first, so that plate1.png
    // can only come from the making of the menu.
    EggDecoration::egg_Plate = "pancake/2/plate3.png";
    PancakeDecoration::pan_Plate = "pancake/2/plate4.png";
    HomeUI* home = HomeUI::create();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(EggDecoration::egg_Plate, "pancake/2/plate1.png");
    EXPECT_EQ(PancakeDecoration::pan_Plate, "pancake/2/plate1.png");
    for (int tag : {HomeUI::kSettingTag, HomeUI::kFavoriteTag, HomeUI::kStartTag}) {
        engine::Node* button = home->getChildByTag(tag);
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_EQ(button->getLocalZOrder(), 1);
    }
    const engine::Vec2 fav = home->getChildByTag(HomeUI::kFavoriteTag)->getPosition();
    // The expected point comes from the same fit the menu uses, so the check does not depend on
    // the frame size.
    EXPECT_EQ(fav, visibleFit::WBVisibleFit::getDesignPoint({770, 630}, true, false, false, true));
    run(home);
    h.advance(0.8);
    // The pulse takes 0.8 s down to scale 0.8 and another 0.8 s back to 1.
    EXPECT_NEAR(home->getChildByTag(HomeUI::kStartTag)->getScale(), 0.8f, 0.01) << "pulsing";
    h.advance(0.8);
    EXPECT_NEAR(home->getChildByTag(HomeUI::kStartTag)->getScale(), 1.0f, 0.01);
}

TEST_F(HomeMenu, StartPlaysAtOnceAndChangesSceneWhenLoadingEnds) {
    HomeUI* home = HomeUI::create();
    run(home);
    engine::Scene* scene = h.runningScene();
    h.tapNode(home->getChildByTag(HomeUI::kStartTag));
    EXPECT_EQ(effectCount("start.mp3"), 1);
    EXPECT_TRUE(AdLoadingLayerBase::loadingDoneCallback);
    // The press only sets the callback and plays the sound; the scene changes when loading ends,
    // within 600 steps here.
    EXPECT_EQ(h.runningScene(), scene);
    ASSERT_TRUE(h.stepUntil([&] { return h.runningScene() != scene; }, 600));
    h.step(2);
    EXPECT_NE(find<ChooseStep>(h.runningScene()), nullptr);
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
}

TEST_F(HomeMenu, FavouritesButtonPushesTheAlbumAndCloseComesBack) {
    // The album works in the test's own folder, so it starts without favourites from elsewhere.
    FileUtility::setStoragePathOverride(root_.string());
    HomeUI* home = HomeUI::create();
    run(home);
    engine::Scene* scene = h.runningScene();
    h.tapNode(home->getChildByTag(HomeUI::kFavoriteTag));
    h.step(2);
    ASSERT_NE(h.runningScene(), scene);
    auto* album = find<FavoriteLayer>(h.runningScene());
    ASSERT_NE(album, nullptr);
    h.advance(0.5);
    h.tapNode(album->m_closeBtn);
    h.step(2);
    // The same pointer shows that the menu's scene was kept under the album and not built again.
    EXPECT_EQ(h.runningScene(), scene);
    EXPECT_EQ(effectCount("previous page.mp3"), 1);
    FileUtility::setStoragePathOverride("");
}

TEST_F(HomeMenu, TheAlbumFromTheMenuShowsItsThumbnailsAndAConfirmedDeleteRemovesThatOne) {
    namespace fs = std::filesystem;
    FileUtility::setStoragePathOverride(root_.string());
    const fs::path thumbs = FavoriteManager::thumbnailFolder(root_.string(), FavoriteLayer::kAlbum);
    fs::create_directories(thumbs);
    // Three favourites, each thumbnail of its own grey.
    for (uint8_t grey : {60, 120, 180}) {
        std::vector<uint8_t> pixels(8 * 8 * 4, 255);
        // Fills three of the four bytes of a pixel and leaves alpha at 255, so grey 60 becomes 60,
        // 60, 60, 255 and is saved as 60.png.
        for (size_t i = 0; i < pixels.size(); i += 4) std::fill_n(pixels.begin() + long(i), 3, grey);
        engine::Image* image = engine::Image::fromRaw(pixels.data(), pixels.size(), 8, 8);
        ASSERT_TRUE(image && image->save((thumbs / (std::to_string(grey) + ".png")).string(), false));
    }
    HomeUI* home = HomeUI::create();
    run(home);
    h.tapNode(home->getChildByName("btn_favorite"));
    h.step(2);
    auto* album = find<FavoriteLayer>(h.runningScene());
    ASSERT_NE(album, nullptr);
    h.advance(0.5);

    ASSERT_EQ(album->m_gridView->m_cells.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto* thumbnail = dynamic_cast<engine::Sprite*>(
            album->m_gridView->m_cells.at(i)->getChildByTag(FavoriteAdapter::kThumbnailTag));
        ASSERT_NE(thumbnail, nullptr);
        // The file name holds the expected grey, so the check works in whatever order the folder
        // was listed. It fails if a cell shows the picture of another path.
        const int grey = std::stoi(fs::path(album->m_thumbnailPaths.at(i)).stem().string());
        EXPECT_EQ(thumbnail->getTexture()->texel(4, 4).r, grey) << "cell " << i << " shows its own picture";
    }

    // Copied before the delete, as the list of paths changes with it.
    const std::string shown = album->m_thumbnailPaths.at(size_t(album->m_currentIndex));
    h.tapNode(album->m_gridView->m_cells.at(size_t(album->m_currentIndex))
                  ->getChildByTag(FavoriteAdapter::kDeleteTag));
    h.advance(0.5);
    engine::Node* yes = engine::Harness::find("btn_yes");
    ASSERT_NE(yes, nullptr) << "the question";
    h.tapNode(yes);
    h.advance(0.5);
    EXPECT_FALSE(fs::exists(shown));
    int left = 0;
    // Adds 1 for an entry other than the deleted one: of 60, 120 and 180 two must remain, so
    // nothing else was removed.
    for (const auto& entry : fs::directory_iterator(thumbs)) left += entry.path() != fs::path(shown);
    EXPECT_EQ(left, 2) << "the other two stay";
    EXPECT_EQ(album->m_gridView->m_cells.size(), 2u);
    FileUtility::setStoragePathOverride("");
}

}  // namespace
