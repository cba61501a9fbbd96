#pragma once
// Fixture of the recipe tests: the dish tests' fixture (harness over the
// generated placeholder assets, temporary writable folder, recording audio,
// screen fit at its launch values, no pending loading-screen task), with the
// frying flag, the settings store and the Android log fresh as well, and the
// helpers the step tests share.

#include <string>
#include "../dish/DishFixture.h"
#include "engine/io/Settings.h"
#include "engine/jni/AndroidLogRecords.h"

#include "engine/render/MenuItem.h"
#include "engine/render/Sprite.h"
#include "recipes/PancakeStep3.h"
#include "widgets/DecorAdapter.h"
#include "widgets/ZRGridView.h"

class RecipeTest : public DishTest {
  protected:
    void SetUp() override {
        DishTest::SetUp();
        engine::Settings::getInstance().reloadFromDisk();
        resetGameState();
    }
    void TearDown() override {
        DishTest::TearDown();
        resetGameState();
        engine::Settings::getInstance().reloadFromDisk();
        visibleFit::WBVisibleFit::getOffset() = engine::Size(0, 0);
    }
    static void resetGameState() {
        PancakeStep3::isplaying = false;
        engine::platform::clearAndroidLog();
    }

    /// Runs the screen's scene and returns the screen after its first frame.
    template <class Step>
    Step* runStep() {
        engine::Director::instance().runScene(Step::createScene());
        h.step();
        return onScreen<Step>();
    }
    /// The screen of that type on the running scene, or null.
    template <class Step>
    static Step* onScreen() {
        auto steps = engine::Harness::findAllOfType<Step>();
        return steps.empty() ? nullptr : steps.front();
    }
    static engine::RecordingAudioBackend& sounds() {
        return static_cast<engine::RecordingAudioBackend&>(engine::AudioEngine::getInstance().backend());
    }
    /// How often the effect was started.
    static int plays(const std::string& name) { return effectCount(name); }
    /// Whether an effect of that name plays now.
    static bool playing(const std::string& name) {
        for (unsigned id : sounds().playingEffects())
            if (sounds().effectName(id) == name) return true;
        return false;
    }
    static bool shows(const engine::Sprite* sprite, const std::string& picture) {
        return sprite && sprite->getTexture() == engine::TextureCache::getInstance().get(picture);
    }
    /// The node's position in the world (a failure, and the origin, for a node not on a parent).
    static engine::Vec2 world(const engine::Node* node) {
        if (!node || !node->getParent()) {
            ADD_FAILURE() << "no node, or a node on no parent";
            return engine::Vec2();
        }
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    /// Presses the node's centre and drags it to the world point, without lifting.
    void dragOnto(const engine::Node* node, const engine::Vec2& to, int steps = 10) {
        if (!node) {
            ADD_FAILURE() << "nothing to drag";
            return;
        }
        h.drag(engine::Harness::centreOf(node), to, steps, false);
    }
};

/// The decoration screen tests' helpers over a recipe fixture: open the screen,
/// switch its tabs and pick from its item strip.
template <class Base, class Screen>
class DecorationScreenTest : public Base {
  protected:
    Screen* open() {
        screen = this->template runStep<Screen>();
        this->h.advance(0.5);
        return screen;
    }
    void tapTab(int i) {
        engine::Node* tab = engine::Harness::find("tab" + std::to_string(i));
        if (!tab) {
            ADD_FAILURE() << "no tab" << i;
            return;
        }
        this->h.tapNode(tab);
        this->h.advance(1.0);
    }
    /// The strip's cell; null (a failure) when the screen or the cell is not there.
    engine::MenuItem* cell(int i) const {
        ZRGridView* grid = screen ? screen->getItemGrid() : nullptr;
        engine::MenuItem* item = grid ? grid->m_cells.at(size_t(i)) : nullptr;
        if (!item) ADD_FAILURE() << "no cell " << i << " in the item strip";
        return item;
    }
    void pick(int tab, int item) {
        tapTab(tab);
        if (engine::MenuItem* picked = cell(item)) this->h.tapNode(picked);
        this->h.advance(0.6);
    }
    DecorAdapter* adapter() const {
        ZRGridView* grid = screen ? screen->getItemGrid() : nullptr;
        return grid ? dynamic_cast<DecorAdapter*>(grid->getAdapter()) : nullptr;
    }

    Screen* screen = nullptr;
};
