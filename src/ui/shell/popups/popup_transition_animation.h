#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace ui {

/// Slides a popup's panel in as a flat strip, unfolds it and fades its contents in, and hides it the other way round.
/// It shows by itself when enabled. A low-end device gets no animation.
///
///     <PopupTransitionAnimation PanelTransform="Panel" CloseImage="Close" popupElements="Content"/>
class PopupTransitionAnimation : public engine::Component {
public:
    using GoToNextScreen = std::function<void()>;

    Ref<engine::SceneObject> PanelTransform;
    /// Optional.
    Ref<engine::Image> CloseImage;
    Ref<engine::CanvasGroup> popupElements;
    bool ShouldAnimateFadeContent = true;

    void ShowPopup();
    /// `offset` is where the panel comes to rest, from now on.
    void ShowPopup(Vec3 offset);
    /// Takes half a second. A request while it is already hiding is ignored, so the first answer counts.
    void HidePopup(GoToNextScreen goToNextScreen);
    bool IsHiding() const { return _isHiding; }

private:
    void OnEnable() override { ShowPopup(); }
    void OnDisable() override { Stop(); }

    void Stop();
    void Reset();
    void FadeCloseImage(float alpha);
    void SetContentAlpha(float alpha);
    Routine ShowSequence();
    Routine HideSequence(GoToNextScreen goToNextScreen);

    Vec3 _positionOffest{0};
    bool _isHiding = false;

    DESCRIBE(PopupTransitionAnimation, (engine::Component), PanelTransform, CloseImage, popupElements,
             ShouldAnimateFadeContent, _positionOffest)
};

class PopupBackgroundHelper {
public:
    /// Art with a shadow around it is drawn larger, so that the panel inside keeps its size.
    static void ScalePopupBackgroundToRightSize(engine::SceneObject& popupTransform, bool isBackgroundShadowEnabled) {
        popupTransform.SetLocalScale(Vec3(isBackgroundShadowEnabled ? 1.375f : 1));
    }
};

}  // namespace ui
