/*
 * Checks scene components on a live scene: the back button's stack, the guard against several
 * touches, tweens, the loading spinner, shared pictures and particle effects. Objects come from
 * Spawn or from canvas XML, then simulated time runs and their state is compared just before and
 * just after a limit.
 */
#include "app/animation/tween.h"
#include "app/input/back_button_service.h"
#include "app/input/multi_touch_handler.h"
#include "app/scene/asset_references.h"
#include "app/scene/small_components.h"
#include "app/scene/spinner_with_timeout.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "main/wiring.h"
#include "support/ui_test.h"

namespace app {
namespace {

class WidgetsTest : public test::UiTest {
protected:
    // The canvases below name components in XML, so the classes have to be registered before one
    // is loaded.
    WidgetsTest() { wrigglehall::RegisterClasses(); }

    BackButtonService& back = Spawn<BackButtonService>("Back");
};

struct Page : engine::Component, IBackButtonAction {
    int presses = 0;

    void OnBackButtonPressed() override { ++presses; }
};

TEST_F(WidgetsTest, BackReachesOnlyTheNewestLivingScreen) {
    auto& menu = Spawn<Page>();
    auto& sheet = Spawn<Page>();
    auto& forgetful = Spawn<Page>();
    BackButtonService::TryToRegisterAction(&menu, true);
    BackButtonService::TryToRegisterAction(&sheet, true);
    const auto& popup = Spawn<OnActiveBackButtonBehaviour>();
    BackButtonService::TryToRegisterAction(&forgetful, false);
    // The page handed over last is destroyed without telling the service, so a press has to pass
    // over it and not call through its pointer.
    engine::Destroy(&forgetful);
    RunFrames();

    back.IsPaused = true;
    back.BackButtonPressed();
    EXPECT_TRUE(popup.Owner().ActiveSelf());

    back.IsPaused = false;
    // The first press hides the popup, the second reaches sheet and the last two reach menu.
    // Handled screens leave the stack, but the bottom one stays and goes on receiving presses.
    for (int press = 0; press < 4; ++press) back.BackButtonPressed();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_EQ(sheet.presses, 1);
    EXPECT_EQ(menu.presses, 2);
}

TEST_F(WidgetsTest, AGuardHoldsTheButtonsAndTheBackKeyOnlyWhileLocked) {
    LoadCanvas(R"xml(
        <object name="Screen">
          <MultiTouchHandler buttons="Play, Close" includeBackButton="true" reactivationDelay="0.5"/>
          <object name="Play"><RectTransform pos="-100 0" size="80"/><HitZone/><Button/></object>
          <object name="Close">
            <RectTransform pos="100 0" size="80"/><HitZone/><Button onClick="Screen:SetActive(false)"/>
          </object>
        </object>)xml");
    EXPECT_FALSE(back.IsPaused);

    Tap("Play");
    // One tap locks the other button and pauses the back key. The lock lasts 0.5 seconds, so both
    // are free again after 0.6.
    EXPECT_FALSE(Get<engine::Button>("Close").Interactable());
    EXPECT_TRUE(back.IsPaused);
    RunSeconds(0.6f);
    EXPECT_FALSE(back.IsPaused);

    // This tap deactivates the guard's own object while it is locked. The back key must be
    // released all the same, or it would stay dead with the screen gone.
    Tap("Close");
    EXPECT_EQ(engine::SceneObject::Find("Screen"), nullptr);
    EXPECT_FALSE(back.IsPaused);
}

TEST_F(WidgetsTest, StoppingAnObjectsTweensLeavesThemAtTheirEnds) {
    LoadCanvas(R"(<object name="Card"><RectTransform pos="10 20" size="80"/></object>)");
    auto& rect = Get<engine::RectTransform>("Card");
    Tween::AnimateMoveAnchoredXPos(&rect, 30, 1);
    Tween::AnimateMoveAnchoredYPos(&rect, -5, 1);
    Tween::AnimateScale(&rect.Owner(), Vec3(2), 1);
    RunSeconds(0.3f);

    // Stopped at 0.3 of a second, the tweens jump to their ends. Moves are relative, so 10 + 30 =
    // 40 and 20 - 5 = 15, while the scale of 2 is absolute.
    Tween::StopAnimate(&rect.Owner());
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(40, 15));
    EXPECT_EQ(rect.Owner().LocalScale(), Vec3(2));

    // The bounce reaches 3 after 0.2 seconds and then returns to the scale it started from, here
    // 2.
    Tween::AnimateScaleBounce(&rect.Owner(), 3, 0.2f);
    RunSeconds(0.2f);
    EXPECT_GT(rect.Owner().LocalScale().x, 2.9f);
    RunSeconds(0.3f);
    EXPECT_EQ(rect.Owner().LocalScale(), Vec3(2));
}

TEST_F(WidgetsTest, ACountingTweenEndsExactlyOnItsTarget) {
    std::vector<int> values;
    // With no duration the target is reported once, inside the call, with no frame run.
    Tween::AnimateInt(0, 10, 0, [&](int value) { values.push_back(value); });
    EXPECT_EQ(values, std::vector{10});

    // A float cannot hold 123,456,789 exactly, so a last step computed in floats would miss the
    // target.
    Tween::AnimateInt(5, 123'456'789, 0.2f, [&](int value) { values.push_back(value); });
    RunSeconds(0.3f);
    EXPECT_GT(values.size(), 5u);
    EXPECT_EQ(values.back(), 123'456'789);
}

struct Spinner : SpinnerWithTimeout {
    bool isDone = false;
    int completions = 0;

    bool IsDoneLoading() override { return isDone; }
    float Timeout() override { return 2.5f; }
    void DoneLoading() override { ++completions; }
};

TEST_F(WidgetsTest, ASpinnerCompletesOnlyWithinItsTime) {
    // The timeout is 2.5 seconds, yet loading that is done at 2.9 still completes, while at 3.3 it
    // no longer does. The limit is therefore not met to the fraction.
    for (const auto& [doneAfter, completions] : {std::pair{2.9f, 1}, {3.3f, 0}}) {
        auto& spinner = Spawn<Spinner>();
        spinner.StartLoading();
        RunSeconds(doneAfter);
        spinner.isDone = true;
        RunSeconds(2);
        EXPECT_EQ(spinner.completions, completions) << doneAfter;
    }
}

TEST_F(WidgetsTest, ASharedPictureIsFreedByItsLastUser) {
    WriteAsset("art/probe.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    OneTimeResourcesAssetReference<engine::Sprite> first("probe"), second("probe"), missing("none");
    // A weak pointer lets the test watch the picture without keeping it alive itself.
    const std::weak_ptr<const engine::Sprite> picture = first.Load();
    EXPECT_EQ(second.Load(), picture.lock());
    EXPECT_EQ(missing.Load(), nullptr);

    // Unloading a reference that found nothing must not release what the others hold.
    missing.Unload();
    first.Unload();
    EXPECT_FALSE(picture.expired());
    second.Unload();
    EXPECT_TRUE(picture.expired());
}

TEST_F(WidgetsTest, AHiddenEffectOutlivesItsCarrierForOneRound) {
    WriteAsset("templates/sparks.xml", R"(<object name="Sparks"><ParticleSystem duration="1"/></object>)");
    auto& effect = Spawn<ParticleSystemVisualEffect>();
    effect.SetParticleSystem(&engine::LoadTemplate("sparks"));
    // The reference is taken before the carrier goes, as the effect cannot be asked for it
    // afterwards.
    const Ref<engine::SceneObject> sparks = effect.particleSystemObject;

    effect.Show();
    effect.Hide();
    engine::Destroy(&effect.Owner());
    // One round lasts a second: the particles are still there at 0.9 and gone by 1.1, although
    // they were hidden and their carrier destroyed at the start.
    RunSeconds(0.9f);
    EXPECT_TRUE(sparks);
    RunSeconds(0.2f);
    EXPECT_FALSE(sparks);
}

}  // namespace
}  // namespace app
