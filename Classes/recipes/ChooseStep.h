#pragma once
// The recipe choice screen: fried eggs, fruit juice and pancakes as three
// large pictures in a row that slides in from the left over ten frames. A tap
// picks a dish (check mark, particles, a sound) and offers next, which records
// the dish of this play-through and starts its recipe: eggs and pancakes
// replace the scene, the juice goes through the juice scene flow.

#include "app/StepLayer.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine

class ZRGridView;

class ChooseStep : public StepLayer {
  public:
    ENGINE_CREATE_FUNC(ChooseStep)
    ChooseStep() = default;
    /// A new scene holding a new choice screen (without it when it cannot be built).
    static engine::Scene* createScene();

    /// The dish of this play-through: 0 eggs, 1 juice, 2 pancakes (2 at start).
    /// Written only when next starts a recipe; the final table reads it.
    static int whichChoose;

    using StepLayer::init;
    bool init() override;
    /// One slide-in step per frame: the row 50 points further right, until in place.
    void update(float dt) override;
    /// The row's tap: the check mark moves to the tapped dish.
    void onListViewClicked(int gridTag, engine::MenuItem* item, int index);
    /// At the touch end: the overlay's handling, then the picked recipe.
    void onNextClicked(engine::Ref* sender, engine::ui::TouchPhase type) override;

    float getListOffset() const { return m_listOffset; }
    int getSelected() const { return m_selected; }
    ZRGridView* getGridView() const { return m_gridView; }

    enum Dish { kEggs = 0, kJuice = 1, kPancakes = 2 };
    static constexpr float kStartOffset = -500;
    static constexpr float kOffsetStep = 50;
    static constexpr float kRowHeight = 378;
    static constexpr const char* kPickSound = "star effect.mp3";
    static constexpr const char* kPickParticles = "plist/rain.plist";

  private:
    /// The check mark of the cell at `index`, or null.
    engine::Node* checkMark(int index) const;
    /// Starts the recipe of the dish; false when its first screen cannot be built.
    bool startRecipe(int dish);

    float m_listOffset = kStartOffset;
    int m_selected = -1;
    ZRGridView* m_gridView = nullptr;
};
