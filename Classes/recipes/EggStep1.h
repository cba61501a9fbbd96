#pragma once
// The first egg step: a column of twelve egg moulds slides in from the left;
// the picked mould shows on the pan and its name is kept for every later egg
// screen. Next (offered from the first pick on) leads to the pan step.

#include <string>

#include "app/StepLayer.h"
#include "widgets/ZRGridViewScrollCallback.h"

namespace engine {
class MenuItem;
class Scene;
class Sprite;
}  // namespace engine

class ZRGridView;

class EggStep1 : public StepLayer, public ZRGridViewScrollCallback {
  public:
    ENGINE_CREATE_FUNC(EggStep1)
    EggStep1() = default;
    /// A new scene holding a new shape step; null when it cannot be built.
    static engine::Scene* createScene();

    /// The chosen mould ("bear" at start); every egg screen builds its pictures from it.
    static std::string shape_Name;

    using StepLayer::init;
    bool init() override;
    /// The column's tap: the preview shows the mould and its name is kept.
    void onListViewClicked(int gridTag, engine::MenuItem* item, int index);
    /// At the touch end: the step overlay's handling, then the pan step.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;

    int getPicked() const { return m_picked; }
    ZRGridView* getGridView() const { return m_gridView; }
    engine::Sprite* getPreview() const { return m_preview; }

    static constexpr int kShapeCount = 12;
    static const char* const kShapes[kShapeCount];
    static constexpr const char* kIconPattern = "eggs/step1/icon/btn_%s.png";
    static constexpr const char* kMouldPattern = "eggs/step1/%s.png";
    static constexpr const char* kSelectSound = "select.mp3";
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideX = 200;

    /// The pattern with `shape` in place of %s and, when given, `stage` in place of %d.
    static std::string shapePicture(const char* pattern, const std::string& shape, int stage = 0);
    /// The pattern filled with the chosen mould's name.
    static std::string chosenPicture(const char* pattern, int stage = 0) {
        return shapePicture(pattern, shape_Name, stage);
    }

  private:
    std::string m_shapeNames[kShapeCount];
    int m_picked = -1;
    ZRGridView* m_gridView = nullptr;
    engine::Sprite* m_preview = nullptr;
};
