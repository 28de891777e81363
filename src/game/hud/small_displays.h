#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

enum class CapitalizationChangeType { NoChange, Upper, Lower, UpperFirstLetter };
DESCRIBE_ENUM(CapitalizationChangeType, NoChange, Upper, Lower, UpperFirstLetter)

/// Writes a text with a growing row of full stops into the Text beside it, to show that something is under way.
class TextDotsAnimator : public engine::Component {
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    std::string BaseText() const;
    void Refresh();

    std::string mainTextLocalizationKey;
    CapitalizationChangeType capitalizationChangeType = CapitalizationChangeType::NoChange;
    /// Serves, as it stands, when there is no key.
    std::string mainText;
    int dotCount = 2;
    /// Seconds for each step.
    float transitionTime = 0.1f;

    Ref<engine::Text> _textControl;
    float _currentTransitionTime = 0;
    int _currentDotCount = 1;

    DESCRIBE(TextDotsAnimator, (engine::Component), mainTextLocalizationKey, capitalizationChangeType, mainText,
             dotCount, transitionTime)
};

/// Fades an alpha group, which is clear whenever this is enabled. Only Reset turns its clock back.
class UIFadeAnimation : public engine::Component {
public:
    void FadeIn(float duration, std::function<void()> completion);
    void FadeOut(float duration, std::function<void()> completion);
    /// In the direction of the last one.
    void Fade(float duration, std::function<void()> completion);
    void Reset();

private:
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void Update() override;

    Ref<engine::CanvasGroup> canvas;
    std::function<void()> _completion;
    float _duration = 0;
    float _elapsedDuration = 0;
    bool _shouldAnimate = false;
    bool _isFadeOut = false;

    DESCRIBE(UIFadeAnimation, (engine::Component), canvas)
};

/// The texts that a leaderboard shows in place of its rows when it has none.
class LeaderboardNoDataUiController : public engine::Component {
public:
    Ref<engine::Text> RequestFailedText;
    Ref<engine::Text> DescriptionText;
    Ref<engine::Text> RetryText;

    DESCRIBE(LeaderboardNoDataUiController, (engine::Component), RequestFailedText, DescriptionText, RetryText)
};

}  // namespace game
