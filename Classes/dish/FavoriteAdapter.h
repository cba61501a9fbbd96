#pragma once
// Cell provider of the favourites row: one framed cell per thumbnail path,
// each with a hidden delete button (tag 101) that carries the cell index as
// text. A cell gets its picture (tag 102) only through showPicture, so an
// album of any size opens without decoding every thumbnail. The delete button
// asks for confirmation; a confirmed deletion is told to the delete callback
// with that index.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/onButtonClickListener.h"
#include "engine/ui/Widget.h"
#include "widgets/ZRAdapter.h"

class FavoriteAdapter : public ZRAdapter, public onButtonClickListener {
  public:
    using DeleteCallback = std::function<void(int index)>;

    explicit FavoriteAdapter(const std::vector<std::string>& paths) : m_paths(paths) {}
    ~FavoriteAdapter() override = default;

    int getCount() override { return static_cast<int>(m_paths.size()); }
    bool isEmpty() override { return m_paths.empty(); }
    float getItemWidth() override { return kItemWidth; }
    float getItemHeight() override { return kItemHeight; }
    engine::MenuItem* getView(int index, engine::MenuItem* reusable, engine::Node* parent) override;
    /// The confirmation's yes: tells the callback the index the dialog carries.
    void onYesClickd(engine::Ref* dialog) override;

    /// Gives the cell of entry `index` its thumbnail unless it has one: a
    /// texture of its own, not cached, so hidePicture frees it. A picture that
    /// cannot be loaded is tried once and its cell stays without.
    void showPicture(engine::MenuItem* cell, int index);
    /// Takes the cell's thumbnail away with its texture.
    static void hidePicture(engine::MenuItem* cell);

    void setData(const std::vector<std::string>& paths) { m_paths = paths; }
    void setCallback(DeleteCallback callback) { m_deleteCallback = std::move(callback); }
    /// Opens the confirmation over the running scene.
    void onDeleteClicked(engine::Ref* sender, engine::ui::TouchPhase type);

    const std::vector<std::string>& paths() const { return m_paths; }

    static constexpr float kItemWidth = 614;
    static constexpr float kItemHeight = 472;
    static constexpr int kDeleteTag = 101;
    static constexpr int kThumbnailTag = 102;
    static constexpr int kFrameTag = 103;
    static constexpr int kDialogZOrder = 50;
    static constexpr const char* kCellPicture = "home/picture_bg.png";
    static constexpr const char* kDeletePicture = "home/btn_delete@2x.png";
    static constexpr const char* kFramePicture = "home/favbg.png";
    static constexpr const char* kDeleteQuestion = "Are you sure you want to delete this picture?";

  private:
    std::vector<std::string> m_paths;
    DeleteCallback m_deleteCallback;
    std::set<std::string> m_unloadable;  // thumbnails tried once and failed
};
