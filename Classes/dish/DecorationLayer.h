#pragma once
// The screen every recipe decorates its dish on: the layout "decoration2.csb"
// with its category tabs, reset and next buttons, a horizontal item strip in
// the panel "icon_bg" that slides in when a tab is chosen and away when an
// item is picked, a background picture and two window-sized transparent
// containers. Everything in the decoration container (the dish, its plate,
// the decorations) and nothing else becomes "temp.png" in the writable folder
// when next is pressed; the eat screens show that picture, kept in memory.
//
// Stacking: background z 0, decoration container z 4, top container z 5
// (both added by the subclass), particles z 20, layout root z 30, reset
// dialog z 50.
//
// A subclass overrides init (calling this one first, then setBgName, the
// adapter with setAdapter, the containers and the dish), onListViewClick
// (fills the strip), onGridViewClicked (places the picked item),
// onYesClickd (puts its dish back) and onNextClicked (changes the scene after
// this one wrote the picture); each calls the base first.

#include <span>
#include <string>

#include "app/StepLayer.h"
#include "engine/base/Rect.h"
#include "widgets/CheckBoxListView.h"
#include "widgets/ZRGridViewScrollCallback.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine

class DecorAdapter;
class ZRGridView;

class DecorationLayer : public StepLayer, public ZRGridViewScrollCallback {
  public:
    ~DecorationLayer() override;

    using StepLayer::init;
    /// The layout, the two containers and the item strip; false without the
    /// layout or its panel "icon_bg".
    bool init() override;
    /// "in"; the background on the first entry; the strip again when a category is open.
    void onEnter() override;
    /// Hooks the reset button and the tabs (again at every return to the screen).
    void onEnterTransitionDidFinish() override;

    /// Yes of any dialog of this screen (the start-over question included):
    /// "reset.mp3", the starting background back, both containers emptied.
    void onYesClickd(engine::Ref* dialog) override;
    /// At the touch end: tabs cleared, edit frames hidden, and the decoration
    /// container written as "temp.png" before this returns.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;

    /// An item of the strip was picked; empty here.
    virtual void onGridViewClicked(int tag, engine::MenuItem* item, int index);
    void onScrolling(float, float) override {}
    void onScrollEnd(float, float) override {}
    /// A category was chosen: "select.mp3" and the category remembered.
    virtual void onListViewClick(int tag, engine::MenuItem* item, int index);

    /// The reset button: asks whether to reset, at z 50.
    void onResetClicked(engine::Ref* sender, engine::ui::TouchPhase type);
    /// The strip's cell taps: strip away, category forgotten, "add.mp3", onGridViewClicked.
    void onGridViewClick(int tag, engine::MenuItem* item, int index);
    /// Slides the strip in ("icon2_in"); its content scrolls home when it has arrived.
    void showDecBg();
    /// Slides the strip away: the timeline's frames 50 to 70 take the panel out of view.
    void HideDecBg();
    /// Flies the sprite from the layout point (fromX, fromY) to (toX, toY) in
    /// 0.4 s, then wiggles it and showers particles at the target; next is
    /// disabled during the flight and enabled when the last flight in the air
    /// has landed. A sprite already flying flies on from where it is to the
    /// new target. With add the sprite (a wbSprite::MoveSprite not yet on
    /// screen) joins the decoration container at z and stays where a drag
    /// leaves it.
    void showSprite(engine::Sprite* sprite, float toX, float toY, float fromX, float fromY, int z, bool add);
    /// The layout point a picked item flies in from: the tapped cell's world
    /// point less the screen fit's offset; the origin without a cell.
    static engine::Vec2 cellStartPoint(const engine::MenuItem* cell);
    /// "plist/rain.plist" at the layout point, z 20; it removes itself when
    /// done (an endless one stops emitting after kShowerMaxSeconds).
    void showParticle(float x, float y);
    /// The background shown on the first entry and restored by reset.
    void setBgName(const std::string& path);

    engine::Sprite* getDecorContainer() const { return m_decorContainer; }
    engine::Sprite* getTopContainer() const { return m_topContainer; }
    engine::Sprite* getBgSprite() const { return m_bgSprite; }
    ZRGridView* getItemGrid() const { return m_itemGrid; }
    int getSelectedCategory() const { return m_selectedCategory; }
    const std::string& getBgName() const { return m_bgName; }

    static constexpr const char* kLayout = "decoration2.csb";
    static constexpr const char* kContainerPicture = "home/transparent.png";
    static constexpr const char* kPanelName = "icon_bg";
    static constexpr const char* kTabsName = "icon_scroll";
    static constexpr const char* kResetName = "btn_reset";
    static constexpr const char* kResetText = "Are you sure you want to reset your food?";
    static constexpr const char* kParticleFile = "plist/rain.plist";
    static constexpr const char* kSelectSound = "select.mp3";
    static constexpr const char* kAddSound = "add.mp3";
    static constexpr const char* kResetSound = "reset.mp3";
    static constexpr const char* kPictureName = "temp.png";
    static constexpr float kStripWidth = 721;
    static constexpr float kStripHeight = 111;
    static constexpr float kStripSpacing = 20;
    static constexpr float kScrollHomeSeconds = 0.5f;
    static constexpr float kFlySeconds = 0.4f;
    static constexpr float kWiggleSeconds = 0.1f;
    static constexpr float kWiggleDegrees = 15;
    static constexpr float kShowerMaxSeconds = 1.0f;
    static constexpr int kHideStartFrame = 50;
    static constexpr int kHideEndFrame = 70;
    static constexpr int kBgZOrder = 0;
    static constexpr int kParticleZOrder = 20;
    static constexpr int kDialogZOrder = 50;
    static constexpr int kFlyActionTag = 0x464c59;

    /// The full path of "temp.png" in the writable folder.
    static std::string picturePath();
    /// The dish of the last next press as a new sprite, for the eat screen or
    /// final table that press makes: the picture drawn then, kept in the
    /// texture cache under picturePath(), so this dish shows even when
    /// "temp.png" could not be written and an older one is still on disk. The
    /// file only when the cache holds no picture; null when that cannot be
    /// read either.
    static engine::Sprite* createDishSprite();

    /// One category of a screen's tab strip: its key, how many items it has,
    /// and the patterns (one %d, the item number) of their strip icons and
    /// of the pictures placed when one is picked.
    struct TabCategory {
        const char* key;
        int count;
        const char* iconPattern;
        const char* picturePattern;
    };
    /// The category at the tab index; null outside the table.
    static const TabCategory* categoryAt(std::span<const TabCategory> table, int index);
    /// The category with that key; null when the table has none.
    static const TabCategory* categoryNamed(std::span<const TabCategory> table, const std::string& key);

  protected:
    DecorationLayer();

    /// The strip shows the category's icons and its key becomes the one
    /// remembered; null empties the strip and keeps the key.
    void fillStrip(const TabCategory* category);
    /// The shared layout has more tabs than some dishes have categories:
    /// the tabs from "tab<count>" on are hidden.
    void hideTabsFrom(int count);
    /// Next works again, unless a decoration is still in the air.
    void enableNextWhenLanded();

    bool m_firstEnter = true;
    int m_selectedCategory = -1;
    engine::Sprite* m_bgSprite = nullptr;
    /// Limit of draggable decorations; each screen sets its own in init.
    engine::Rect m_dropRect;
    std::string m_categoryKey;
    /// Made by the subclass with new; this screen releases that reference.
    DecorAdapter* m_itemAdapter = nullptr;
    std::string m_bgName;
    std::string m_resetBgName;
    ZRGridView* m_itemGrid = nullptr;
    engine::Sprite* m_decorContainer = nullptr;
    engine::Sprite* m_topContainer = nullptr;
    CheckBoxListView m_categoryTabs;

  private:
    /// Last frame of "icon2_in": the strip's content back at its start.
    void scrollItemsHome();
    void onCategoryChecked(engine::ui::CheckBox* tab, int index);
    void onSpriteArrived(engine::Sprite* sprite, float toX, float toY);
    /// Some sprite other than `except` on this screen is still flying in.
    bool isFlying(const engine::Node* except) const;
    /// The decoration container drawn into the window-sized "temp.png" and
    /// kept in memory under the same path.
    void writePicture();
};
