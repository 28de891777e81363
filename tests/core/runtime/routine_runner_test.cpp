/*
 * Drives coroutines through the routine runner and reads their progress from a shared trace
 * string, one letter per finished routine. Routines are grouped under keys, which may be text, an
 * engine object or a string that receives a generated key. A routine runs up to its first wait
 * inside Run itself, then goes on as frames pass. The tests then halt, disable, destroy or close
 * things around it and check that the running count returns to zero.
 */
#include "core/runtime/routine_runner.h"

#include "core/runtime/active_scene.h"
#include "core/runtime/wait_for_frames.h"
#include "support/core_test.h"

namespace core {
namespace {

using testing::HasSubstr;

// Runs the step once before the first wait and has no end of its own, so it stops by being halted,
// by losing its key or by an exception. The function is taken by value because a coroutine keeps
// its parameters in its frame; a reference to a temporary would dangle after the first wait.
Routine EveryFrame(std::function<void()> step) {
    for (;;) {
        step();
        co_await engine::NextFrame();
    }
}

Routine After(int frames, std::function<void()> then) {
    co_await WaitForFrames(frames);
    then();
}

class RoutineRunnerTest : public test::CoreTest {
protected:
    // The cast to a reference throws std::bad_cast if the current routines object is of another
    // type.
    static RoutineRunner& Runner() { return dynamic_cast<RoutineRunner&>(ActiveScene::Routines()); }
    Routine Note(char letter, int frames = 0) {
        return After(frames, [this, letter] { trace += letter; });
    }

    std::string trace;
};

TEST_F(RoutineRunnerTest, AKeyRunsUntilItsLastRoutineEndsOrItIsHalted) {
    Runner().Run(Note('a', 1), "");
    Runner().Run(Note('b', 3), "");
    Runner().Run(Note('c', 3), "other");
    Runner().Run(Note('d', 4), "other");
    Runner().Run(Note('e'), "instant");
    EXPECT_FALSE(Runner().IsRunning("instant"));
    RunFrames(2);
    EXPECT_EQ(trace, "ea");
    // An empty string is a usable key. Routine a has ended after one frame, but b needs three, so
    // the key still counts as running.
    EXPECT_TRUE(Runner().IsRunning(""));
    EXPECT_TRUE(Runner().Halt("other"));
    EXPECT_FALSE(Runner().Halt("other"));
    RunFrames(3);
    EXPECT_EQ(trace, "eab");
    EXPECT_EQ(Runner().ActiveRoutineCount(), 0);
}

TEST_F(RoutineRunnerTest, ADestroyedKeyEndsItsRoutinesAndLeavesNoCount) {
    const Ref<engine::SceneObject> owner = &engine::SceneObject::Create("Owner");
    Runner().Run(Note('a', 100), owner);
    Runner().Run(EveryFrame([&] {
                     trace += 's';
                     engine::Destroy(owner);
                 }),
                 owner);
    RunFrames(5);
    // The first s is written inside Run. Destroying the owner does not stop the routine at once:
    // it takes one more step before the key is gone, and the 100-frame routine ends with it.
    EXPECT_EQ(trace, "ss");
    EXPECT_EQ(Runner().ActiveRoutineCount(), 0);
    EXPECT_FALSE(Runner().Run(Note('x'), owner));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_FALSE(Runner().Run(Note('x'), RoutineKey()));
    EXPECT_THAT(log.Text(), HasSubstr("HashMap state error."));
}

TEST_F(RoutineRunnerTest, ARoutineMayHaltItselfAndStartOthersInAnyStep) {
    // Step 1 halts while Run is still on the stack, step 3 while frames are being processed.
    for (const int haltingStep : {1, 3}) {
        int steps = 0;
        std::string key;
        Runner().Run(EveryFrame([&] {
                         if (++steps != haltingStep) return;
                         // The generated key is already in the string during the first step,
                         // otherwise halting at step 1 would find nothing.
                         EXPECT_TRUE(Runner().Halt(key));
                         for (int i = 0; i < 10; ++i) Runner().Run(Note('n', 1), key);
                     }),
                     &key);
        RunFrames(6);
        EXPECT_EQ(key.size(), 32u);
        // The halted routine does not resume, even though ten new routines now run under its key.
        EXPECT_EQ(steps, haltingStep);
        EXPECT_EQ(std::exchange(trace, ""), std::string(10, 'n'));
        EXPECT_EQ(Runner().ActiveRoutineCount(), 0);
    }
}

TEST_F(RoutineRunnerTest, AnExceptionEndsOnlyItsRoutine) {
    Runner().Run(After(1, [] { throw std::runtime_error("boom"); }), "key");
    Runner().Run(Note('a', 2), "key");
    RunFrames(3);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("boom")));
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(Runner().IsRunning("key"));
}

TEST_F(RoutineRunnerTest, WarnsFromTheSixteenthRoutine) {
    // Nine frames of waiting keep all sixteen alive at the same time.
    for (int i = 0; i < 16; ++i) Runner().Run(Note('a', 9));
    EXPECT_THAT(log.Text(), testing::AllOf(HasSubstr("on this object! n=16"), testing::Not(HasSubstr("n=15"))));
}

TEST_F(RoutineRunnerTest, QueuesWhileDisabledUnlessToldNotTo) {
    Runner().Run(Note('x', 2));
    Runner().SetEnabled(false);
    Runner().Run(Note('a'));
    Runner().Run(Note('y'), "halted");
    Runner().Run(Note('b'), "kept");
    EXPECT_TRUE(Runner().Halt("halted"));
    EXPECT_TRUE(Runner().IsRunning("kept"));
    Runner().SetQueueRoutinesWhileDisabled(false);
    EXPECT_FALSE(Runner().Run(Note('z')));
    RunFrames(3);
    Runner().SetEnabled(true);
    // Routine x was waiting when the runner was disabled and is lost. The queued a and b start on
    // enabling, in order, and turning the queue off did not discard them.
    EXPECT_EQ(trace, "ab");
}

TEST_F(RoutineRunnerTest, RefusesEverythingWhileQuitting) {
    runtime->Close();
    std::string key = "old";
    EXPECT_FALSE(ActiveScene::Routines().Run(Note('a'), &key));
    // A refused request also clears the caller's key, so "old" does not survive.
    EXPECT_EQ(key + trace, "");
    EXPECT_FALSE(ActiveScene::IsPlaying());
}

TEST_F(RoutineRunnerTest, EarlyRequestsStartInOrderAndMayRunOrHaltOthers) {
    Restart();
    Launch();
    ActiveScene::Routines().Run(After(0, [&] {
        ActiveScene::Routines().Run(Note('a'));
        // The x request is still queued at this point, and halting its key removes it before it
        // starts.
        ActiveScene::Routines().Halt("late");
    }));
    ActiveScene::Routines().Run(Note('x'), "late");
    ActiveScene::Routines().Run(Note('b'));
    RunFrames(1);
    EXPECT_EQ(trace, "");
    RunFrames(1);
    // Routine a is started from within the first request, so it finishes before b, the next one in
    // the queue.
    EXPECT_EQ(trace, "ab");
}

TEST_F(RoutineRunnerTest, RoutinesAndFrameHooksOutliveTheirScene) {
    RunSeconds(1);
    EXPECT_NEAR(ActiveScene::GetSceneAge().Seconds(), 1, 0.1);
    Runner().Run(Note('a', 3));
    engine::Scenes::Load("second");
    RunFrames(3);
    EXPECT_EQ(ActiveScene::Scene()->Name(), "second");
    EXPECT_EQ(ActiveScene::GetSceneAge("first"), TimeInterval::Zero);

    ActiveScene::Current->m_OnUpdate.Add([&] { trace += 'e'; });
    ActiveScene::Current->m_OnUpdate.SetEnabled(true);
    ActiveScene::OnLateUpdate.Add(&Runner(), [&] { trace += 'l'; });
    ActiveScene::OnUpdate.Add(&Runner(), [&] { trace += 'u'; });
    RunFrames(1);
    // The hooks run as u, e, l although they were added as e, l, u: the static update hook, the
    // scene's own event, then the late update.
    EXPECT_EQ(trace, "auel");
}

}  // namespace
}  // namespace core
