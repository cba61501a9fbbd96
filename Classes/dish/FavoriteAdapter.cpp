/*
 * Builds the cells of the favourites row, loads and frees their thumbnails on request, and turns a
 * press on a delete button into a confirmed index. That index travels as a text object: getView
 * hangs it on the button, onDeleteClicked passes the same object to the dialog, and onYesClickd
 * parses it for the callback. Nothing here removes a path; the list stays as it is until setData
 * replaces it.
 */
#include "dish/FavoriteAdapter.h"

#include <charconv>

#include "app/Dialog.h"
#include "engine/base/Log.h"
#include "engine/base/RefString.h"
#include "engine/render/MenuItemPicture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "widgets/VelaHelper.h"

namespace ui = engine::ui;

engine::MenuItem* FavoriteAdapter::getView(int index, engine::MenuItem* reusable, engine::Node*) {
    if (reusable) return reusable;
    engine::MenuItemPicture* cell = engine::MenuItemPicture::create(kCellPicture);
    if (!cell) return nullptr;
    const engine::Size size = cell->getContentSize();
    if (ui::Button* remove = ui::Button::create(kDeletePicture)) {
        remove->setAnchorPoint({1, 1});
        remove->setPosition(kItemWidth, kItemHeight);
        remove->setVisible(false);
        remove->setUserObject(engine::RefString::format("%d", index));
        remove->setTouchEnabled(true);
        // The callback holds this, so the adapter has to outlive the buttons of its cells.
        remove->setTouchCallback(
            [this](engine::Ref* sender, ui::TouchPhase type) { onDeleteClicked(sender, type); });
        cell->addChild(remove, 2, kDeleteTag);
    }
    if (engine::Sprite* frame = engine::Sprite::create(kFramePicture)) {
        frame->setPosition(size.width / 2, size.height / 2);
        cell->addChild(frame, 1, kFrameTag);
    }
    return cell;
}

void FavoriteAdapter::showPicture(engine::MenuItem* cell, int index) {
    if (!cell || index < 0 || index >= getCount() || cell->getChildByTag(kThumbnailTag)) return;
    const std::string& path = m_paths[size_t(index)];
    // Failures are remembered by path, not by index, so they still hold after setData reorders the
    // list.
    if (m_unloadable.count(path)) return;
    engine::Sprite* thumbnail = VelaHelper::spriteCreateWithNoCache(path);
    if (!thumbnail) {
        m_unloadable.insert(path);
        return;
    }
    const engine::Size size = cell->getContentSize();
    thumbnail->setPosition(size.width / 2, size.height / 2 + 3);
    // Frame and thumbnail share z 1 and the thumbnail arrives later, so without the step below it
    // would be drawn over the frame.
    cell->addChild(thumbnail, 1, kThumbnailTag);
    // The frame stays drawn over the picture.
    if (engine::Node* frame = cell->getChildByTag(kFrameTag)) frame->setLocalZOrder(frame->getLocalZOrder());
}

void FavoriteAdapter::hidePicture(engine::MenuItem* cell) {
    if (engine::Node* thumbnail = cell ? cell->getChildByTag(kThumbnailTag) : nullptr)
        thumbnail->removeFromParent();
}

void FavoriteAdapter::onDeleteClicked(engine::Ref* sender, ui::TouchPhase type) {
    if (type != ui::TouchPhase::ENDED) return;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    Dialog* dialog = scene ? Dialog::create(true, kDeleteQuestion) : nullptr;
    if (!dialog) return;
    dialog->setOnBtnClickListner(this);
    dialog->setUserObject(static_cast<engine::Node*>(sender)->getUserObject());
    scene->addChild(dialog, kDialogZOrder);
}

void FavoriteAdapter::onYesClickd(engine::Ref* dialog) {
    auto* text = dynamic_cast<engine::RefString*>(static_cast<engine::Node*>(dialog)->getUserObject());
    int index = -1;
    // from_chars reports an error for empty or non-numeric text, and then the callback is not
    // told; "12" gives 12.
    if (!text ||
        std::from_chars(text->getCString(), text->getCString() + text->length(), index).ec != std::errc()) {
        engine::log("FavoriteAdapter: the confirmed picture carries no index");
        return;
    }
    if (m_deleteCallback) m_deleteCallback(index);
}
