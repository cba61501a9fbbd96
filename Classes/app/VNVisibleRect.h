#pragma once
// Placement helpers the screens call alongside the screen fit; every
// placement goes through visibleFit::WBVisibleFit's offset.
// setupVisibleRect also keeps its own view of the fit (scale, real size,
// offsets), logged at launch; nothing places by those values.

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

namespace namespaceVN {

class VNVisibleRect {
  public:
    /// Keeps the frame and design sizes and the fit derived from them, and
    /// logs "reW = %f", "reH = %f", "x = %f", "y = %f".
    static void setupVisibleRect(const engine::Size& frameSize, const engine::Size& designSize);

    static void setPosition(engine::Node* node, float x, float y, bool top = false, bool bottom = false,
                            bool left = false, bool right = false);
    static engine::Vec2 getRealPoint(float x, float y, bool top = false, bool bottom = false,
                                     bool left = false, bool right = false);
    /// The centre of the layout, which is the centre of the real design area.
    static engine::Vec2 getCenterOfScene();
    /// Origin placed without pinning; the size is kept as given.
    static engine::Rect getRealRect(float x, float y, float width, float height);

    /// Corners of the part of the design area the screen shows, in layout
    /// points (the screen fit's offset taken off): left bottom, right top and
    /// right bottom.
    static engine::Vec2 getPointOfSceneLeftBottom();
    static engine::Vec2 getPointOfSceneRightUp();
    static engine::Vec2 getBottomRight();

    /// Keeps four margins of the screen that nothing may cover (a notch, a
    /// system bar), given in device pixels, in real design units, and posts
    /// "NotifyRetainOffset".
    static void initRetainOffset(float topPixels, float bottomPixels, float leftPixels, float rightPixels);
    /// The kept top margin in real design units (0 until initRetainOffset).
    static float getRetainOffsetTop() { return s_retainTop; }
    /// As setPosition, with each pinned edge moved in by its kept margin, so
    /// a node pinned to an edge stays clear of it.
    static void setPositionWithRetainOffset(engine::Node* node, float x, float y, bool top = false,
                                            bool bottom = false, bool left = false, bool right = false);
    static constexpr const char* kRetainOffsetNotification = "NotifyRetainOffset";

    // The values kept by setupVisibleRect.
    static engine::Size getRealDesignSize() { return s_realDesignSize; }
    static engine::Size getDesignSize() { return s_designSize; }
    static engine::Size getFrameSize() { return s_frameSize; }
    static float getRealDesignScale() { return s_realDesignScale; }
    static engine::Vec2 getTopLeftOffset() { return s_topLeftOffset; }
    static engine::Vec2 getDesignOffset() { return s_designOffset; }
    /// Half the kept design size.
    static engine::Vec2 getDesignCeneter() { return {s_designSize.width / 2, s_designSize.height / 2}; }

  private:
    static engine::Size s_frameSize;
    static engine::Size s_designSize;
    static engine::Size s_realDesignSize;
    static float s_realDesignScale;
    static engine::Vec2 s_topLeftOffset;
    static engine::Vec2 s_designOffset;
    static float s_retainTop, s_retainBottom, s_retainLeft, s_retainRight;
};

}  // namespace namespaceVN
