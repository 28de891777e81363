/*
 * Swaps a title for an apology when a wait outlasts the configured delay, which is counted from
 * the moment the component is enabled.
 */
#include "ui/shell/launch/loading_spinner_with_text_ui_controller.h"

#include "app/config/shared_app_config.h"
#include "ui/localization/localization_text_component.h"

namespace ui {

void LoadingSpinnerWithTextUIController::Show(std::string_view titleLocalizationKey) {
    _titleTextObject->SetLocalizationKey(std::string(titleLocalizationKey));
    // Put back before the overlay is shown, so an apology left from an earlier wait doesn't
    // reappear.
    SetTakingLong(false);
    _self->SetActive(true);
}

void LoadingSpinnerWithTextUIController::OnEnable() {
    Invoke(&LoadingSpinnerWithTextUIController::ShowDownloadTakingLongText,
           app::SharedAppConfig::Tuning().DownloadTakingLongTextDelaySeconds);
}

void LoadingSpinnerWithTextUIController::SetTakingLong(bool isTakingLong) {
    _titleTextObject->Owner().SetActive(!isTakingLong);
    _takingLongTextObject->SetActive(isTakingLong);
}

}  // namespace ui
