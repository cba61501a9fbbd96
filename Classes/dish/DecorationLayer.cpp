/*
 * Runs the decorating screen: a tab fills the item strip, a picked item flies into a container,
 * and next turns that container into a picture. A tab tap goes through onCategoryChecked to the
 * virtual onListViewClick, a cell tap through onGridViewClick to the virtual onGridViewClicked,
 * and subclasses add their work in those two. m_selectedCategory links the steps: it holds the
 * index of the chosen tab, or -1 when none is open. The containers exist only once init has
 * returned true, and showSprite, onYesClickd and writePicture use them without a check.
 */
#include "dish/DecorationLayer.h"

#include "app/AudioUtil.h"
#include "app/Dialog.h"
#include "app/PictureKit.h"
#include "app/WBVisibleFit.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/MenuItem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Timeline.h"
#include "widgets/BoundedParticles.h"
#include "widgets/DecorAdapter.h"
#include "widgets/TouchScaleRoteComponent.h"
#include "widgets/WBMoveSprite.h"
#include "widgets/ZRGridView.h"

namespace ui = engine::ui;
using visibleFit::WBVisibleFit;

namespace {
// Anchor and position at zero make the container's coordinates equal to its parent's, so points
// from WBVisibleFit hold inside it unchanged. The window size set here is also the size of the
// picture that writePicture makes.
engine::Sprite* makeContainer() {
    engine::Sprite* container = engine::Sprite::create(DecorationLayer::kContainerPicture);
    if (!container) return nullptr;
    container->setContentSize(engine::Director::instance().getWindowSize());
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    return container;
}
}  // namespace

DecorationLayer::DecorationLayer() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // For a visible size of 1136 x 768 this spans x 450 to 1036 and y 140 to 658, leaving 100
    // units free at the right and 110 at the top.
    m_dropRect = engine::Rect(450, 140, visible.width - 550, visible.height - 250);
}

DecorationLayer::~DecorationLayer() {
    if (m_itemAdapter) m_itemAdapter->release();
    if (m_decorContainer) m_decorContainer->release();
    if (m_topContainer) m_topContainer->release();
}

std::string DecorationLayer::picturePath() {
    return engine::FileUtils::getInstance().writablePath() + kPictureName;
}

bool DecorationLayer::init() {
    if (!BaseLayer::init(kLayout) || !m_root) {
        engine::log("DecorationLayer: the layout could not be loaded");
        return false;
    }
    engine::Sprite* decorContainer = makeContainer();
    engine::Sprite* topContainer = makeContainer();
    engine::Node* panel = ui::findByName(m_root, kPanelName);
    ZRGridView* itemGrid = ZRGridView::create(engine::Size(kStripWidth, kStripHeight));
    if (!decorContainer || !topContainer || !panel || !itemGrid) {
        engine::log("DecorationLayer: the containers or the item strip could not be built");
        return false;
    }
    // The screen holds the containers until the subclass adds them; the
    // members are set only once held, so a failed init leaves nothing to release.
    engine::assignRetained(m_decorContainer, decorContainer);
    engine::assignRetained(m_topContainer, topContainer);
    m_itemGrid = itemGrid;
    const engine::Size panelSize = panel->getContentSize();
    m_itemGrid->setPosition(panelSize.width / 2, panelSize.height / 2);
    m_itemGrid->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    m_itemGrid->setItemClickCall(
        [this](int tag, engine::MenuItem* item, int index) { onGridViewClick(tag, item, index); });
    m_itemGrid->m_rows = 1;
    m_itemGrid->m_hSpacing = kStripSpacing;
    panel->addChild(m_itemGrid);
    return true;
}

void DecorationLayer::onEnter() {
    StepLayer::onEnter();
    if (m_timeline) m_timeline->play("in", false);
    // The flag keeps a later entry from stacking a second background on the first. While no name
    // is set the flag stays up, so a name given afterwards is still picked up at the next entry.
    if (!m_bgName.empty() && m_firstEnter) {
        m_firstEnter = false;
        m_bgSprite = engine::Sprite::create(m_bgName);
        if (m_bgSprite) {
            WBVisibleFit::setPosition(m_bgSprite, 480, 320);
            addChild(m_bgSprite, kBgZOrder);
        }
    }
    if (m_selectedCategory != -1) showDecBg();
}

void DecorationLayer::onEnterTransitionDidFinish() {
    StepLayer::onEnterTransitionDidFinish();
    if (ui::Widget* reset = ui::asWidget(ui::findByName(m_root, kResetName))) {
        reset->setTouchCallback(
            [this](engine::Ref* sender, ui::TouchPhase type) { onResetClicked(sender, type); });
    }
    m_categoryTabs.setListView(ui::asScrollView(ui::findByName(m_root, kTabsName)));
    m_categoryTabs.selectCall = [this](ui::CheckBox* tab, int index) { onCategoryChecked(tab, index); };
}

void DecorationLayer::onCategoryChecked(ui::CheckBox* tab, int index) {
    showDecBg();
    onListViewClick(tab ? tab->getTag() : -1, nullptr, index);
}

void DecorationLayer::onListViewClick(int, engine::MenuItem*, int index) {
    AudioUtil::getInstance()->playEffect(kSelectSound, false);
    m_selectedCategory = index;
}

// The result points into the caller's table and is no copy, so the table has to outlive its use.
const DecorationLayer::TabCategory* DecorationLayer::categoryAt(std::span<const TabCategory> table,
                                                                int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

const DecorationLayer::TabCategory* DecorationLayer::categoryNamed(std::span<const TabCategory> table,
                                                                   const std::string& key) {
    for (const TabCategory& category : table)
        if (key == category.key) return &category;
    return nullptr;
}

// Items are numbered from 0, so a count of 3 asks for icons 0, 1 and 2. The key is stored before
// the adapter is checked, so it changes even on a screen without one. The adapter gets its new
// items before it is handed to the grid, so the grid does not read the old list.
void DecorationLayer::fillStrip(const TabCategory* category) {
    std::vector<std::string> icons;
    if (category) {
        for (int i = 0; i < category->count; ++i)
            icons.push_back(PictureKit::numbered(category->iconPattern, i));
        m_categoryKey = category->key;
    }
    if (!m_itemAdapter) return;
    m_itemAdapter->setNewItem(icons, {});
    m_itemAdapter->setIconName(m_categoryKey);
    if (m_itemGrid) m_itemGrid->setAdapter(m_itemAdapter);
}

void DecorationLayer::onGridViewClicked(int, engine::MenuItem*, int) {}

void DecorationLayer::showDecBg() {
    if (!m_timeline) return;
    m_timeline->play("icon2_in", false);
    m_timeline->setLastFrameCallback([this] { scrollItemsHome(); });
}

// m_timeline needs no check here: showDecBg, which installs this call, returns early without a
// timeline.
void DecorationLayer::scrollItemsHome() {
    m_timeline->clearFrameEventCallback();
    if (!m_itemGrid || !m_itemGrid->m_scrollView) return;
    engine::Node* content = m_itemGrid->m_scrollView->getContainer();
    if (!content) return;
    // An earlier action still moving the content would work against the scroll started next.
    content->stopAllActions();
    content->runAction(engine::MoveTo::create(kScrollHomeSeconds, engine::Vec2(0, 0)));
}

void DecorationLayer::HideDecBg() {
    if (m_timeline) m_timeline->playRange(kHideStartFrame, kHideEndFrame, false);
}

// The selected category is already -1 when onGridViewClicked runs, so an override has to tell the
// category by m_categoryKey, which stays as fillStrip left it.
void DecorationLayer::onGridViewClick(int tag, engine::MenuItem* item, int index) {
    HideDecBg();
    m_selectedCategory = -1;
    AudioUtil::getInstance()->playEffect(kAddSound, false);
    onGridViewClicked(tag, item, index);
}

void DecorationLayer::showSprite(engine::Sprite* sprite, float toX, float toY, float fromX, float fromY,
                                 int z, bool add) {
    if (!sprite) return;
    // One flight per sprite: a second pick of a flying one replaces its flight.
    sprite->stopAllActionsByTag(kFlyActionTag);
    WBVisibleFit::setPosition(sprite, fromX, fromY);
    if (add) {
        if (auto* moving = dynamic_cast<wbSprite::MoveSprite*>(sprite)) moving->setDoEnded(false);
        m_decorContainer->addChild(sprite, z);
    }
    // Next waits for the decoration to land, so the picture never catches it mid-flight.
    if (m_nextButton) m_nextButton->setEnabled(false);
    // The move needs a point already shifted by the fit, while the callback keeps the layout point
    // because showParticle shifts it itself. With an offset of (88, 64) a target of (480, 320)
    // becomes a move to (568, 384), and (480, 320) is passed on. The callback can hold the plain
    // sprite pointer because the sprite itself runs the action.
    engine::Action* flight = engine::Sequence::create(
        engine::MoveTo::create(kFlySeconds, WBVisibleFit::getDesignPoint(engine::Vec2(toX, toY))),
        engine::CallBack::create([this, sprite, toX, toY] { onSpriteArrived(sprite, toX, toY); }));
    // The tag marks the whole sequence as a flight: isFlying and the stop at the start of
    // showSprite find it by this.
    flight->setTag(kFlyActionTag);
    sprite->runAction(flight);
}

// showSprite adds the fit's offset, so it is taken off here. A cell at world point (300, 100) with
// an offset of (88, 64) yields (212, 36), and the flight starts at (300, 100) again.
engine::Vec2 DecorationLayer::cellStartPoint(const engine::MenuItem* cell) {
    if (!cell || !cell->getParent()) return engine::Vec2();
    const engine::Vec2 world = cell->getParent()->convertToWorldSpace(cell->getPosition());
    const engine::Size offset = WBVisibleFit::getOffset();
    return engine::Vec2(world.x - offset.width, world.y - offset.height);
}

void DecorationLayer::onSpriteArrived(engine::Sprite* sprite, float toX, float toY) {
    // The wiggle carries no flight tag, so next does not wait for it.
    sprite->runAction(engine::Sequence::create(engine::RotateTo::create(kWiggleSeconds, kWiggleDegrees),
                                               engine::RotateTo::create(kWiggleSeconds, 0)));
    showParticle(toX, toY);
    // The landed sprite's flight is still running: it is this very call.
    if (m_nextButton && !isFlying(sprite)) m_nextButton->setEnabled(true);
}

bool DecorationLayer::isFlying(const engine::Node* except) const {
    // Flying sprites live on this screen or in one of its two containers.
    for (const engine::Node* parent :
         {static_cast<const engine::Node*>(this), static_cast<const engine::Node*>(m_decorContainer),
          static_cast<const engine::Node*>(m_topContainer)}) {
        if (!parent) continue;
        // Looks at direct children only, so a sprite nested deeper would not hold next back.
        for (const engine::Node* child : parent->getChildren())
            if (child != except && child->getActionByTag(kFlyActionTag)) return true;
    }
    return false;
}

// Serves code that ends a flight early, for instance by removing the sprite: such a flight never
// reaches onSpriteArrived, which otherwise enables next.
void DecorationLayer::enableNextWhenLanded() {
    if (m_nextButton && !isFlying(nullptr)) m_nextButton->setEnabled(true);
}

void DecorationLayer::hideTabsFrom(int count) {
    // Ends at the first number without a node, so the tabs have to be numbered without gaps. A
    // count of 4 hides tab4, tab5 and so on.
    for (int tab = count; engine::Node* box = ui::findByName(m_root, PictureKit::numbered("tab%d", tab));
         ++tab)
        box->setVisible(false);
}

void DecorationLayer::showParticle(float x, float y) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(kParticleFile);
    if (!particles) return;
    WBVisibleFit::setPosition(particles, x, y);
    // One shower per placed decoration: it leaves when its last particle has
    // died, and an endless one is stopped first.
    BoundedParticles::bound(particles, kShowerMaxSeconds);
    addChild(particles, kParticleZOrder);
}

// m_resetBgName keeps the starting picture for a reset even when a subclass later changes
// m_bgName.
void DecorationLayer::setBgName(const std::string& path) {
    m_bgName = path;
    m_resetBgName = path;
}

void DecorationLayer::onResetClicked(engine::Ref*, ui::TouchPhase type) {
    if (m_touchLocked || type != ui::TouchPhase::ENDED) return;
    Dialog* dialog = Dialog::create(true, kResetText);
    if (!dialog) return;
    dialog->setOnBtnClickListner(this);
    addChild(dialog, kDialogZOrder);
}

void DecorationLayer::onYesClickd(engine::Ref* dialog) {
    StepLayer::onYesClickd(dialog);
    AudioUtil::getInstance()->playEffect(kResetSound, false);
    m_bgName = m_resetBgName;
    if (m_bgSprite && !m_bgName.empty()) m_bgSprite->setTexture(m_bgName);
    // Pointers kept to sprites in the containers are stale from here on unless their holder
    // retained them.
    m_decorContainer->removeAllChildren(true);
    m_topContainer->removeAllChildren(true);
}

void DecorationLayer::onNextClicked(engine::Ref* sender, ui::TouchPhase type) {
    StepLayer::onNextClicked(sender, type);
    if (type != ui::TouchPhase::ENDED) return;
    m_categoryTabs.resetState();
    // With -1 here onEnter does not slide the strip in when the screen is entered again.
    m_selectedCategory = -1;
    writePicture();
}

void DecorationLayer::writePicture() {
    // A later load of the path decodes the new file, not an older picture.
    engine::TextureCache::getInstance().removeForKey(picturePath());
    const engine::Size size = m_decorContainer->getContentSize();
    engine::RenderTexture* texture = engine::RenderTexture::create(int(size.width), int(size.height));
    if (!texture) return;
    texture->setPosition(size.width / 2, size.height / 2);
    // Visible edit frames would be drawn into the picture, so they are hidden before the render. A
    // child without the component gives a null cast and is skipped.
    for (engine::Node* child : m_decorContainer->getChildren()) {
        if (auto* frame =
                dynamic_cast<TouchScaleRoteComponent*>(child->getComponent(TOUCH_SCALEROTE_COMPONENT)))
            frame->hideUI();
    }
    texture->render(m_decorContainer);
    // Written atomically: a failed write leaves the previous picture in place.
    if (!texture->saveFile(kPictureName, engine::RenderTexture::FileFormat::PNG, true))
        engine::log("DecorationLayer: \"temp.png\" could not be written");
    // The readers show the drawing itself, so a file that could not be
    // written (a read-only or full folder) never puts an earlier dish there.
    // Each reader is made by the next press right after this, before any
    // screen enters and purges the unused textures.
    if (engine::Image* drawn = texture->readImage()) {
        engine::TextureCache::getInstance().add(drawn, picturePath());
        drawn->release();
    }
    engine::Renderer::instance().flush();
}

// Looks up the same key that writePicture stored the drawing under; with a different string the
// lookup would miss and the file would be read instead.
engine::Sprite* DecorationLayer::createDishSprite() {
    if (engine::Texture* drawn = engine::TextureCache::getInstance().find(picturePath()))
        return engine::Sprite::createWithTexture(drawn);
    return engine::Sprite::create(picturePath());
}
