#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ui {

class LocalizationTextComponent;

/// The overlay that covers a wait for the player's data. When the wait drags on, an apology takes its title's place.
class LoadingSpinnerWithTextUIController : public engine::Component {
public:
    /// While it is already up, the time to the apology runs on.
    void Show(std::string_view titleLocalizationKey);
    void Hide() { _self->SetActive(false); }
    void ShowDownloadTakingLongText() { SetTakingLong(true); }

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

    void SetTakingLong(bool isTakingLong);

    Ref<engine::SceneObject> _self;
    Ref<LocalizationTextComponent> _titleTextObject;
    Ref<engine::SceneObject> _takingLongTextObject;

    DESCRIBE(LoadingSpinnerWithTextUIController, (engine::Component), _self, _titleTextObject, _takingLongTextObject)
};

}  // namespace ui
