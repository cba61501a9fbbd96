/*
 * Checks how step names become layers through the table in ClassCreat. The tests swap rows of that
 * table for probe layers, a null creator or a failing one, call createStepByName, and then judge
 * the layer returned and the lines logged.
 */
#include <gtest/gtest.h>

#include "JuiceFixture.h"
#include "juice/MyChooseStep.h"

namespace {

using StepFactory = JuiceTest;

// Comparing whole vectors pins the number of rows and their order along with the names.
TEST_F(StepFactory, TheTableKeepsItsSixNamesInLookupOrder) {
    std::vector<std::string> names;
    for (const class_msg& row : ClassCreat::name_flow()) names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"WashLayer", "CutStepLayer", "RepairStepLayer",
                                               "FruitGameLayer", "ChooseStep", "BlendStepLayer"}));
}

TEST_F(StepFactory, ChooseStepMakesTheJuiceChoiceScreen) {
    runScene();
    BaseStepLayer* step = ClassCreat::createStepByName("ChooseStep");
    EXPECT_NE(dynamic_cast<MyChooseStep*>(step), nullptr);
}

TEST_F(StepFactory, EachCallMakesANewLayerOfItsRow) {
    // Puts a probe in the row, which lets the casts below recognise the layer and read the name it
    // was made for.
    probeStep("BlendStepLayer");
    auto* first = dynamic_cast<ProbeStep*>(ClassCreat::createStepByName("BlendStepLayer"));
    auto* second = dynamic_cast<ProbeStep*>(ClassCreat::createStepByName("BlendStepLayer"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->stepName, "BlendStepLayer");
}

TEST_F(StepFactory, NamesThatMakeNothingAreNullAndLogged) {
    probeStep("WashLayer");
    setStep("FruitGameLayer", nullptr);  // a row without a create function
    struct Case {
        const char* name;
        const char* line;  // nullptr: no line from the factory
    };
    // Lookup is exact: a different case or a trailing space already misses. The message follows
    // the name without a separator, so "washlayer" gives "washlayernot found in name_flow".
    const Case cases[] = {
        {"washlayer", "washlayernot found in name_flow"},
        {"", "not found in name_flow"},
        {"WashLayer ", "WashLayer not found in name_flow"},
        {"FruitGameLayer", "FruitGameLayer has no create function in name_flow"},
    };
    for (const Case& c : cases) {
        h.clearLog();
        EXPECT_EQ(ClassCreat::createStepByName(c.name), nullptr) << c.name;
        // Exactly one line is required, so index 0 below exists and a second message would fail
        // the test.
        ASSERT_EQ(h.logLines().size(), 1u) << c.name;
        EXPECT_EQ(h.logLines()[0], c.line);
    }
    h.clearLog();
    EXPECT_EQ(ClassCreat::createStepByName(nullptr), nullptr);
    EXPECT_TRUE(h.logContains("not found in name_flow"));

    // A step whose init fails gives null without a word from the factory.
    setStep("CutStepLayer", [] { return static_cast<BaseStepLayer*>(FailingStep::create()); });
    // Cleared after the row is replaced, so the empty log speaks for the creation alone.
    h.clearLog();
    EXPECT_EQ(ClassCreat::createStepByName("CutStepLayer"), nullptr);
    EXPECT_TRUE(h.logLines().empty());
}

}  // namespace
