#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
namespace liveevents {
struct UpdateUIEvent;
}
namespace player {
struct OnRedeemHighScoreEvent;
}

namespace ui {

class BlinkAnimationController;

/// Shows the player's best score, once there is one.
class HighScoreUIController : public engine::Component {
public:
    static int BestScore();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHighScoreGranted(const player::OnRedeemHighScoreEvent& /*event*/) { Refresh(); }
    void OnEventLookChanged(const liveevents::UpdateUIEvent& /*event*/) { Refresh(); }
    void Refresh();

    Ref<engine::SceneObject> BestScorePanel;
    Ref<engine::Text> BestScoreValueText;

    DESCRIBE(HighScoreUIController, (engine::Component), BestScorePanel, BestScoreValueText)
};

/// Shows an icon while a gamepad is connected.
class ControllerIconIndicator : public engine::Component {
public:
    void SetControllerIconEnabled(bool isEnabled);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<engine::Image> _icon;

    DESCRIBE(ControllerIconIndicator, (engine::Component), _icon)
};

/// Sets a row of dots blinking, one after another.
class TierDotAnimationController : public engine::Component {
public:
    void SequenceBlinkDots();
    void StopBlinking();

private:
    std::vector<Ref<BlinkAnimationController>> Dots;
    /// In seconds.
    float BlinkInterval = 0.2f;

    DESCRIBE(TierDotAnimationController, (engine::Component), Dots, BlinkInterval, SequenceBlinkDots, StopBlinking)
};

/// Flashes an image up and away again.
class TierShineAnimationController : public engine::Component {
public:
    void Animate();
    void Reset();

private:
    void OnEnable() override;
    void Shine();

    // In seconds.
    float AnimationDuration = 0.5f;
    float AnimationDelay = 0;
    bool AnimateOnStart = false;
    Ref<engine::Image> ShineImage;

    DESCRIBE(TierShineAnimationController, (engine::Component), AnimationDuration, AnimationDelay, AnimateOnStart,
             ShineImage, Animate, Reset)
};

/// Fades a group in, the first time that it is seen.
class FadeOnStart : public engine::Component {
    void Awake() override;
    void OnEnable() override { StartRoutine(FadeIn()); }
    Routine FadeIn();

    Ref<engine::CanvasGroup> _group;
    float FadeTime = 0.3f;

    DESCRIBE(FadeOnStart, (engine::Component), _group, FadeTime)
};

}  // namespace ui
