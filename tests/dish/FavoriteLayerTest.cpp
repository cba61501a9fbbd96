// The favourites album over a temporary storage root: the carousel row,
// the middle cell's delete button, confirmed deletions and the close button.

#include <filesystem>
#include <fstream>

#include "DishFixture.h"
#include "app/Dialog.h"
#include "dish/FavoriteAdapter.h"
#include "dish/FavoriteLayer.h"
#include "dish/FavoriteManager.h"
#include "dish/FileUtility.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/MenuItem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "widgets/ZRGridView.h"

namespace fs = std::filesystem;

namespace {

// Fixture that points the album's storage at a folder below the test root. The tests read the
// layer's members directly and move the row by moveNextStep or onScrolling instead of by dragging.
class FavoriteAlbum : public DishTest {
  protected:
    void SetUp() override {
        DishTest::SetUp();
        storage = (root_ / "storage").string();
        FileUtility::setStoragePathOverride(storage);
    }
    void TearDown() override {
        // The override is static and would carry over into the tests that follow.
        FileUtility::setStoragePathOverride("");
        DishTest::TearDown();
    }
    // Thumbnails lie one level below the full-size pictures, which is why the helpers use
    // parent_path() for the latter.
    fs::path thumbs() const { return FavoriteManager::thumbnailFolder(storage, FavoriteLayer::kAlbum); }
    /// `count` thumbnails, each with a full-size picture of the same name.
    void writeThumbnails(int count) {
        fs::create_directories(thumbs());
        // One buffer serves all pictures: 8 x 8 pixels of 4 bytes, 256 in all.
        const std::vector<uint8_t> pixels(8 * 8 * 4, 180);
        for (int i = 0; i < count; ++i) {
            engine::Image* image = engine::Image::fromRaw(pixels.data(), pixels.size(), 8, 8);
            // Numbering from 1000 keeps these names clear of the "999.png" that another test adds.
            const std::string name = std::to_string(1000 + i) + ".png";
            ASSERT_TRUE(image && image->save((thumbs() / name).string(), false));
            fs::copy_file(thumbs() / name, thumbs().parent_path() / name);
        }
    }
    // With 0 it writes no picture but still makes the folder, so a test can prepare its own files
    // first and then call open(0).
    FavoriteLayer* open(int pictures) {
        writeThumbnails(pictures);
        FavoriteLayer* album = FavoriteLayer::create();
        run(album);
        h.advance(0.5);
        return album;
    }
    static engine::MenuItem* cell(FavoriteLayer* album, int i) { return album->m_gridView->m_cells.at(i); }
    static engine::Node* deleteButton(FavoriteLayer* album, int i) {
        return cell(album, i)->getChildByTag(FavoriteAdapter::kDeleteTag);
    }
    // Looks at direct children of the running scene and gives null when none is a dialog.
    static Dialog* openDialog() {
        for (engine::Node* child : h_runningChildren())
            if (auto* dialog = dynamic_cast<Dialog*>(child)) return dialog;
        return nullptr;
    }
    static std::vector<engine::Node*> h_runningChildren() {
        std::vector<engine::Node*> nodes;
        for (engine::Node* child : engine::Harness::runningScene()->getChildren()) nodes.push_back(child);
        return nodes;
    }
    /// Taps the middle cell's delete button and confirms.
    void deleteMiddle(FavoriteLayer* album) {
        engine::Node* button = deleteButton(album, album->m_currentIndex);
        ASSERT_TRUE(button->isVisible());
        h.tapNode(button);
        Dialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), FavoriteAdapter::kDialogZOrder);
        // The yes is given to the adapter directly and not by a tap, so the dialog has to be
        // dismissed by hand on the next line.
        album->m_favAdapter->onYesClickd(dialog);
        dialog->setDialogGone(nullptr);
        h.advance(0.5);
    }
    std::string storage;
};

TEST_F(FavoriteAlbum, EmptyAlbumShowsNoCellsAndTheBackKeyStays) {
    FavoriteLayer* album = open(0);
    EXPECT_TRUE(album->m_gridView->m_cells.empty());
    EXPECT_NE(album->m_closeBtn, nullptr);
    engine::Scene* scene = h.runningScene();
    h.back();
    h.step(2);
    EXPECT_EQ(h.runningScene(), scene);
}

TEST_F(FavoriteAlbum, RowScalesLikeACarouselAndTheMiddleCellCarriesTheDeleteButton) {
    FavoriteLayer* album = open(3);
    ASSERT_EQ(album->m_gridView->m_cells.size(), 3u);
    EXPECT_FLOAT_EQ(cell(album, 0)->getScale(), 1);
    EXPECT_FLOAT_EQ(cell(album, 1)->getScale(), 0.5f) << "594 from the middle of a 1136-wide row";
    EXPECT_TRUE(deleteButton(album, 0)->isVisible());
    EXPECT_FALSE(deleteButton(album, 1)->isVisible());
    EXPECT_EQ(cell(album, 0)->getLocalZOrder(), 1);
    EXPECT_NE(cell(album, 0)->getChildByTag(FavoriteAdapter::kThumbnailTag), nullptr);

    // One step brings cell 1 to the middle; the delete button, full size and top order must move
    // with it.
    album->m_gridView->moveNextStep();
    h.advance(1.0);
    EXPECT_EQ(album->m_currentIndex, 1);
    EXPECT_FALSE(deleteButton(album, 0)->isVisible()) << "hidden by the scrolling";
    EXPECT_TRUE(deleteButton(album, 1)->isVisible());
    EXPECT_NEAR(cell(album, 1)->getScale(), 1, 1e-4);
    EXPECT_EQ(cell(album, 1)->getLocalZOrder(), 1);
}

TEST_F(FavoriteAlbum, TheMiddlePictureShowsThroughItsFrame) {
    FavoriteLayer* album = open(2);
    engine::Node* thumbnail = cell(album, 0)->getChildByTag(FavoriteAdapter::kThumbnailTag);
    ASSERT_NE(thumbnail, nullptr);
    const engine::Vec2 centre = engine::Harness::centreOf(thumbnail);
    // Captures the scene and reads the pixel at the thumbnail's centre, with y turned because
    // image rows count from the top. A failed capture gives a default colour after the failure is
    // recorded.
    auto seen = [&] {
        engine::Image* frame =
            engine::FrameRenderer::capture(engine::Director::instance().getRunningScene(), 1136, 768);
        EXPECT_NE(frame, nullptr);
        if (!frame) return engine::Color4();
        const engine::Color4 colour = frame->pixel(int(centre.x), int(768 - centre.y));
        frame->release();
        return colour;
    };
    const engine::Color4 shown = seen();
    thumbnail->setVisible(false);
    // Compares the same pixel with the picture shown and hidden. If the frame covered the picture,
    // both would be equal.
    EXPECT_NE(shown, seen()) << "the picture, not its frame, is seen in the middle of the cell";
}

TEST_F(FavoriteAlbum, OnlyTheCellsInViewAndAMarginHoldTheirPictures) {
    FavoriteLayer* album = open(12);
    auto holding = [&] {
        std::vector<int> cells;
        for (int i = 0; i < 12; ++i)
            if (cell(album, i)->getChildByTag(FavoriteAdapter::kThumbnailTag)) cells.push_back(i);
        return cells;
    };
    // 594 apart in a 1136-wide row: three cells on either side of the middle one.
    EXPECT_EQ(holding(), (std::vector<int>{0, 1, 2, 3}));
    // Eight steps put cell 8 in the middle: three to the left reach 5, and three to the right
    // reach 11, the last of the twelve.
    for (int i = 0; i < 8; ++i) {
        album->m_gridView->moveNextStep();
        h.advance(1.0);
    }
    EXPECT_EQ(album->m_currentIndex, 8);
    EXPECT_EQ(holding(), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    // Asked for all twelve paths, including the cells that still hold a picture, so none of them
    // may stay in the shared cache.
    for (const std::string& path : album->m_thumbnailPaths)
        EXPECT_EQ(engine::TextureCache::getInstance().find(path), nullptr) << "goes with its cell: " << path;
}

TEST_F(FavoriteAlbum, AThumbnailThatCannotBeReadIsTriedOnce) {
    writeThumbnails(2);
    std::ofstream(thumbs() / "999.png") << "not a picture";
    // Opens the three files written above; the 0 adds no more.
    FavoriteLayer* album = open(0);
    ASSERT_EQ(album->m_gridView->m_cells.size(), 3u);
    // Each scroll looks again at which cells need a picture, so a missing mark for the failed one
    // would log its name again.
    for (int i = 0; i < 5; ++i) album->onScrolling(0, 0);
    EXPECT_EQ(h.logCount("999.png"), 1);
    for (int i = 0; i < 3; ++i) {
        // Found by file name, so the test does not rely on the place of the broken file in the
        // row.
        const bool broken = fs::path(album->m_thumbnailPaths.at(size_t(i))).filename() == "999.png";
        EXPECT_EQ(cell(album, i)->getChildByTag(FavoriteAdapter::kThumbnailTag) == nullptr, broken) << i;
        EXPECT_NE(deleteButton(album, i), nullptr) << "the cell is made as usual";
    }
}

TEST_F(FavoriteAlbum, MiddleMeansAtMostSeventyFromTheGrid) {
    FavoriteLayer* album = open(2);
    engine::MenuItem* first = cell(album, 0);
    const engine::Vec2 at = first->getPosition();
    // The limit belongs to the middle: 70 is still in, 70.5 is out.
    first->setPosition(at + engine::Vec2(70, 0));
    EXPECT_TRUE(album->isInMiddle(first));
    first->setPosition(at + engine::Vec2(70.5f, 0));
    EXPECT_FALSE(album->isInMiddle(first));
}

TEST_F(FavoriteAlbum, OnePictureIgnoresScrolling) {
    FavoriteLayer* album = open(1);
    EXPECT_FLOAT_EQ(cell(album, 0)->getScale(), 1);
    // There is no neighbour to scroll to, so the lone cell must keep its full size and its delete
    // button.
    album->onScrolling(-200, 0);
    EXPECT_TRUE(deleteButton(album, 0)->isVisible());
    EXPECT_FLOAT_EQ(cell(album, 0)->getScale(), 1);
}

TEST_F(FavoriteAlbum, ConfirmedDeletionsRemoveThumbnailsOnlyDownToAnEmptyRow) {
    FavoriteLayer* album = open(3);
    // Copied before the deletion, which takes the path out of the list.
    const std::string first = album->m_thumbnailPaths.at(0);
    deleteMiddle(album);
    EXPECT_EQ(effectCount("delete.mp3"), 1);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(thumbs().parent_path() / fs::path(first).filename()))
        << "the full-size picture stays";
    std::vector<std::string> none, listed;
    FavoriteManager::getInstace()->obtainFavoritePaths(none, listed, FavoriteLayer::kAlbum);
    EXPECT_EQ(listed.size(), 2u);
    ASSERT_EQ(album->m_gridView->m_cells.size(), 2u);
    // The index stays 0 because the next picture moves up into the freed place, ready to be
    // deleted in turn.
    EXPECT_EQ(album->m_currentIndex, 0);
    EXPECT_TRUE(deleteButton(album, 0)->isVisible());

    deleteMiddle(album);
    ASSERT_EQ(album->m_gridView->m_cells.size(), 1u);
    EXPECT_FLOAT_EQ(cell(album, 0)->getScale(), 1);
    EXPECT_TRUE(deleteButton(album, 0)->isVisible());

    // The last deletion leaves no middle cell, and the row has to cope with being empty.
    deleteMiddle(album);
    EXPECT_TRUE(album->m_gridView->m_cells.empty());
    EXPECT_TRUE(album->m_thumbnailPaths.empty());
}

TEST_F(FavoriteAlbum, NoAndStaleIndexesDeleteNothing) {
    FavoriteLayer* album = open(2);
    h.tapNode(deleteButton(album, 0));
    Dialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // Answering no must leave both the list and the files' sound effect untouched.
    album->m_favAdapter->onNoClickd(dialog);
    // With two pictures the valid indexes are 0 and 1, so 5 and -1 try both sides of the range.
    album->onDeleteClicked(5);
    album->onDeleteClicked(-1);
    EXPECT_EQ(album->m_thumbnailPaths.size(), 2u);
    EXPECT_EQ(effectCount("delete.mp3"), 0);
}

TEST_F(FavoriteAlbum, TappingAThumbnailDoesNothing) {
    FavoriteLayer* album = open(2);
    engine::Scene* scene = h.runningScene();
    // The cell's centre is away from the delete button, so neither a dialog nor another scene may
    // come up.
    h.tap(h.centreOf(cell(album, 0)));
    h.step(2);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(h.runningScene(), scene);
}

}  // namespace
