#pragma once
// The favourites album: the thumbnails of the album "Morningtray" in one
// horizontal row dragged sideways like a carousel. The cell nearest the
// middle is drawn at full size and on top, the others shrink with their
// distance down to half size; the middle cell shows a delete button that,
// once confirmed, removes the thumbnail file and rebuilds the row from the
// first picture. The close button pops the scene; the back key does nothing.
// Only the cells in view and a margin hold their pictures, so opening and
// keeping the album costs the same for a few pictures or a thousand.

#include <string>
#include <vector>

#include "app/BaseLayer.h"
#include "widgets/ZRGridViewScrollCallback.h"

namespace engine {
class MenuItem;
class Scene;
namespace ui {
class Button;
}
}  // namespace engine

class FavoriteAdapter;
class ZRGridView;

class FavoriteLayer : public BaseLayer, public ZRGridViewScrollCallback {
  public:
    ENGINE_CREATE_FUNC(FavoriteLayer)
    /// A new scene holding a new album screen; the opener pushes it.
    static engine::Scene* createScene();
    ~FavoriteLayer() override;

    using BaseLayer::init;
    bool init() override;
    void onScrolling(float x, float y) override;
    void onScrollEnd(float x, float y) override;

    /// The adapter's confirmed deletion of entry `index`.
    void onDeleteClicked(int index);
    void onBackClicked(engine::Ref* sender, engine::ui::TouchPhase type);

    /// 1 in the middle, falling linearly to 0.5 a quarter of the grid's width away.
    float carouselScale(engine::MenuItem* cell) const;
    /// Within kMiddleDistance of the grid's position.
    bool isInMiddle(engine::MenuItem* cell) const;

    engine::ui::Button* m_closeBtn = nullptr;
    ZRGridView* m_gridView = nullptr;
    std::vector<std::string> m_thumbnailPaths;
    FavoriteAdapter* m_favAdapter = nullptr;
    int m_currentIndex = 0;
    int m_deleteBtnTag = 101;

    static constexpr const char* kAlbum = "Morningtray";
    static constexpr const char* kBackground = "home/fav.png";
    static constexpr const char* kClosePicture = "home/ui02_btn_close1.png";
    static constexpr const char* kCloseSound = "previous page.mp3";
    static constexpr const char* kDeleteSound = "delete.mp3";
    static constexpr float kMiddleDistance = 70;
    static constexpr float kRowHeight = 472;
    static constexpr float kCellOverlap = -20;

  private:
    float distanceFromMiddle(engine::MenuItem* cell) const;
    /// Every cell at its carousel scale, the middle ones raised to z 1.
    void scaleCells();
    /// Pictures in for the cells in view and the margin, out for the others.
    void holdPicturesNearView();
    void showDeleteButton(int index, bool shown);

    std::vector<std::string> m_picturePaths;
};
