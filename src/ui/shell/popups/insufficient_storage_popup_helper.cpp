#include "ui/shell/popups/insufficient_storage_popup_helper.h"

#include "engine/base/files.h"
#include "engine/ui/alert/alert.h"
#include "game/match/core_game_controller.h"
#include "ui/localization/localization_manager.h"

namespace ui {

namespace {

/// Otherwise the log would be the only place to say that the player's progress is not being kept.
void ShowSavingFailedPopup() {
    InsufficientStoragePopupHelper::HasShownSavingFailedPopup = true;
    LocalizationManager& texts = LocalizationManager::Instance();
    engine::Alert::Show({.title = texts.GetLocalizedText("FullStorageTitleText", ""),
                         .message = texts.GetLocalizedText("FullStorageSaveText", ""),
                         .buttons = {{texts.GetLocalizedText("OkayButtonText", ""), {}}}});
}

}  // namespace

void InsufficientStoragePopupHelper::ShowInsufficientStoragePopup(std::int64_t downloadSize, std::int64_t freeSpace) {
    if (downloadSize != KeepSize) DownloadSize = downloadSize;
    if (freeSpace != KeepSize) FreeSpace = freeSpace;
    if (!game::CoreGameController::IsInState(game::gameState::onEndMenu)) return;
    if (!HasShownSavingFailedPopup && engine::HasRunOutOfSpace()) ShowSavingFailedPopup();
    if (HasShownInsufficientStoragePopup || !ShouldShowInsufficientStoragePopup) return;

    HasShownInsufficientStoragePopup = true;
    LocalizationManager& texts = LocalizationManager::Instance();
    std::string message = texts.GetLocalizedText("FullStorageDescriptionText", "");
    if (DownloadSize > 0) {
        message += fmt::format("\nDownload Size: {} KB\n Available Space: {} MB", DownloadSize, FreeSpace);
    }
    engine::Alert::Show({.title = texts.GetLocalizedText("FullStorageTitleText", ""),
                         .message = message,
                         .buttons = {{texts.GetLocalizedText("OkayButtonText", ""), {}}}});
}

}  // namespace ui
