#pragma once
// A check box: a background picture (the "selected" background while
// highlighted), a cross shown exactly while selected, and disabled variants.
// A release over the box reports ENDED to the touch callback first, then the
// box flips, then the select callback is told the new state.

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class PictureSlot;

enum class CheckBoxEvent { SELECTED = 0, UNSELECTED = 1 };

class CheckBox : public Widget {
  public:
    ENGINE_CREATE_FUNC(CheckBox)
    /// Null (logged) when the background cannot be loaded.
    static CheckBox* create(const std::string& background, const std::string& cross);
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled);
    CheckBox();
    ~CheckBox() override;

    /// Reloads every picture; one that cannot be loaded is left out (logged).
    /// False when the background failed.
    bool loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled);

    bool isSelected() const { return selected_; }
    /// Sets the state without telling the select callback.
    void setSelected(bool on);

    using SelectCallback = std::function<void(Ref* sender, CheckBoxEvent event)>;
    /// Replaces the callback; an empty one clears it.
    void setSelectCallback(SelectCallback callback) { selectCallback_ = std::move(callback); }

    void setContentSize(const Size& s) override;

    /// Whether the cross picture is shown now (tests).
    bool isCrossShown() const;

  protected:
    void updateAppearance() override;
    void releaseUpAction() override;

  private:
    void fitPictures();

    std::unique_ptr<PictureSlot> background_, backgroundSelected_, backgroundDisabled_, cross_,
        crossDisabled_;
    bool selected_ = false;
    bool sizeSet_ = false;
    SelectCallback selectCallback_;
};

}  // namespace engine::ui
