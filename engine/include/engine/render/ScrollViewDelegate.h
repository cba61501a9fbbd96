#pragma once
// Told by a scroll view of every change of its content offset that the view
// itself makes. Not owned by the view.

namespace engine {

class ScrollView;

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    /// Exists for implementers; the view never zooms, so never called.
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

}  // namespace engine
