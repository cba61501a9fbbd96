/*
 * Draws a check box from five picture slots and flips its selected state on release. loadTextures
 * fills the slots and sizes the box from the normal background until setContentSize fixes a size;
 * both then go through fitPictures, which ends in updateAppearance. That method picks the visible
 * background and cross from the enabled, highlighted and selected states, so code that changes one
 * of these has to reach it.
 */
#include "engine/ui/CheckBox.h"

#include <climits>

#include "PictureSlot.h"
#include "engine/base/Log.h"

namespace engine::ui {
namespace {
constexpr int kBackgroundZ = INT_MIN + 2;
constexpr int kCrossZ = INT_MIN + 3;
}  // namespace

CheckBox* CheckBox::create(const std::string& background, const std::string& cross) {
    return create(background, "", cross, "", "");
}

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled) {
    CheckBox* box = create();
    if (box && !box->loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled)) {
        warn("CheckBox: create failed: %s", background.c_str());
        return nullptr;  // the pool frees it at the drain
    }
    return box;
}

CheckBox::CheckBox()
    : background_(std::make_unique<PictureSlot>(this, kBackgroundZ)),
      backgroundSelected_(std::make_unique<PictureSlot>(this, kBackgroundZ)),
      backgroundDisabled_(std::make_unique<PictureSlot>(this, kBackgroundZ)),
      cross_(std::make_unique<PictureSlot>(this, kCrossZ)),
      crossDisabled_(std::make_unique<PictureSlot>(this, kCrossZ)) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
}

CheckBox::~CheckBox() = default;

bool CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled) {
    // load runs even for an empty name, since that empties the slot; the name test then turns a
    // missing background into a failure. The other four pictures are optional and their results
    // don't count.
    bool ok = background_->load(background) && !background.empty();
    backgroundSelected_->load(backgroundSelected);
    backgroundDisabled_->load(backgroundDisabled);
    cross_->load(cross);
    crossDisabled_->load(crossDisabled);
    // Calls the Widget version so that sizeSet_ stays false and a later load can size the box
    // again.
    if (!sizeSet_) Widget::setContentSize(background_->naturalSize());
    fitPictures();
    return ok;
}

void CheckBox::setContentSize(const Size& s) {
    sizeSet_ = true;
    Widget::setContentSize(s);
    fitPictures();
}

void CheckBox::fitPictures() {
    for (PictureSlot* slot : {background_.get(), backgroundSelected_.get(), backgroundDisabled_.get(),
                              cross_.get(), crossDisabled_.get()})
        slot->fit(getContentSize());
    // A picture loaded into an empty slot starts visible, so the choice has to be made again after
    // a load.
    updateAppearance();
}

void CheckBox::setSelected(bool on) {
    selected_ = on;
    updateAppearance();
}

bool CheckBox::isCrossShown() const {
    // Reads the nodes, not selected_: a selected box without a loaded cross picture gives false.
    return (cross_->node() && cross_->node()->isVisible()) ||
           (crossDisabled_->node() && crossDisabled_->node()->isVisible());
}

void CheckBox::updateAppearance() {
    if (!background_) return;  // during construction
    PictureSlot* back = background_.get();
    // Disabled wins over highlighted, and a state without its own picture falls through to the
    // next, ending at the normal background.
    if (!isEnabled() && !backgroundDisabled_->empty())
        back = backgroundDisabled_.get();
    else if (isHighlighted() && !backgroundSelected_->empty())
        back = backgroundSelected_.get();
    for (PictureSlot* slot : {background_.get(), backgroundSelected_.get(), backgroundDisabled_.get()})
        slot->setShown(slot == back);

    bool disabledCross = !isEnabled() && !crossDisabled_->empty();
    cross_->setShown(selected_ && !disabledCross);
    crossDisabled_->setShown(selected_ && disabledCross);
}

void CheckBox::releaseUpAction() {
    setSelected(!selected_);
    if (!selectCallback_) return;
    // The copy keeps the running callback alive if it replaces selectCallback_ on the box.
    SelectCallback callback = selectCallback_;
    callback(this, selected_ ? CheckBoxEvent::SELECTED : CheckBoxEvent::UNSELECTED);
}

}  // namespace engine::ui
