/*
 * Checks the model that holds the fruit catalogue, the chosen fruit, its queue of steps and the
 * unlock progress. Most tests read a small catalogue or choose a fruit, then compare what the
 * getters return and what was logged. Choosing a fruit restarts the queue and forgets the
 * decorations, while the unlock counters live in the stored settings and do not depend on the
 * choice. Bad data is expected to give empty values and a log line, never a stop.
 */
#include <gtest/gtest.h>

#include "JuiceFixture.h"
#include "engine/render/Sprite.h"
#include "juice/GameData.h"

namespace {

// In catalogue order, so the position is the fruit number: "cherry" is 2 and "orange" is 5.
std::vector<std::string> placeholderNames() {
    return {"apple", "banana", "cherry", "grape", "kiwi", "orange", "pear", "strawberry"};
}

class FruitModel : public JuiceTest {
  protected:
    // The same store in which the model keeps its unlock flags, so a test can plant or reread them
    // behind the model's back.
    engine::Settings& settings() { return engine::Settings::getInstance(); }
};

// Relies on no setFruit call having been made, so what is read is the model's own starting choice.
TEST_F(FruitModel, BeforeAnyPickEveryGetterAnswersForFruitFive) {
    EXPECT_EQ(model().getFruitCount(), 8);
    EXPECT_EQ(model().getFruitName(), "orange");
    EXPECT_EQ(model().getFruitNumber(), 5);
    EXPECT_EQ(model().getDirtyPath(), "fruits/orange/dirty.png");
    EXPECT_EQ(model().getCutPath().size(), 3u);
    EXPECT_EQ(model().getOntree().size(), 3u);
    EXPECT_EQ(model().getStepQueue(),
              (std::vector<std::string>{"FruitGameLayer", "WashLayer", "CutStepLayer", "RepairStepLayer"}));
    EXPECT_EQ(model().getHsv().size(), 3u);

    // One call switches the getters together; no catalogue has to be read again.
    model().setFruit(2);
    EXPECT_EQ(model().getFruitName(), "cherry");
    EXPECT_EQ(model().getClearPath(), "fruits/cherry/clear.png");
    EXPECT_EQ(model().getRepairBg(), "fruits/cherry/repair_bg.jpg");
    EXPECT_EQ(model().getInTubePath(), "fruits/cherry/in_cup.png");
}

TEST_F(FruitModel, FreshInstallationHasTwoPlayableFruitsAndNothingToAnnounce) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(model().getFruitEnable(i), i < 2) << i;
    // Emptied so that the eight "path;;" lines counted below, one per fruit, come from this one
    // getter call.
    h.clearLog();
    const std::vector<std::string> pictures = model().getChoosePath();
    ASSERT_EQ(pictures.size(), 8u);
    const std::vector<std::string> names = placeholderNames();
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(pictures[i], "fruits/" + names[i] + (i < 2 ? "/choose.png" : "/choose_locked.png"));
    EXPECT_EQ(h.logCount("path;;"), 8);
    EXPECT_EQ(model().getChooseParticles()[3], "particle/choose/grape.plist");

    // Both counters stand at 1 on a fresh installation, and with no difference between them there
    // is nothing to announce.
    EXPECT_EQ(model().getUnlockPath(), "");
    EXPECT_TRUE(h.logContains("curen1"));
    EXPECT_TRUE(h.logContains("preStep1"));

    // The two free fruits stay free whatever is stored.
    settings().setBool("apple", false);
    settings().setBool("banana", false);
    // The flags are stored under the fruits' names, but a stored false does not lock fruits 0 and
    // 1. Numbers on either side of the catalogue, -1 and 8, read as locked.
    EXPECT_TRUE(model().getFruitEnable(0));
    EXPECT_TRUE(model().getFruitEnable(1));
    EXPECT_FALSE(model().getFruitEnable(-1));
    EXPECT_FALSE(model().getFruitEnable(8));
}

TEST_F(FruitModel, EachFinishedJuiceUnlocksTheNextFruitAndIsAnnouncedOnce) {
    // Raises the counter from 1 to 2, and the counter is the number of the newly opened fruit,
    // here the cherry.
    model().unLockNextCurrent();
    EXPECT_EQ(GameData::getCurentUnlockStep(), 2);
    EXPECT_TRUE(model().getFruitEnable(2));
    EXPECT_FALSE(model().getFruitEnable(3));
    EXPECT_FALSE(settings().isDirty()) << "flushed";
    // Dropping what is in memory proves that the flag reached the disk and was not merely set.
    settings().reloadFromDisk();
    EXPECT_TRUE(settings().getBool("cherry", false)) << "kept on disk";

    h.clearLog();
    // Asking is what marks the fruit as announced: the previous step moves up to 2, so the second
    // call below finds both counters equal and returns nothing. A caller must keep the first
    // answer.
    EXPECT_EQ(model().getUnlockPath(), "fruits/cherry/happy.png");
    EXPECT_TRUE(h.logContains("path:fruits/cherry/happy.png"));
    EXPECT_EQ(GameData::getPreUnlockStep(), 2);
    EXPECT_EQ(model().getUnlockPath(), "");
    EXPECT_EQ(model().getFruitName(), "orange") << "the announcement reads the new fruit, the choice stays";

    // N - 2 juices unlock every fruit; the next one only counts.
    for (int i = 0; i < 5; ++i) model().unLockNextCurrent();
    // Six juices in all have taken the counter from 1 to 7, opening fruits 2 to 7.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(model().getFruitEnable(i)) << i;
    // The seventh juice makes it 8, but the last fruit is number 7, so there is no picture to
    // announce. The previous step still goes from 2 to 8, or the same gap would be looked at again
    // on each call.
    model().unLockNextCurrent();
    EXPECT_EQ(GameData::getCurentUnlockStep(), 8);
    h.clearLog();
    EXPECT_EQ(model().getUnlockPath(), "");
    EXPECT_EQ(GameData::getPreUnlockStep(), 8) << "caught up silently";
    EXPECT_FALSE(h.logContains("has no record"));

    // The counter saturates instead of overflowing.
    GameData::setData(GameData::kCurentUnlockStepKey, INT_MAX);
    // Adding 1 to INT_MAX would be signed overflow, which is undefined in C++, so the counter has
    // to stay where it is.
    model().unLockNextCurrent();
    EXPECT_EQ(GameData::getCurentUnlockStep(), INT_MAX);
}

TEST_F(FruitModel, TextFormsAreParsedAndOneCutPictureIsKept) {
    ASSERT_TRUE(model().readCatalogue(fixture("one_cut.plist")));
    EXPECT_EQ(model().getFruitName(), "f");
    // The catalogue holds these as text; signs and fractions must survive the parsing.
    EXPECT_EQ(model().getHsv(), (std::vector<int>{20, -30, 15}));
    const std::vector<engine::Vec2> points = model().getOnTreePostions();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], engine::Vec2(100, 200));
    // 300.5 and 12.5 are exact in binary floating point, so comparing for equality is sound.
    EXPECT_EQ(points[1], engine::Vec2(300.5f, 400));
    EXPECT_EQ(model().getBasketPositon(), engine::Vec2(12.5f, 40));
    EXPECT_EQ(model().getCutPath(), (std::vector<std::string>{"f/whole.png"}));
    EXPECT_EQ(model().getRepairThingIndex(), (std::vector<int>{2, 7}));
}

TEST_F(FruitModel, TheQueueYieldsEachStepOnceAndRestartsWithTheChoice) {
    probeStep("WashLayer");
    probeStep("CutStepLayer");
    ASSERT_TRUE(model().readCatalogue(fixture("one_cut.plist")));
    auto next = [&] {
        // Gives "null" both for no layer and for one that is not a probe, so each name expected
        // from the queue needs a probe in its row.
        auto* step = dynamic_cast<ProbeStep*>(model().getNextStepLayer());
        return step ? step->stepName : std::string("null");
    };
    EXPECT_EQ(next(), "WashLayer");
    EXPECT_EQ(next(), "CutStepLayer");
    EXPECT_EQ(next(), "null");
    // Choosing refills the used-up queue, so the first step comes round again.
    model().setFruit(5);
    EXPECT_EQ(next(), "WashLayer");
}

TEST_F(FruitModel, AnUnknownStepNameIsConsumedAsNull) {
    probeStep("WashLayer");
    ASSERT_TRUE(model().readCatalogue(fixture("unknown_step.plist")));
    h.clearLog();
    // The unknown name is removed although it makes nothing. If it stayed at the head, the queue
    // would never get past it.
    EXPECT_EQ(model().getNextStepLayer(), nullptr);
    EXPECT_TRUE(h.logContains("washlayernot found in name_flow"));
    EXPECT_NE(dynamic_cast<ProbeStep*>(model().getNextStepLayer()), nullptr);
    // Two of the entries are used up, the bad one and the good one after it, and one is left.
    EXPECT_EQ(model().getStepQueue(), (std::vector<std::string>{"CutStepLayer"}));
}

// Null is ignored and a sprite added twice keeps its first place, so a, null, b, a leaves a, b.
TEST_F(FruitModel, DecorationSpritesAreKeptOnceAndForgottenByTheNextChoice) {
    engine::Sprite* a = engine::Sprite::create();
    engine::Sprite* b = engine::Sprite::create();
    model().addDec(a);
    model().addDec(nullptr);
    model().addDec(b);
    model().addDec(a);
    EXPECT_EQ(model().getDecs(), (std::vector<engine::Sprite*>{a, b}));
    model().setFruit(1);
    EXPECT_TRUE(model().getDecs().empty());
}

// A broken package is logged and read as empty; the game goes on.
TEST_F(FruitModel, FewerThanSixFruitsStartWithTheLastAndOfferEveryFruitThereIs) {
    h.clearLog();
    EXPECT_TRUE(model().readCatalogue(fixture("three_fruits.plist")));
    EXPECT_TRUE(h.logContains("Fruit: the catalogue has 3 fruits; fruit 2 is the starting one"));
    // The starting fruit is number 5 or the last one there is: eight fruits give 5, three give 2.
    EXPECT_EQ(model().getFruitNumber(), 2);
    EXPECT_EQ(model().getFruitName(), "c");
    EXPECT_EQ(model().getDirtyPath(), "c/dirty.png");
    EXPECT_EQ(model().getChoosePath().size(), 3u);
    model().setFruit(0);
    EXPECT_EQ(model().getFruitName(), "a");
}

TEST_F(FruitModel, ANumberOutsideTheCatalogueKeepsTheChoice) {
    model().setFruit(2);
    // Without this the queue would still be full, and a refused choice that wrongly restarted it
    // would look the same.
    model().getNextStepLayer();  // one step played
    const std::vector<std::string> queue = model().getStepQueue();
    // Just below, just above and far beyond the valid range 0 to 7.
    for (int outside : {-1, 8, 1000}) {
        h.clearLog();
        model().setFruit(outside);
        EXPECT_TRUE(h.logContains("Fruit: no fruit number " + std::to_string(outside) +
                                  " (the catalogue has 8); fruit 2 stays chosen"))
            << outside;
        EXPECT_EQ(model().getFruitNumber(), 2) << outside;
        EXPECT_EQ(model().getFruitName(), "cherry") << outside;
        EXPECT_EQ(model().getClearPath(), "fruits/cherry/clear.png") << outside;
        EXPECT_EQ(model().getStepQueue(), queue) << "the queue goes on where it was";
    }
}

TEST_F(FruitModel, PictureAndParticleNamesOutOfTheAssetsReadAsEmpty) {
    ASSERT_TRUE(model().readCatalogue(fixture("outside_names.plist")));
    // Cleared after the reading, so the refusals counted below come from the getters.
    h.clearLog();
    EXPECT_EQ(model().getChoosePath(), (std::vector<std::string>{""}));
    EXPECT_EQ(model().getChooseParticles(), (std::vector<std::string>{""}));
    EXPECT_EQ(model().getClearPath(), "");
    EXPECT_EQ(model().getDirtyPath(), "f/dirty.png");
    // A refused name leaves an empty entry in its place; leaving it out would shift the indices of
    // the pictures after it.
    EXPECT_EQ(model().getCutPath(), (std::vector<std::string>{"f/cut0.png", ""}))
        << "the places stay in step";
    // One refusal each from the choice picture, the particles and the clear picture, and one from
    // the second cut picture; the dirty picture is accepted.
    EXPECT_EQ(h.logCount("files: asset name refused"), 4);
    EXPECT_EQ(h.logCount("outside_names.plist)"), 4);
}

TEST_F(FruitModel, AMissingKeyOrCatalogueReadsAsEmpty) {
    ASSERT_TRUE(model().readCatalogue(fixture("missing_key.plist")));
    h.clearLog();
    EXPECT_EQ(model().getDirtyPath(), "");
    EXPECT_TRUE(h.logContains("Fruit: fruit \"f\" has no \"dirtyPath\""));
    // Getters of lists answer a missing key with an empty list, and the fruit's other keys can
    // still be read, as the two cut pictures show.
    EXPECT_TRUE(model().getHsv().empty());
    EXPECT_TRUE(model().getStepQueue().empty());
    EXPECT_EQ(model().getCutPath().size(), 2u);

    h.clearLog();
    // The failed reading does not keep the earlier catalogue: afterwards there is no fruit and the
    // number is -1.
    EXPECT_FALSE(model().readCatalogue("plist/no such catalogue.plist"));
    EXPECT_TRUE(h.logContains("names no fruits"));
    EXPECT_EQ(model().getFruitNumber(), -1) << "nothing to choose";
    EXPECT_EQ(model().getFruitName(), "");
    EXPECT_TRUE(model().getChoosePath().empty());
    EXPECT_EQ(model().getUnlockPath(), "");
    // Progress is counted even with no fruit to unlock, so the counter goes from 1 to 2.
    model().unLockNextCurrent();
    EXPECT_EQ(GameData::getCurentUnlockStep(), 2);
}

}  // namespace
