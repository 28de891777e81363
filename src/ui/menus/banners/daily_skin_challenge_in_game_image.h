#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}
namespace skins {
class UISkinItem;
}

namespace ui {

/// Today's challenge skin, shown in a cell during the match for a while before it fades away.
class DailySkinChallengeInGameImage : public engine::Component {
public:
    void StartAnimatingWithSkin(int skinID);
    /// At once, and for good until the next start.
    void HideSkin();

    /// The cell, once the first start has made it.
    skins::UISkinItem* SkinItem() const { return skinItem.Get(); }

private:
    void OnDisable() override { _fade.Stop(); }

    Routine Fade();

    Ref<engine::CanvasGroup> canvasGroup;
    Ref<skins::UISkinItem> SkinItemTemplate;
    float fadeTime = 3;
    float waitBeforeFade = 4.5f;

    Ref<skins::UISkinItem> skinItem;
    engine::RoutineHandle _fade;

    DESCRIBE(DailySkinChallengeInGameImage, (engine::Component), canvasGroup, SkinItemTemplate, fadeTime,
             waitBeforeFade)
};

}  // namespace ui
