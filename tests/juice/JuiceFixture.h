#pragma once
// Fixture of the juice tests: the game-flow fixture (placeholder assets,
// fresh settings and scene flow), the fruit model read anew from the
// placeholder catalogue, and stand-in step classes for the factory rows whose
// steps are not part of these tests. Everything is put back afterwards.

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "../app/GameFlowFixture.h"
#include "app/BaseStepLayer.h"
#include "app/MyDialog.h"
#include "engine/render/Label.h"
#include "juice/ClassCreat.h"
#include "juice/Fruit.h"
#include "juice/JuiceMakerScene.h"

/// A step layer that only says which row made it.
class ProbeStep : public BaseStepLayer {
  public:
    static ProbeStep* create(const std::string& name) {
        return engine::createObject<ProbeStep>([&](ProbeStep* s) {
            s->stepName = name;
            return s->init();
        });
    }
    std::string stepName;
};

/// A step whose init fails.
class FailingStep : public BaseStepLayer {
  public:
    ENGINE_CREATE_FUNC(FailingStep)
    using BaseStepLayer::init;
    bool init() override { return false; }
};

class JuiceTest : public GameFlowTest {
  protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        model().readCatalogue(Fruit::kCatalogue);
    }
    void TearDown() override {
        for (auto& [name, create] : saved_) row(name)->create = create;
        saved_.clear();
        model().readCatalogue(Fruit::kCatalogue);
        GameFlowTest::TearDown();
    }
    static Fruit& model() { return *Fruit::getInstance(); }
    /// A catalogue file beside these tests.
    static std::string fixture(const std::string& name) {
        return (std::filesystem::path(KG_TEST_SOURCE_DIR) / name).string();
    }
    /// The factory's row of that name (the test fails without one).
    static class_msg* row(const std::string& name) {
        for (class_msg& r : ClassCreat::name_flow())
            if (name == r.name) return &r;
        ADD_FAILURE() << "no factory row " << name;
        static class_msg none{"", nullptr};
        return &none;
    }
    /// The row makes what `create` makes until the test ends.
    void setStep(const std::string& name, ClassCreat::CreateFunction create) {
        class_msg* r = row(name);
        saved_.emplace(name, r->create);  // the first one is the original
        r->create = std::move(create);
    }
    /// The row makes a ProbeStep named after it.
    void probeStep(const std::string& name) {
        setStep(name, [name] { return static_cast<BaseStepLayer*>(ProbeStep::create(name)); });
    }

  private:
    std::map<std::string, ClassCreat::CreateFunction> saved_;
};

/// Shared steps of the juice screen tests.
class JuiceSceneTest : public JuiceTest {
  protected:
    GameControl& control() { return *GameControl::getInstance(); }
    /// The layer `make` makes, in a juice scene that is the controller's
    /// current, running scene (no fade).
    JuiceMakerScene* enterJuiceScene(const std::function<BaseStepLayer*()>& make) {
        runScene();
        JuiceMakerScene* scene = JuiceMakerScene::create(make());
        control().setNextScene(scene);
        control().change(false, false);
        h.step(2);
        return scene;
    }
    JuiceMakerScene* enterProbeScene(const std::string& name) {
        return enterJuiceScene([&] { return ProbeStep::create(name); });
    }
    static int played(const std::string& sound) {
        int n = 0;
        for (const auto& call : sounds().calls()) n += call.operation == "playEffect" && call.name == sound;
        return n;
    }
    static std::vector<MyDialog*> dialogs() { return engine::Harness::findAllOfType<MyDialog>(); }
    /// The message of the only open dialog; "" without one.
    static std::string dialogText() {
        std::vector<MyDialog*> open = dialogs();
        if (open.size() != 1) return "";
        for (engine::Node* n : engine::Harness::findAll([](engine::Node*) { return true; }))
            if (auto* label = dynamic_cast<engine::Label*>(n); label && isInside(label, open[0]))
                return label->getString();
        return "";
    }
    static bool isInside(const engine::Node* node, const engine::Node* ancestor) {
        for (const engine::Node* n = node; n; n = n->getParent())
            if (n == ancestor) return true;
        return false;
    }
};
