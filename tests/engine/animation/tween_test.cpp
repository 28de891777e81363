/*
 * Starts tweens on one object, steps the engine by whole frames and compares position, scale and
 * callbacks with what the elapsed time gives. Sixty frames make one second, and moves made by the
 * fixture are linear, so halfway in time is halfway in distance. Callbacks append to `heard`,
 * which shows both their order and how often they ran.
 */
#include "engine/animation/tween.h"

#include "engine/base/clock.h"
#include "engine/describe/enum_names.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public test::EngineTest {
protected:
    float X() const { return object->LocalPosition().x; }
    TweenHandle MoveTo(float x, float duration) {
        return Tweens::LocalMoveX(object, x, duration).SetEase(Ease::Linear);
    }
    auto Note(std::string word) {
        return [this, word] { heard += word; };
    }

    Ref<SceneObject> object = &SceneObject::Create("Mover");
    std::string heard;
};

TEST_F(TweenTest, ItStartsFromTheValueAfterItsDelayAndEndsExactlyOnce) {
    // The delay lasts 30 frames, and the jump to 100 falls within it. The start is read after the
    // delay, so the relative move runs from 100 to 110 and is at 105 in frame 60.
    MoveTo(10, 1).SetDelay(0.5f).SetRelative().OnComplete(Note("done"));
    RunFrames(10);
    object->SetLocalPosition({100, 0, 0});
    RunFrames(50);
    EXPECT_NEAR(X(), 105, 0.01);
    RunFrames(30);
    EXPECT_EQ(X(), 110);
    RunFrames(30);
    EXPECT_EQ(heard, "done");
}

TEST_F(TweenTest, KillingWithCompletionFinishesOnlyFiniteTweens) {
    // Completing this move starts another one during the kill. That new tween must survive: X is
    // 10 right after the kill and 20 a second later.
    MoveTo(10, 1).OnComplete([&] { MoveTo(20, 1); });
    // Two yoyo loops end where they began, so completion leaves the scale at 1.
    Tweens::Scale(object, 2.f, 1).SetLoops(2, LoopType::Yoyo);
    Tweens::LocalMoveY(object, 10, 1).SetLoops(TweenHandle::Endless).SetEase(Ease::Linear).OnComplete(Note("endless"));
    RunFrames(30);
    Tweens::Kill(object, true);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    RunFrames(60);
    EXPECT_EQ(X(), 20);
    EXPECT_NEAR(object->LocalPosition().y, 5, 0.01);
    EXPECT_EQ(heard, "");
}

TEST_F(TweenTest, ALoopingSequenceRunsItsStepsInOrderEachTime) {
    Tweens::Sequence()
        .AppendCallback(Note("a"))
        .Append(MoveTo(10, 0.5f).OnComplete(Note("b")))
        .Join(Tweens::Scale(object, 2.f, 0.1f))
        .AppendInterval(0.5f)
        .Append(MoveTo(30, 0.5f))
        .AppendCallback(Note("c"))
        .SetLoops(2)
        .OnComplete(Note("!"));
    // One round takes 90 frames. Frame 15 is halfway to 10, frame 75 halfway from 10 to 30, and
    // the second round must start from 0 again to give the same figures.
    for (int loop = 0; loop < 2; ++loop) {
        RunFrames(15);
        EXPECT_NEAR(X(), 5, 0.01);
        EXPECT_EQ(object->LocalScale(), Vec3(2));
        RunFrames(60);
        EXPECT_NEAR(X(), 20, 0.01);
        RunFrames(15);
    }
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(heard, "abcabc!");
}

TEST_F(TweenTest, TweensAndSequencesDieWithTheirTarget) {
    const TweenHandle tween = MoveTo(10, 1).OnComplete(Note("tween"));
    // The sequence is given no object itself; it ends because the target of its step is destroyed.
    Tweens::Sequence().Append(MoveTo(10, 1)).AppendCallback(Note("sequence"));
    Destroy(object);
    RunSeconds(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(heard, "");
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTimeStandsStillAndOneThatThrowsStopsAlone) {
    Time::SetScale(0);
    // Throws on its first call and is then stopped, so sixty frames log one error and the move
    // beside it still arrives.
    Tweens::Value(nullptr, 0.f, 1.f, 1, [](float) { throw std::runtime_error("broken"); });
    MoveTo(10, 1).SetUnscaled();
    Tweens::Scale(object, 2.f, 1);
    RunFrames(60);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Enumerator& ease : Enumerators<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(Ease(ease.value), step / 1000.f), Eased(Ease(ease.value), (step + 1) / 1000.f), 0.02)
                << ease.name;
        }
    }
}

}  // namespace
}  // namespace engine
