/*
 * Plays the pancake frying screen by touches on a manual clock and checks its state, pictures,
 * sounds and the hand-over to the decoration screen. fryOne takes one pancake from butter to
 * plate; the tests chain it or play single steps by hand. The looping sound is followed by
 * counting log records, or through a JNI function table that records static calls. Such a recorder
 * must exist before the stove is lit, and one at a time, because its callbacks share one static
 * pointer. PancakeStep3::isplaying is static too, so the fixture clears it around each test.
 */
#include <jni.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "RecipeFixture.h"
#include "app/AppDelegate.h"
#include "app/AudioUtil.h"
#include "engine/jni/JavaVMAccess.h"
#include "engine/ui/Button.h"
#include "recipes/PancakeDecoration.h"
#include "recipes/PancakeStep3.h"
#include "widgets/WBMoveSprite.h"

namespace {

using engine::Harness;
using engine::Vec2;

/// A Java side for the looping sound without a JVM: records each static call
/// with its path ("playLoopSound(juice/sound/fry.mp3, true)") while it lives.
class LoopSoundCalls {
  public:
    LoopSoundCalls() {
        // JNI tables hold plain function pointers, so the lambdas cannot capture and reach the
        // recorder through this pointer. A second live recorder would take it over.
        g_self = this;
        vmFunctions_.GetEnv = [](JavaVM*, void** env, jint) {
            *env = &g_self->env_;
            return jint(JNI_OK);
        };
        vm_.functions = &vmFunctions_;
        // Any class name gets the same non-null handle, since null would mean the class was not
        // found. Nothing here dereferences it.
        envFunctions_.FindClass = [](JNIEnv*, const char*) {
            return reinterpret_cast<jclass>(&g_self->env_);
        };
        envFunctions_.ExceptionCheck = [](JNIEnv*) { return jboolean(JNI_FALSE); };
        envFunctions_.ExceptionClear = [](JNIEnv*) {};
        envFunctions_.DeleteLocalRef = [](JNIEnv*, jobject) {};
        // The id is the name's position counted from 1: the first lookup returns 1, never 0, which
        // would read as a null id, a failed lookup. Looking a name up twice gives two ids that
        // both resolve to it.
        envFunctions_.GetStaticMethodID = [](JNIEnv*, jclass, const char* name, const char*) {
            g_self->names_.push_back(name);
            return reinterpret_cast<jmethodID>(g_self->names_.size());
        };
        envFunctions_.NewStringUTF = [](JNIEnv*, const char* text) {
            g_self->texts_.push_back(text);
            return reinterpret_cast<jstring>(g_self->texts_.size());
        };
        // The variadic CallStaticVoidMethod of the C++ JNIEnv forwards to this V entry, so this
        // one slot serves such calls. Entries not set in the constructor stay null and must not be
        // called.
        envFunctions_.CallStaticVoidMethodV = [](JNIEnv*, jclass, jmethodID id, va_list args) {
            LoopSoundCalls& s = *g_self;
            const std::string& name = s.names_.at(reinterpret_cast<size_t>(id) - 1);
            // Arguments have to be read in the order they were passed, the string first. Its
            // handle is an index from 1, as for names, and at() throws on a handle that was never
            // given out.
            std::string call = name + "(" + s.texts_.at(reinterpret_cast<size_t>(va_arg(args, jstring)) - 1);
            // A jboolean is promoted to int when passed through variadic arguments, so it must be
            // read as int. The flag is read for this method only.
            if (name == "playLoopSound") call += va_arg(args, int) ? ", true" : ", false";
            s.calls_.push_back(call + ")");
        };
        env_.functions = &envFunctions_;
        // Published last, when both tables are filled and linked.
        engine::platform::setJavaVM(&vm_);
    }
    ~LoopSoundCalls() {
        // The VM goes first: the callbacks dereference g_self, so it must not be null while they
        // can still be reached.
        engine::platform::setJavaVM(nullptr);
        g_self = nullptr;
    }
    // A copy's env_ and vm_ would still point at the tables inside the first object.
    LoopSoundCalls(const LoopSoundCalls&) = delete;
    LoopSoundCalls& operator=(const LoopSoundCalls&) = delete;

    /// The calls since the last read; clears them.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        // Only the calls are emptied. names_ and texts_ stay, because ids handed out earlier are
        // indexes into them and the caller may have kept them.
        out.swap(calls_);
        return out;
    }

  private:
    static inline LoopSoundCalls* g_self = nullptr;
    JNINativeInterface_ envFunctions_{};
    JNIInvokeInterface_ vmFunctions_{};
    JNIEnv env_{};
    JavaVM vm_{};
    std::vector<std::string> names_;
    std::vector<std::string> texts_;
    std::vector<std::string> calls_;
};

using Calls = std::vector<std::string>;

// The count runs on from the last clearing of the log, so a test compares it with a value taken
// earlier.
int loopSoundCalls() {
    return static_cast<int>(engine::platform::androidLogTexts("libLoopSouund").size());
}

class FryingStep : public RecipeTest {
  protected:
    static Vec2 mid(const engine::Rect& r) { return Vec2(r.getMidX(), r.getMidY()); }
    /// Drags the picture so that its position lands on `to`, then lets go.
    void dragPositionTo(engine::Node* node, const Vec2& to) {
        const Vec2 from = Harness::centreOf(node);
        // Moves by the gap between the node's position and the target, so the anchor need not be
        // the centre: position (100, 100) and target (300, 200) give a drag by (200, 100) from
        // wherever the centre is.
        h.drag(from, from + (to - world(node)), 10, true);
    }
    /// One pancake from its butter to the plate; the stove on the first time.
    void fryOne(PancakeStep3* step, int cycle) {
        // Cycles count from 1, butters from 0. An ASSERT here only leaves fryOne, so callers check
        // HasFatalFailure before going on.
        SCOPED_TRACE(cycle);
        dragPositionTo(step->getButter(cycle - 1), mid(step->getPanRect()));
        ASSERT_EQ(step->getButtersUsed(), cycle);
        // The stove is lit once and burns on through the later cycles; butter alone does not start
        // the sound.
        if (cycle == 1) {
            EXPECT_FALSE(PancakeStep3::isplaying);
            h.tapNode(step->getStoveButton());
            EXPECT_TRUE(PancakeStep3::isplaying);
        }
        h.advance(2.05 + 1.05);  // two melting ticks, then the ladle comes
        // One sprite plays ladle, turner and carrier in turn. Only its tag changes, so the pointer
        // stays good for the whole cycle.
        wbSprite::MoveSprite* ladle = step->getLadle();
        ASSERT_EQ(ladle->getTag(), PancakeStep3::kLadleTag);
        dragPositionTo(ladle, mid(step->getPanRect()));
        // Gives 7, 8 and 9 over the three cycles.
        EXPECT_EQ(step->getBatterLevel(), 6 + cycle);
        h.advance(2.1);  // ladle out, turner in
        ASSERT_EQ(ladle->getTag(), PancakeStep3::kTurnerTag);
        dragPositionTo(ladle, mid(step->getPanRect()));
        h.advance(1.0);
        EXPECT_TRUE(shows(step->getPancake(), "pancake/1/pancake1.png"));
        h.advance(3.1);  // 2.0 s cooked, then turner and plate back
        ASSERT_EQ(ladle->getTag(), PancakeStep3::kCarryTag);
        dragPositionTo(ladle, mid(step->getPanRect()));
        EXPECT_TRUE(step->isCarrying());
        EXPECT_EQ(step->getPancake()->getParent(), ladle);
        // The glide has to end first, as dragPositionTo measures the sprite before pressing it.
        h.advance(0.35);  // glides back over the plate
        dragPositionTo(ladle, mid(step->getTargetRect()));
        EXPECT_FALSE(step->isCarrying());
        EXPECT_EQ(step->getPancake()->getParent(), step->getPlate());
        // No wait after the third pancake: the caller times the hand-over from here, and 2.1 s
        // more would carry its 3.7 s check to 5.8 s, past the end of the sound.
        if (cycle < 3) h.advance(2.1);  // plate out, butter plate in
    }
};

TEST_F(FryingStep, ThreePancakesThenTheDecorationScreen) {
    PancakeStep3* step = runStep<PancakeStep3>();
    h.advance(0.75);
    EXPECT_FALSE(step->getStoveButton()->isEnabled()) << "not before the first butter";
    const int before = loopSoundCalls();
    for (int cycle = 1; cycle <= 3; ++cycle) {
        fryOne(step, cycle);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(PancakeStep3::isplaying);
    }
    EXPECT_EQ(step->getBatterLevel(), PancakeStep3::kLastBatterLevel);
    EXPECT_EQ(plays("applaud.mp3"), 1);
    EXPECT_EQ(plays("select snow coneshape.mp3"), 3);
    EXPECT_EQ(loopSoundCalls() - before, 2) << "preload and play, once";
    // The two checks bracket the hand-over between 3.7 and 4.0 s after the last pancake is on the
    // plate.
    h.advance(3.7);
    EXPECT_TRUE(PancakeStep3::isplaying);
    h.advance(0.3);
    EXPECT_FALSE(PancakeStep3::isplaying);
    EXPECT_NE(onScreen<PancakeDecoration>(), nullptr);
}

TEST_F(FryingStep, TheStoveReactsOnceAndLeavingStopsTheLoop) {
    LoopSoundCalls java;
    PancakeStep3* step = runStep<PancakeStep3>();
    h.advance(0.75);
    dragPositionTo(step->getButter(0), mid(step->getPanRect()));
    h.tapNode(step->getStoveButton());
    EXPECT_EQ(java.take().size(), 2u) << "preload and play";
    h.tapNode(step->getStoveButton());
    // The first take() emptied the list, so anything found here would come from the second tap.
    EXPECT_EQ(java.take(), Calls{});
    EXPECT_EQ(step->getStoveButton()->getNormalFile(), "pancake/1/btn_on.png");
    ASSERT_TRUE(PancakeStep3::isplaying);
    // Start over: the back key's question, yes, home behind the loading screen.
    h.back();
    h.advance(0.5);
    ASSERT_NE(Harness::find("btn_yes"), nullptr);
    h.tapNode(Harness::find("btn_yes"));
    // Six seconds at 60 steps each.
    ASSERT_TRUE(h.stepUntil([] { return onScreen<PancakeStep3>() == nullptr; }, 6 * 60));
    h.step(2);
    EXPECT_FALSE(PancakeStep3::isplaying);
    EXPECT_EQ(java.take(), Calls{"stopLoopSound(juice/sound/fry.mp3)"}) << "the loop stopped";
}

TEST_F(FryingStep, WrongPlacesChangeNothing) {
    PancakeStep3* step = runStep<PancakeStep3>();
    h.advance(0.75);
    wbSprite::MoveSprite* butter = step->getButter(0);
    const Vec2 home = butter->getPosition();
    dragPositionTo(butter, Vec2(900, 600));
    h.advance(0.35);
    EXPECT_EQ(butter->getPosition(), home) << "glides back";
    EXPECT_EQ(step->getButtersUsed(), 0);
    dragPositionTo(butter, mid(step->getPanRect()));
    h.tapNode(step->getStoveButton());
    h.advance(3.1);
    wbSprite::MoveSprite* ladle = step->getLadle();
    // Scoop, then back over the bowl: one scoop per trip.
    dragPositionTo(ladle, mid(step->getTargetRect()) + Vec2(5, 0));
    h.advance(0.35);
    dragPositionTo(ladle, mid(step->getTargetRect()));
    // One scoop makes 7; a second one over the bowl would have made 8.
    EXPECT_EQ(step->getBatterLevel(), 7);
}

TEST_F(FryingStep, TheFrySoundLoopsFromTheStoveUntilTheHandOver) {
    LoopSoundCalls java;
    PancakeStep3* step = runStep<PancakeStep3>();
    h.advance(0.75);
    fryOne(step, 1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(java.take(),
              (Calls{"preloadLoopSounds(juice/sound/fry.mp3)", "playLoopSound(juice/sound/fry.mp3, true)"}));
    for (int cycle = 2; cycle <= 3; ++cycle) {
        fryOne(step, cycle);
        if (HasFatalFailure()) return;
    }
    // Cycles two and three neither preload nor restart the loop.
    EXPECT_EQ(java.take(), Calls{});
    ASSERT_TRUE(h.stepUntil([] { return onScreen<PancakeDecoration>() != nullptr; }, 5 * 60));
    // Stopped at the hand-over, and again as the step leaves: nothing else.
    const Calls stops = java.take();
    ASSERT_FALSE(stops.empty());
    // The number of stops is left open; only another kind of call fails.
    for (const std::string& call : stops) EXPECT_EQ(call, "stopLoopSound(juice/sound/fry.mp3)");
}

// A butter in the pan stays in view under the pan's front rim.
TEST_F(FryingStep, TheButterShowsInThePan) {
    PancakeStep3* step = runStep<PancakeStep3>();
    h.advance(0.75);
    wbSprite::MoveSprite* butter = step->getButter(0);
    dragPositionTo(butter, mid(step->getPanRect()));
    ASSERT_EQ(step->getButtersUsed(), 1);
    const Vec2 centre = Harness::centreOf(butter);
    const engine::Color4 withButter = shownAt(centre);
    // Hiding the butter and reading the same point again shows whether it gave the colour there.
    // If the rim covered it, both readings would match.
    butter->setVisible(false);
    EXPECT_NE(withButter, shownAt(centre)) << "the butter can be seen";
}

// With the effects or all sound switched off the stove lights without the
// frying loop, and going to the background and back does not start it.
TEST_F(FryingStep, NoFrySoundWhileEffectsAreOff) {
    AudioUtil* audio = AudioUtil::getInstance();
    // Pointers to the two switches, so each pass turns one off and on again. The checks are
    // EXPECTs, which let the pass reach the line that restores the switch.
    for (bool* off : {&audio->m_effectMusic, &audio->m_allAudio}) {
        LoopSoundCalls java;
        *off = false;
        PancakeStep3* step = runStep<PancakeStep3>();
        h.advance(0.75);
        dragPositionTo(step->getButter(0), mid(step->getPanRect()));
        h.tapNode(step->getStoveButton());
        EXPECT_EQ(step->getStoveButton()->getNormalFile(), "pancake/1/btn_on.png") << "the stove is on";
        EXPECT_FALSE(PancakeStep3::isplaying);
        AppDelegate app;
        app.onEnterBackground();
        app.onEnterForeground();
        // Covers the whole pass, from building the screen to coming back to the foreground: not
        // even a preload is allowed.
        EXPECT_EQ(java.take(), Calls{});
        *off = true;
    }
}

}  // namespace
