#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

enum class AnimationDuration { PointOneSecond, PointTwoSecond, PointThreeSecond, PointFourSecond };
DESCRIBE_ENUM(AnimationDuration, PointOneSecond, PointTwoSecond, PointThreeSecond, PointFourSecond)

class AnimationHelper {
public:
    /// In seconds; 1 for a value without a name.
    static float FadeDuration(AnimationDuration duration);
    static engine::Wait WaitForSecondsForDuration(AnimationDuration duration) {
        return engine::Seconds(FadeDuration(duration));
    }
};

/// Fades a whole screen in and out.
class CanvasFadeTransition : public engine::Component {
public:
    using GoToNextScreen = std::function<void()>;

    Ref<engine::CanvasGroup> canvasGroup;
    AnimationDuration fadeDuration = AnimationDuration::PointFourSecond;

    /// On an inactive screen nothing happens, and the callback is never called.
    void ShowScreen(std::function<void()> completionCallback = {});
    /// On an inactive screen it goes on at once.
    void HideScreen(GoToNextScreen goToNextScreen);

private:
    bool CanFade() const;
    Routine FadeOut(GoToNextScreen goToNextScreen);

    DESCRIBE(CanvasFadeTransition, (engine::Component), canvasGroup, fadeDuration)
};

}  // namespace ui
