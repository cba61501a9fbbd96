/*
 * Shows the album as a carousel: init reads the thumbnail paths, gives them to an adapter and lets
 * a one-row grid build the cells. Scroll events then drive the look: while the row moves, pictures
 * are held only near the view and cells are rescaled, and when it stops the middle cell becomes
 * current and shows its delete button. A confirmed deletion comes back as an index into the path
 * list, so that list and the adapter's data must change together before the grid refreshes.
 */
#include "dish/FavoriteLayer.h"

#include <algorithm>

#include "app/AudioUtil.h"
#include "app/SceneWith.h"
#include "app/WBVisibleFit.h"
#include "dish/FavoriteAdapter.h"
#include "dish/FavoriteManager.h"
#include "engine/base/Log.h"
#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "widgets/ZRGridView.h"

namespace ui = engine::ui;

namespace {
// How far beyond either edge of the row a cell still holds its picture, so
// that a cell coming into view is already shown.
constexpr float kPictureMargin = 2 * FavoriteAdapter::kItemWidth;
}  // namespace

engine::Scene* FavoriteLayer::createScene() {
    return sceneWith<FavoriteLayer>();
}

FavoriteLayer::~FavoriteLayer() {
    // Drops the reference that new gave init; the pointer is still null when the base init failed.
    if (m_favAdapter) m_favAdapter->release();
}

bool FavoriteLayer::init() {
    if (!BaseLayer::init(std::string())) return false;
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        visibleFit::WBVisibleFit::setPosition(background, 480, 320);
        addChild(background, 1);
    }
    m_closeBtn = ui::Button::create(kClosePicture);
    if (m_closeBtn) {
        visibleFit::WBVisibleFit::setPosition(m_closeBtn, 909.5f, 590.5f, true, false, false, true);
        m_closeBtn->setTouchEnabled(true);
        m_closeBtn->setTouchCallback(
            [this](engine::Ref* sender, ui::TouchPhase type) { onBackClicked(sender, type); });
        addChild(m_closeBtn, 2);
    }

    // The manager appends to the list and leaves it empty without a storage root; the row then has
    // no cells.
    FavoriteManager::getInstace()->obtainFavoritePaths(m_picturePaths, m_thumbnailPaths, kAlbum);
    m_favAdapter = new FavoriteAdapter(m_thumbnailPaths);
    m_favAdapter->setCallback([this](int index) { onDeleteClicked(index); });

    const engine::Director& director = engine::Director::instance();
    m_gridView = ZRGridView::create(engine::Size(director.getWindowSize().width, kRowHeight));
    if (!m_gridView) return false;
    m_gridView->m_hSpacing = kCellOverlap;
    m_gridView->m_rows = 1;
    m_gridView->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    visibleFit::WBVisibleFit::setPosition(m_gridView, 480, 250);
    // Lets the first and last cells reach the middle. In a view 960 wide, a cell 300 wide would
    // get 480 - 150 = 330 on each side, which puts its centre at 480.
    const float margin = director.getVisibleSize().width / 2 - FavoriteAdapter::kItemWidth / 2;
    m_gridView->m_marginLeft = m_gridView->m_marginRight = margin;
    m_gridView->setScrollCallback(this);
    m_gridView->setAdapter(m_favAdapter);
    addChild(m_gridView, 1);
    m_gridView->m_scrollView->setBounceable(false);

    // Scaling otherwise waits for a scroll event, so the first look of the row is set by hand.
    if (!m_gridView->m_cells.empty()) {
        scaleCells();
        m_gridView->m_cells.at(0)->setLocalZOrder(1);
        showDeleteButton(m_currentIndex, true);
    }
    return true;
}

float FavoriteLayer::distanceFromMiddle(engine::MenuItem* cell) const {
    // The cell's position is relative to its moving parent, so it is taken to world space first.
    // The grid's own position is used as it stands, which matches only while this layer sits
    // unscaled at the origin.
    const engine::Vec2 p = cell->getParent()->convertToWorldSpace(cell->getPosition());
    return p.distance(m_gridView->getPosition());
}

float FavoriteLayer::carouselScale(engine::MenuItem* cell) const {
    // With a grid 960 wide, a cell 120 away gets 1 - 120/480 = 0.75; from 240 on the result stays
    // at 0.5.
    const float scale = 1 - distanceFromMiddle(cell) / (m_gridView->getContentSize().width / 2);
    return std::max(scale, 0.5f);
}

bool FavoriteLayer::isInMiddle(engine::MenuItem* cell) const {
    return distanceFromMiddle(cell) <= kMiddleDistance;
}

void FavoriteLayer::scaleCells() {
    for (engine::MenuItem* cell : m_gridView->m_cells) {
        cell->setScale(carouselScale(cell));
        if (isInMiddle(cell)) cell->setLocalZOrder(1);
    }
}

void FavoriteLayer::holdPicturesNearView() {
    const float reach = m_gridView->getContentSize().width / 2 + kPictureMargin;
    for (size_t i = 0; i < m_gridView->m_cells.size(); ++i) {
        engine::MenuItem* cell = m_gridView->m_cells.at(i);
        if (distanceFromMiddle(cell) <= reach)
            m_favAdapter->showPicture(cell, static_cast<int>(i));
        else
            FavoriteAdapter::hidePicture(cell);
    }
}

void FavoriteLayer::showDeleteButton(int index, bool shown) {
    // Also covers an empty row, where the current index is still 0 but names no cell.
    if (!m_gridView || index < 0 || index >= static_cast<int>(m_gridView->m_cells.size())) return;
    if (engine::Node* button = m_gridView->m_cells.at(index)->getChildByTag(m_deleteBtnTag))
        button->setVisible(shown);
}

void FavoriteLayer::onScrolling(float, float) {
    if (!m_gridView) return;
    holdPicturesNearView();
    // A lone picture keeps its scale and its delete button while it is dragged.
    if (m_gridView->m_cells.size() <= 1) return;
    showDeleteButton(m_currentIndex, false);
    scaleCells();
}

void FavoriteLayer::onScrollEnd(float, float) {
    if (!m_gridView) return;
    holdPicturesNearView();
    // The first cell within reach of the middle wins. If none is, the current index stays and no
    // button is shown.
    for (size_t i = 0; i < m_gridView->m_cells.size(); ++i) {
        if (!isInMiddle(m_gridView->m_cells.at(i))) continue;
        m_currentIndex = static_cast<int>(i);
        showDeleteButton(m_currentIndex, true);
        return;
    }
}

void FavoriteLayer::onDeleteClicked(int index) {
    // A confirmation left over from a row built before the last deletion may
    // name an entry that no longer exists.
    if (index < 0 || index >= static_cast<int>(m_thumbnailPaths.size())) {
        engine::log("FavoriteLayer: no picture %d to delete", index);
        return;
    }
    AudioUtil::getInstance()->playEffect(kDeleteSound, false);
    m_currentIndex = 0;
    // The path is read from the list here, so the file must go before the entry is erased.
    FavoriteManager::getInstace()->deleteFile(m_thumbnailPaths[index]);
    m_thumbnailPaths.erase(m_thumbnailPaths.begin() + index);
    m_favAdapter->setData(m_thumbnailPaths);
    m_gridView->refresh();
    if (m_gridView->m_cells.size() > 1) {
        scaleCells();
        showDeleteButton(m_currentIndex, true);
    }
}

void FavoriteLayer::onBackClicked(engine::Ref*, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED) return;
    engine::Director::instance().popScene();
    AudioUtil::getInstance()->playEffect(kCloseSound, false);
}
