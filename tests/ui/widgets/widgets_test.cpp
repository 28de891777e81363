/*
 * Loads small pieces of canvas markup, drives the widgets in them by touch or direct calls, and
 * reads the resulting scale, colour, text or layout from the engine components. Time moves only
 * when a test runs seconds or frames, so each expected value belongs to a definite moment of an
 * animation. References taken from the canvas are live and show later changes without being
 * fetched again.
 */
#include "engine/app/settings.h"
#include "engine/ui/canvas/canvas.h"
#include "main/wiring.h"
#include "support/ui_test.h"
#include "ui/widgets/animation/canvas_fade_transition.h"
#include "ui/widgets/atlases.h"
#include "ui/widgets/buttons/animation_button_cycler.h"
#include "ui/widgets/buttons/button_controller.h"
#include "ui/widgets/effects/custom_outline_effect.h"
#include "ui/widgets/effects/custom_text.h"
#include "ui/widgets/layout/transform_selector.h"

namespace ui {
namespace {

using engine::RectTransform;

class WidgetsTest : public test::UiTest {
protected:
    // Registration comes before any canvas is loaded, since the markup refers to widget classes by
    // name.
    WidgetsTest() { wrigglehall::RegisterClasses(); }

    // The controller is added to the templated button itself, and each "." points its references
    // back at that same object.
    void LoadButton(const std::string& controller) {
        LoadCanvas(fmt::format(R"(<object name="Play" template="ui/button_primary">
                                    <{} Button="." ButtonTransform="." Targets="."/></object>)",
                               controller));
    }
    static float ButtonScale() { return engine::SceneObject::Find("Play")->LocalScale().x; }
};

TEST_F(WidgetsTest, AButtonSwellsWhileHeldAndSettlesEvenWhenItsClickLocksIt) {
    LoadButton("ButtonController");
    auto& button = Get<engine::Button>("Play");
    // The first release clicks and locks the button, yet it must still shrink from 1.2 to 1. The
    // second press then finds it locked, so the held scale stays 1.
    button.onClick.Add([&] { button.SetInteractable(false); });
    const Vec2 point = PointOn("Play");
    for (const float heldScale : {1.2f, 1.f}) {
        Press(point);
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(ButtonScale(), heldScale);
        Release();
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(ButtonScale(), 1);
    }
}

TEST_F(WidgetsTest, OnALowEndDeviceAButtonOnlyFades) {
    // With this memory setting the press shows as alpha 0.75 instead of a change of scale, and
    // alpha is back to 1 by 0.7 s after release.
    engine::Settings::Set("device.memory", "512");
    LoadButton("BouncingButtonController");
    Press(PointOn("Play"));
    RunSeconds(0.3f);
    EXPECT_EQ(Get<engine::Image>("Play").color.a, 0.75f);
    Release();
    RunSeconds(0.7f);
    EXPECT_EQ(Get<engine::Image>("Play").color.a, 1);
    EXPECT_EQ(ButtonScale(), 1);
}

TEST_F(WidgetsTest, ABouncingButtonGoesOnAfterATapUntilItIsToldToStop) {
    LoadButton("BouncingButtonController");
    Tap("Play");
    // The bounce is near its peak of 1.15 at 0.8 s after the tap and near 1 again half a second
    // later, with no further input.
    RunSeconds(0.3f + 0.5f);
    EXPECT_NEAR(ButtonScale(), 1.15f, 0.01f);
    RunSeconds(0.5f);
    EXPECT_NEAR(ButtonScale(), 1, 0.01f);

    Tap("Play");
    Get<BouncingButtonController>("Play").DisableAnimation();
    // The same 0.8 s that led to the peak above now finds the scale at exactly 1.
    RunSeconds(0.8f);
    EXPECT_EQ(ButtonScale(), 1);
}

TEST_F(WidgetsTest, WillingButtonsTakeTurnsUntilStopped) {
    // The dance function must be set before the cycler runs a turn, as calling an empty
    // std::function throws.
    struct Dancer : engine::Component, iAnimationButtonCycling {
        bool ShouldIncludeButtonInCycle() override { return Name() != "shy"; }
        void ExecuteAnimation() override { dance(); }
        std::function<void()> dance;
    };
    auto& cycler = Spawn<AnimationButtonCycler>();
    std::string turns;
    for (const char* name : {"a", "shy", "b"}) {
        auto& dancer = Spawn<Dancer>(name);
        // The turn is recorded first and its end reported at once, from inside ExecuteAnimation,
        // so the cycler has to cope with an animation that finishes immediately. The name is
        // captured by value because the loop variable changes.
        dancer.dance = [&, name] { turns += name, cycler.AnimationHasEnded(); };
        cycler.buttonsToAnimate.emplace_back(&dancer.Owner());
    }
    // Index 1 is "shy" and declines, so the answer passes over it to 2.
    EXPECT_EQ(cycler.GetIndexOfButtonToAnimate(0), 2);

    cycler.StartCyclingAnimation(true);
    RunSeconds(3.5f);
    cycler.StopCyclingAnimation();
    RunSeconds(5);
    EXPECT_EQ(turns, "aba");
    cycler.StartCyclingAnimation(false);
    // After the stop the order carries on from the last "a", so the next turn is "b" and not "a"
    // again.
    RunSeconds(1.5f);
    EXPECT_EQ(turns, "abab");
}

TEST_F(WidgetsTest, AScreenFadesAndAnInactiveOneOnlyGoesOn) {
    LoadCanvas(R"(<object name="Screen"><CanvasGroup/><CanvasFadeTransition canvasGroup="."/></object>)");
    auto& fade = Get<CanvasFadeTransition>("Screen");
    std::string calls;
    fade.ShowScreen([&] { calls += "shown "; });
    // Alpha is about half way at 0.2 s, and the callback has run by 0.5 s.
    RunSeconds(0.2f);
    EXPECT_NEAR(fade.canvasGroup->alpha, 0.5f, 0.05f);
    RunSeconds(0.3f);

    // On an inactive object ShowScreen drops its callback, while HideScreen still calls its own so
    // that the caller can go on.
    fade.Owner().SetActive(false);
    fade.ShowScreen([&] { calls += "never "; });
    fade.HideScreen([&] { calls += "hidden"; });
    RunSeconds(1);
    EXPECT_EQ(calls, "shown hidden");
}

TEST_F(WidgetsTest, ALayoutVariantAppliesAndTheOriginalComesBackExactly) {
    // The placements cover a pinned box, a fully stretched one, one stretched only across, and one
    // given by fractional anchors alone, because restoring has to work for every mix of anchors,
    // offsets and size.
    for (const char* placement : {R"(pin="1 1" pos="-5 -6" size="70 30")", R"(stretch="1 2 3 4")",
                                  R"(anchors="0 1 1 1" pos="3 -20" size="-30 40")", R"(anchors="0.1 0.1 0.4 0.3")"}) {
        SCOPED_TRACE(placement);
        Restart();
        LoadCanvas(fmt::format(R"(<object name="Box"><RectTransform {}/>
            <TransformSelectorComponent targetTransform="."><swappableTransforms>
              <item name="visibility" anchorPosition="0 0 1 0" padding="10 99 20 99" widthAndHeight="0 50"/>
            </swappableTransforms></TransformSelectorComponent></object>)",
                               placement));
        auto& selector = Get<TransformSelectorComponent>("Box");
        const RectTransform& box = Get<RectTransform>("Box");
        // This is a copy, unlike the live reference to the box, so it still holds the old bounds
        // after the variant is applied.
        const engine::Rect2 original = box.ScreenBounds();

        // The variant is chosen while the object is inactive and must show once it is active
        // again.
        selector.Owner().SetActive(false);
        selector.ApplySpecificTransform(TransformSelectorConstants::SmallerInGameUI);
        selector.Owner().SetActive(true);
        RunFrames(2);
        // The anchors span the full width, so paddings 10 and 20 leave 770 of 800. Vertically they
        // meet at 0, so the height is the given 50 and the 99s have no effect.
        EXPECT_EQ(box.Size(), Vec2(770, 50));

        // An unknown name brings back the original layout, and switching the object off and on
        // must not reapply the earlier variant.
        selector.ApplySpecificTransform("unknown");
        RunFrames(2);
        selector.Owner().SetActive(false);
        selector.Owner().SetActive(true);
        RunFrames(2);
        EXPECT_LT(glm::distance(box.ScreenBounds().Max(), original.Max()), 0.01f);
        EXPECT_LT(glm::distance(box.ScreenBounds().Size(), original.Size()), 0.01f);
    }
}

TEST_F(WidgetsTest, ChangingAnOutlinesTechniqueLeavesOneOutline) {
    LoadCanvas(R"(<object name="Word"><Text/>
        <CustomOutlineEffect algorithm="Coffee" style="Thick" effectDistance="3 -4" effectColor="#FF0000"/></object>)");
    const auto& text = Get<engine::Text>("Word");
    // The distance 3, -4 has length 5; after the change to Default the same distance gives 4.
    EXPECT_EQ(text.outlineWidth, 5);

    auto& outline = Get<CustomOutlineEffect>("Word");
    outline._algorithm = OutlineEffectAlgorithm::Default;
    // Writing the field directly triggers nothing, so the change has to be announced by this call.
    // The colour must carry over to the new outline.
    outline.OnAlgorithmChanged();
    RunFrames();
    EXPECT_EQ(text.outlineWidth, 4);
    EXPECT_EQ(text.outlineColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.Owner().GetComponentsInChildren<ShadowEffect>().size(), 1u);
}

TEST_F(WidgetsTest, AGradientShadowCopiesItsText) {
    LoadCanvas(R"(<object name="Date">
        <CustomText mainText="Main" shadowText="Shadow" gradientShadow="Shadow" gradientShadowTransform="Shadow"
                    hasGradientShadow="true" effectiveDistance="2 -3"/>
        <object name="Shadow"><Text/><SmartGradientEffect/></object>
        <object name="Main"><Text text="May 1" fontSize="31"/></object></object>)");
    // The first colour parses and becomes the top of the gradient; the second does not and falls
    // back to black. Text and font size come from Main, and the offset from effectiveDistance.
    Get<CustomText>("Date").SetupGradientShadow("#00FF00FF", "no colour");
    const auto& shadow = Get<engine::Text>("Shadow");
    EXPECT_EQ(shadow.text, "May 1");
    EXPECT_EQ(shadow.fontSize, 31);
    EXPECT_EQ(shadow.gradientTop, (Color{0, 1, 0, 1}));
    EXPECT_EQ(shadow.gradientBottom, Color::Black);
    EXPECT_EQ(shadow.Transform().AnchoredPosition(), Vec2(2, -3));
}

TEST_F(WidgetsTest, ASmallDeviceGetsTheLighterAtlas) {
    // The two atlases differ in sprite count, so the number passed to the callback tells which was
    // loaded: 1 means the SD one.
    WriteAsset("hd.xml", R"(<SpriteAtlas sprites="ui/panel, ui/knob"/>)");
    WriteAsset("sd.xml", R"(<SpriteAtlas sprites="ui/knob"/>)");
    engine::Settings::Set("device.memory", "512");
    LoadCanvas(R"(<object><SpriteAtlasLoader><atlases>
        <item atlasTag="menu" resourceNameHD="hd" resourceNameSD="sd"/></atlases></SpriteAtlasLoader></object>)");
    std::vector<std::size_t> answers;
    const SpriteAtlas::Callback count = [&](SpriteAtlas& atlas) { answers.push_back(atlas.sprites.size()); };
    // The unknown tag gets no callback at all, which is why only one answer is expected.
    for (const char* tag : {"menu", "unknown"}) SpriteAtlas::Requested.Invoke(tag, count);
    EXPECT_THAT(answers, testing::ElementsAre(1));
}

}  // namespace
}  // namespace ui
