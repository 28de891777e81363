/*
 * Plays clips on an object built from a template and checks, frame by frame, what the tracks
 * write, when the event fires and which clip follows. The fixture keeps the instantiated copy and
 * gathers the names of the states left in `exits`, so their order shows as one string. The curve
 * test stands apart and evaluates keys parsed from text.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_curve.h"
#include "engine/scene/registry.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Lamp : public Component {
public:
    Color tint;
    float glow = 0;

    // Doubles its input, so the test can tell this call from a direct write to the field: halfway
    // to key 4 the track gives 2, and the glow reads 4.
    void SetGlow(float value) { glow = value * 2; }

    DESCRIBE(Lamp, (Component), tint, SetGlow)
};

class AnimatorTest : public test::EngineTest {
protected:
    AnimatorTest() {
        Registry::Add<Lamp>();
        WriteAsset("templates/sign.xml", R"xml(
            <object name="Sign">
              <Animator><clips>
                <item name="Idle" loop="true"><tracks><item property="rotation" keys="0: 0, 1: 80" ease="Linear"/></tracks></item>
                <item name="Flash" trigger="onFlash" next="Idle">
                  <tracks>
                    <item target="Bulb" property="Lamp.tint" keys="0: #000000, 1: #FF0000"/>
                    <item target="Bulb" property="Lamp.glow" keys="0: 0, 1: 4"/>
                  </tracks>
                  <events><item time="1" call="Bulb:SetActive(false)"/></events>
                </item>
              </clips></Animator>
              <object name="Bulb"><Lamp/></object>
            </object>)xml");
        animator = Instantiate(LoadTemplate("sign")).GetComponent<Animator>();
        lamp = animator->Owner().GetComponentInChildren<Lamp>();
        animator->stateExited.Add([this](const std::string& state) { exits += state + " "; });
    }

    Ref<Animator> animator;
    Ref<Lamp> lamp;
    std::string exits;
};

TEST_F(AnimatorTest, ATriggerPlaysAClipOnTheCopyWithItsEventAndThenTheNext) {
    // 90 frames are 1.5 seconds, which puts the looping clip halfway through its second round, at
    // 40 of 80 degrees.
    RunFrames(90);
    EXPECT_NEAR(animator->Owner().LocalRotation().Degrees(), 40, 0.1);
    animator->SetTrigger("onFlash");
    animator->SetTrigger("unknown");
    RunFrames(30);
    EXPECT_NEAR(lamp->tint.r, 0.5, 0.01);
    EXPECT_NEAR(lamp->glow, 4, 0.01);
    EXPECT_TRUE(lamp->Owner().ActiveSelf());
    RunFrames(35);
    EXPECT_EQ(lamp->tint, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(lamp->Owner().ActiveSelf());
    EXPECT_EQ(exits, "Idle Flash ");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(AnimatorTest, AnEventMayDisableItAndItThenStartsOver) {
    // Disabled from within the event at the clip's end, the animator must not go on to Idle, so
    // its state stays empty.
    animator->clips[1].events[0].call.Add([&] { animator->SetEnabled(false); });
    animator->Play("Flash");
    RunSeconds(2);
    EXPECT_EQ(animator->State(), "");
    animator->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(animator->State(), "Idle");
}

TEST(AnimationCurveTest, FollowsItsTangentsBetweenKeysAndIsLevelBeyond) {
    AnimationCurve curve;
    // Each key is a time and a value. A quarter of the way along, level tangents give 3 * 0.25^2 -
    // 2 * 0.25^3 = 0.15625.
    ASSERT_TRUE(TextForm<AnimationCurve>::Parse("2 0, 4 1", curve));
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 0.15625f);
    EXPECT_EQ(curve.Evaluate(9), 1);
    EXPECT_EQ(curve.AddKey(4, 7), -1);
    // Moving the key from 2 to 6 puts it behind the one at 4, so its index is now 1.
    EXPECT_EQ(curve.MoveKey(0, {.time = 6}), 1);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(2, 0, 4, 1).Evaluate(2.5f), 0.25f);
    EXPECT_FALSE(TextForm<AnimationCurve>::Parse("2, 4 1", curve));
}

}  // namespace
}  // namespace engine
