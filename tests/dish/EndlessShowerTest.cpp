// Decoration showers from a particle file that never stops emitting: every
// pick's shower is gone a few seconds later.

#include "FinalTableFixture.h"
#include "app/AppDelegate.h"
#include "engine/io/FileUtils.h"
#include "engine/render/MenuItem.h"
#include "engine/render/ParticleSystem.h"
#include "widgets/ZRGridView.h"

namespace {

// Swaps in a particle file that does not run out by itself, so a shower can disappear only if the
// screen takes it away.
class EndlessShower : public FinalTableTest {
  protected:
    void SetUp() override {
        FinalTableTest::SetUp();
        // The fixture's "plist/rain.plist" (duration -1) comes before the game's own.
        std::vector<std::string> paths = {std::string(KG_TEST_SOURCE_DIR) + "/endless"};
        // The game's own folders follow, so files that the test folder lacks are still found.
        for (const std::string& p : AppDelegate::searchPaths()) paths.push_back(p);
        engine::FileUtils::getInstance().setSearchPaths(paths);
    }
    static size_t showers() { return engine::Harness::findAllOfType<engine::ParticleSystem>().size(); }
};

TEST_F(EndlessShower, NoShowerIsLeftAFewSecondsAfterAPick) {
    ChooseStep::whichChoose = ChooseStep::kEggs;
    engine::Scene* scene = LastDecoration::createScene("", LastDecoration::kDefaultStraw, "", "");
    ASSERT_NE(scene, nullptr);
    auto* screen = dynamic_cast<LastDecoration*>(scene->getChildren().at(0));
    engine::Director::instance().runScene(scene);
    h.step(2);
    h.advance(0.5);
    const struct {
        int tab;
        const char* what;
    } picks[] = {{0, "meat food"}, {1, "dessert"}, {2, "fruit"}, {5, "toy"}};
    for (const auto& p : picks) {
        SCOPED_TRACE(p.what);
        h.tapNode(engine::Harness::find("tab" + std::to_string(p.tab)));
        h.advance(1.0);
        h.tapNode(screen->getItemGrid()->m_cells.at(1));
        // Just past the flight time, when the item has landed and its shower has begun.
        h.advance(DecorationLayer::kFlySeconds + 0.05);
        ASSERT_EQ(showers(), 1u) << "the shower at the landing point";
        // A negative duration means emission without end. This rules out that the zero below comes
        // from a short shower simply running out.
        EXPECT_LT(engine::Harness::findAllOfType<engine::ParticleSystem>()[0]->getDuration(), 0)
            << "from the endless file";
        h.advance(3.0);
        // The zero also matters to the next pick, whose count of one has to be its own shower.
        EXPECT_EQ(showers(), 0u);
    }
}

}  // namespace
