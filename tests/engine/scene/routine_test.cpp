/*
 * Checks when coroutine routines and delayed calls resume, and what ends them. A spawned Actor
 * notes each step with its frame number in one string, so a single comparison covers both the
 * order and the frame. Starting a routine runs it up to its first wait at once; the rest happens
 * as the tests run frames, at 60 to the second.
 */
#include "engine/base/clock.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Actor : public Component {
public:
    std::string trace;
    RoutineHandle handle;

    void Note(std::string_view what) { trace += fmt::format("{}@{} ", what, Time::FrameCount()); }
    void Tick() { Note("tick"); }

    // Started at frame 0, the waits end like this: zero seconds still takes until frame 1, the end
    // of that frame comes within frame 1, and a second EndOfFrame asked for there means the end of
    // frame 2. Three frames lead to 5, and half a second, 30 frames, to 35.
    Routine Waits() {
        Note("first");
        co_await Seconds(0);
        Note("zero");
        co_await EndOfFrame();
        Note("end");
        co_await EndOfFrame();
        Note("end");
        co_await Frames(3);
        Note("frames");
        co_await Seconds(0.5f);
        Note("seconds");
    }

    /// Does something to itself in the middle of its second step. The text lives in the routine's frame.
    Routine Interrupted(std::function<void()> action, std::string text = "a text too long to be stored inline") {
        co_await NextFrame();
        action();
        // Reads the text after the action may have ended this routine, so its frame must outlive
        // the running step.
        Note(text.substr(0, 6));
        co_await NextFrame();
        Note("too far");
    }

    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    Routine Nests() {
        co_await Interrupted([] {});
        try {
            co_await Fails();
        } catch (const std::runtime_error&) {
            Note("caught");
        }
        co_await Fails();
        Note("too far");
    }

    // Resumes in the same frame in which the other routine finishes, hence followed@35 right
    // behind seconds@35.
    Routine Follows(RoutineHandle other) {
        co_await other;
        Note("followed");
    }
};

class RoutineTest : public test::EngineTest {
protected:
    Actor& actor = Spawn<Actor>();
};

TEST_F(RoutineTest, WaitsEndWhereTheySay) {
    actor.StartRoutine(actor.Follows(actor.StartRoutine(actor.Waits())));
    EXPECT_EQ(actor.trace, "first@0 ");
    RunSeconds(1);
    EXPECT_EQ(actor.trace, "first@0 zero@1 end@1 end@2 frames@5 seconds@35 followed@35 ");
}

TEST_F(RoutineTest, TheRunningStepFinishesHoweverTheRoutineIsEnded) {
    const std::function<void()> endings[] = {
        [&] { actor.handle.Stop(); },
        [&] { actor.StopAllRoutines(); },
        [&] { actor.Owner().SetActive(false), actor.Owner().SetActive(true); },
    };
    for (const auto& ending : endings) {
        actor.trace.clear();
        // The handle is assigned before the action needs it, because StartRoutine returns at the
        // first wait and the action runs a frame later.
        actor.handle = actor.StartRoutine(actor.Interrupted(ending));
        RunFrames(3);
        // Three frames have passed since the start and the action ran in the first of them, so it
        // is two frames back. A routine that was not ended would have added "too far" one frame
        // later.
        EXPECT_EQ(actor.trace, fmt::format("a text@{} ", Time::FrameCount() - 2));
        EXPECT_FALSE(actor.handle.IsRunning());
    }
}

TEST_F(RoutineTest, ARoutineMayRestartItselfAndOutlivesDisabling) {
    actor.SetEnabled(false);
    actor.StartRoutine(actor.Interrupted([&] {
        actor.StopAllRoutines();
        actor.StartRoutine(actor.Interrupted([] {}));
    }));
    RunFrames(4);
    // The old routine finishes its step at frame 1 and goes no further. The one started within
    // that step waits from there, so its notes come at 2 and 3.
    EXPECT_EQ(actor.trace, "a text@1 a text@2 too far@3 ");
}

TEST_F(RoutineTest, AnExceptionPassesOutwardsAndIsLoggedAtTheTop) {
    actor.StartRoutine(actor.Nests());
    RunFrames(6);
    // The second failure comes at frame 4 with nothing around it to catch it, so it ends Nests
    // before its last note.
    EXPECT_EQ(actor.trace, "a text@1 too far@2 caught@3 ");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(RoutineTest, DelayedCallsAreNeverInlineSurviveDeactivationAndCanBeCancelled) {
    actor.Invoke([&] { actor.Note("soon"); }, 0);
    actor.InvokeRepeating(&Actor::Tick, 0.09f, 0.1f);
    actor.Owner().SetActive(false);
    EXPECT_EQ(actor.trace, "");
    RunFrames(13);
    EXPECT_TRUE(actor.IsInvoking(&Actor::Tick));
    actor.CancelInvoke(&Actor::Tick);
    RunFrames(13);
    // At 60 frames a second, 0.09 s is first passed at frame 6 and 0.19 s at frame 12. The next
    // call would fall after the cancellation at frame 13.
    EXPECT_EQ(actor.trace, "soon@1 tick@6 tick@12 ");

    bool wasCalled = false;
    actor.Invoke([&] { wasCalled = true; }, 0.1f);
    Destroy(&actor);
    RunSeconds(1);
    EXPECT_FALSE(wasCalled);
}

}  // namespace
}  // namespace engine
