/*
 * Checks the two adapters that turn lists of picture paths into menu cells. Each test builds an
 * adapter from a normal and a selected list, asks getView() for a cell by index and inspects the
 * cell's pictures, size and children. Pictures are compared by texture pointer against the shared
 * TextureCache. Item sizes depend on pictures found under the asset root, which is why one test
 * empties the cache and then points the root at an empty folder.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "engine/base/Ref.h"
#include "engine/render/MenuItemSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "widgets/DecorAdapter.h"
#include "widgets/MyAdapter.h"

using engine::MenuItemSprite;
using Paths = std::vector<std::string>;

namespace {

using Adapters = WidgetsTest;

/// The texture a cell's picture shows, or null.
engine::Texture* shown(engine::Node* picture) {
    // The cast gives null both for a null node and for a node that is no Sprite, so callers may
    // pass a missing picture straight in.
    auto* sprite = dynamic_cast<engine::Sprite*>(picture);
    return sprite ? sprite->getTexture() : nullptr;
}

engine::Texture* textureOf(const std::string& path) {
    return engine::TextureCache::getInstance().get(path);
}

// Takes over the reference that `new` gave and releases it at the end of the scope, also when a
// failed ASSERT returns early. It must not be copied: each copy would release that one reference.
template <class A>
struct Held {
    explicit Held(A* a) : adapter(a) {}
    ~Held() { adapter->release(); }
    A* operator->() const { return adapter; }
    A* adapter;
};

TEST_F(Adapters, DecorCellsAreTheLockSizeAndHaveNoPressedPicture) {
    Held<DecorAdapter> a(new DecorAdapter({"choose/eggs.png", "home/fav.png"}, {"home/btn_fav@2x.png"}));
    // The count follows the normal list: two pictures there, though the selected list has one.
    EXPECT_EQ(a->getCount(), 2);
    EXPECT_FALSE(a->isEmpty());
    // The item size is that of the lock picture, 100 x 100, while the cell made for the eggs below
    // measures 300 x 300 like its own picture.
    EXPECT_EQ(a->getItemWidth(), 100);
    EXPECT_EQ(a->getItemHeight(), 100);
    auto* cell = dynamic_cast<MenuItemSprite*>(a->getView(0, nullptr, nullptr));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(shown(cell->getNormalImage()), textureOf("choose/eggs.png"));
    EXPECT_EQ(cell->getContentSize(), engine::Size(300, 300));  // placed by its own size
    EXPECT_EQ(cell->getSelectedImage(), nullptr);
    EXPECT_EQ(a->getView(1, cell, nullptr), cell);  // a reusable cell comes back untouched

    a->setIconName("cake");
    EXPECT_EQ(a->getIconName(), "cake");
    a->setNewItem({"home/fav.png"}, {});  // an empty selected list keeps the old one
    EXPECT_EQ(a->getSelectedImages(), Paths{"home/btn_fav@2x.png"});
    EXPECT_EQ(a->getCount(), 1);
    // The normal list has no such protection: an empty one is taken as it is, and the adapter
    // becomes empty.
    a->setNewItem({}, {"x.png"});
    EXPECT_EQ(a->getSelectedImages(), Paths{"x.png"});
    EXPECT_TRUE(a->isEmpty());
    // Beyond the list: a cell that shows nothing, never a read past the end.
    auto* blank = dynamic_cast<MenuItemSprite*>(a->getView(0, nullptr, nullptr));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(shown(blank->getNormalImage()), nullptr);
    EXPECT_EQ(blank->getContentSize(), engine::Size());
}

TEST_F(Adapters, WithoutTheLockPictureDecorCellsHaveZeroSize) {
    // A folder of its own, so runs side by side never share it.
    std::string pattern = (std::filesystem::temp_directory_path() / "widgets-no-assets-XXXXXX").string();
    // mkdtemp() writes the final name over the X's in place, so it needs the string's own writable
    // buffer.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path empty = pattern;
    // Cached textures must go as well as the asset root, or a lock picture loaded earlier could
    // still be found in memory.
    engine::TextureCache::getInstance().removeAll();
    engine::FileUtils::getInstance().setAssetRoot(empty.string());
    Held<DecorAdapter> a(new DecorAdapter({"choose/eggs.png"}, {}));
    EXPECT_EQ(a->getItemWidth(), 0);
    EXPECT_EQ(a->getItemHeight(), 0);
    EXPECT_NE(a->getView(0, nullptr, nullptr), nullptr);
    std::filesystem::remove_all(empty);
}

TEST_F(Adapters, MyCellsTakeTheFirstPictureSizePressedPicturesAndCheckMarks) {
    // Three normal pictures against two selected ones, so that index 2 has no partner in the
    // selected list.
    Held<MyAdapter> a(new MyAdapter({"choose/eggs.png", "choose/juice.png", "home/fav.png"},
                                    {"choose/pancake.png", "home/fav.png"}));
    EXPECT_EQ(a->getItemWidth(), 300);
    EXPECT_EQ(a->getItemHeight(), 300);
    auto* first = dynamic_cast<MenuItemSprite*>(a->getView(0, nullptr, nullptr));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(shown(first->getSelectedImage()), textureOf("choose/pancake.png"));
    first->selected();
    EXPECT_TRUE(first->getSelectedImage()->isVisible());
    EXPECT_FALSE(first->getNormalImage()->isVisible());
    EXPECT_EQ(first->getChildByTag(MyAdapter::kCheckMarkTag), nullptr);  // made before setHaveThings
    // A selected list shorter than the normal one: no pressed picture there.
    auto* third = dynamic_cast<MenuItemSprite*>(a->getView(2, nullptr, nullptr));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getSelectedImage(), nullptr);

    // Affects cells made from now on; the first cell above was made without a mark.
    a->setHaveThings(true);
    engine::MenuItem* marked = a->getView(1, nullptr, nullptr);
    int marks = 0;
    // Counts the tagged children because getChildByTag() returns a single one and would hide a
    // duplicate mark.
    for (engine::Node* child : marked->getChildren()) marks += child->getTag() == MyAdapter::kCheckMarkTag;
    EXPECT_EQ(marks, 1);
    engine::Node* mark = marked->getChildByTag(MyAdapter::kCheckMarkTag);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(mark->getLocalZOrder(), 1);
    // The centre of the 300 x 300 cell is (150, 150); the mark lies 130 to the right and 70 below
    // it, at (280, 80).
    EXPECT_EQ(mark->getPosition(), engine::Vec2(150 + 130, 150 - 70));

    Held<MyAdapter> none(new MyAdapter({}, {}));
    EXPECT_EQ(none->getItemWidth(), 0);
    EXPECT_EQ(none->getItemHeight(), 0);
    EXPECT_TRUE(none->isEmpty());
}

}  // namespace
