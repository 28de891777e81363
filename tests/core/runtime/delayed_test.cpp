/*
 * Exercises delayed calls and events by counting frames: a test schedules a counting callback,
 * runs frames until the count rises and compares the number of frames that passed. Callbacks share
 * the fixture's counter, which has to be back at zero before the next measurement. Later tests
 * cover cancelling, owners that die before the call, firings wired up in scene markup and the
 * order of listeners.
 */
#include "core/runtime/active_scene.h"
#include "core/runtime/kinvoke.h"
#include "core/runtime/on_enable_runner.h"
#include "engine/base/clock.h"
#include "support/core_test.h"

namespace core {
namespace {

using engine::SceneObject;

class DelayedTest : public test::CoreTest {
protected:
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
    // Resets the counter after measuring, so several delays can be timed in a row within one test.
    int FramesUntilCall() {
        const int start = engine::Time::FrameCount();
        EXPECT_TRUE(RunUntil([this] { return calls > 0; }, 5));
        calls = 0;
        return engine::Time::FrameCount() - start;
    }

    int calls = 0;
};

TEST_F(DelayedTest, CallsComeAfterTheirFramesOrUnscaledTime) {
    engine::Time::SetScale(0);
    KInvoke::AfterDelay(Count(), TimeInterval::Zero);
    EXPECT_EQ(FramesUntilCall(), 0);
    KInvoke::NextFrame(Count());
    EXPECT_EQ(FramesUntilCall(), 1);
    KInvoke::AfterDelay(Count(), TimeInterval::OfFrames(4));
    EXPECT_EQ(FramesUntilCall(), 4);
    // Time scale is 0 here, so this delay runs on unscaled time. At sixty frames a second 0.99 s
    // is 59.4 frames, and the call comes on the 60th.
    KInvoke::AfterDelay(Count(), TimeInterval::OfSeconds(0.99));
    EXPECT_EQ(FramesUntilCall(), 60);
}

TEST_F(DelayedTest, ADeadOwnerOrAFailedConditionDropsTheCall) {
    SceneObject& owner = SceneObject::Create("Owner");
    int asked = 0;
    KInvoke::AfterDelay(Count(), TimeInterval::OfFrames(2), &owner);
    // The condition is asked once, when the call is due. It answers false the first time, and the
    // call is dropped instead of being tried again on later frames.
    KInvoke::NextFrame(Count(), [&] { return ++asked > 1; });
    engine::Destroy(&owner);
    RunFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(asked, 1);
}

TEST_F(DelayedTest, AnEventHasOnePendingFiringThatCanBeCancelled) {
    DelayedEvent event(TimeInterval::OfFrames(2));
    event.Add(Count());
    EXPECT_FALSE(event.TryInvokeOnActiveScene());
    event.SetEnabled(true);
    EXPECT_FALSE(event.TryInvoke()) << "it has no context";
    EXPECT_TRUE(event.TryInvokeOnActiveScene());
    // The first firing is still pending, so a second is refused.
    EXPECT_FALSE(event.TryInvokeOnActiveScene());
    EXPECT_EQ(FramesUntilCall(), 2);

    event.SetContext(&Spawn<Komponent>());
    for (const auto fire : {&DelayedEvent::TryInvoke, &DelayedEvent::TryInvokeOnActiveScene}) {
        EXPECT_TRUE((event.*fire)());
        EXPECT_TRUE(event.TryCancelInvoke());
        EXPECT_FALSE(event.TryCancelInvoke());
        // Four frames outlast the two-frame delay, so a firing that survived the cancel would show
        // up in the counter.
        RunFrames(4);
        EXPECT_EQ(calls, 0);
    }

    event.SetDelay(TimeInterval::Second);
    event.SetScaledTime(true);
    engine::Time::SetScale(2);
    // At scale 2 a scaled second passes in half a real one, about 30 frames.
    event.TryInvoke();
    EXPECT_NEAR(FramesUntilCall(), 30, 1);
}

TEST_F(DelayedTest, AGlobalFiringWiredInASceneOutlivesItsOwner) {
    LoadObjects(R"xml(
        <object name="Lamp" active="false"/>
        <object name="Switch">
          <OnEnableRunner>
            <m_OnEnabled><item m_IsEnabled="true" m_Delay="2f" calls="Lamp:SetActive(true)"/></m_OnEnabled>
            <m_OnDisabled>
              <item m_IsEnabled="true" m_Delay="3f" m_RunInGlobalContext="true" calls="Lamp:SetActive(false)"/>
            </m_OnDisabled>
          </OnEnableRunner>
        </object>)xml");
    EXPECT_FALSE(SceneObject::Find("Lamp"));
    RunFrames(2);
    engine::Destroy(SceneObject::Find("Switch"));
    RunFrames(2);
    // The switch-off was scheduled for three frames when Switch was destroyed, and two have
    // passed, so Lamp is still on.
    EXPECT_TRUE(SceneObject::Find("Lamp"));
    RunFrames(2);
    EXPECT_FALSE(SceneObject::Find("Lamp"));
}

TEST_F(DelayedTest, SwitchedEventsCallTypedListenersFirstAndSkipDeadOwners) {
    std::string trace;
    std::optional<ThingEvent<int>> event;
    event += [&] { trace += "void "; };
    event += [&](int thing) { trace += fmt::format("{} ", thing); };
    Komponent& doomed = Spawn<Komponent>();
    event->AddListener(&doomed, [&] { trace += "dead "; });
    doomed.DestroySelf();
    RunFrames();
    event->Invoke(7);
    // The listener that takes the value runs first, although it was added second.
    EXPECT_EQ(trace, "7 void ");

    VoidEvent throwing([] { throw std::runtime_error("boom"); }, true);
    EXPECT_FALSE(throwing.TryInvoke());
    EXPECT_THAT(log.Text(), testing::HasSubstr("boom"));
    EXPECT_FALSE(VoidEvent().TryInvoke());
}

}  // namespace
}  // namespace core
