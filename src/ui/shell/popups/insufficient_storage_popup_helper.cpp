/*
 * Turns storage trouble into alerts, with the conditions checked afresh at each call. The sizes
 * are stored first; then the call ends unless the end menu is up; then a failed save, an
 * unreadable save and a download without room are tried in turn. One call can raise several
 * alerts. The static flags carry the state between calls, so a notice held back by the game's
 * state can still come at a later one.
 */
#include "ui/shell/popups/insufficient_storage_popup_helper.h"

#include "app/auth/access_token.h"
#include "engine/base/files.h"
#include "engine/ui/alert/alert.h"
#include "game/match/core_game_controller.h"
#include "player/profile/local_user.h"
#include "ui/localization/localization_manager.h"

namespace ui {

namespace {

/// Otherwise the log would be the only place to say that the player's progress is not being kept.
void ShowSavingFailedPopup(engine::WriteTrouble trouble) {
    InsufficientStoragePopupHelper::HasShownSavingFailedPopup = true;
    LocalizationManager& texts = LocalizationManager::Instance();
    const bool isFull = trouble == engine::WriteTrouble::NoRoom;
    engine::Alert::Show({.title = texts.GetLocalizedText(isFull ? "FullStorageTitleText" : "SaveRefusedTitleText", ""),
                         .message = texts.GetLocalizedText(isFull ? "FullStorageSaveText" : "SaveRefusedText", ""),
                         .buttons = {{texts.GetLocalizedText("OkayButtonText", ""), {}}}});
}

/// Signed in, the cloud save brings the progress back; without a login, the player would see it gone without a word.
void ShowUnreadableSavePopupWhenOffline() {
    // A player with a token returns here without the flag being set, so the notice can still come
    // later in the run if the token is gone by then.
    if (InsufficientStoragePopupHelper::HasShownUnreadableSavePopup || !player::LocalUser::WasProfileUnreadable() ||
        app::AccessToken::CurrentAccessToken()) {
        return;
    }
    InsufficientStoragePopupHelper::HasShownUnreadableSavePopup = true;
    LocalizationManager& texts = LocalizationManager::Instance();
    engine::Alert::Show({.title = texts.GetLocalizedText("UnreadableSaveTitleText", ""),
                         .message = texts.GetLocalizedText("UnreadableSaveText", ""),
                         .buttons = {{texts.GetLocalizedText("OkayButtonText", ""), {}}}});
}

}  // namespace

void InsufficientStoragePopupHelper::ShowInsufficientStoragePopup(std::int64_t downloadSize, std::int64_t freeSpace) {
    // The sizes are kept even when no alert can show yet: a call with 2048 and 5 during a match
    // leaves both for a later call without arguments, whose KeepSize changes neither.
    if (downloadSize != KeepSize) DownloadSize = downloadSize;
    if (freeSpace != KeepSize) FreeSpace = freeSpace;
    if (!game::CoreGameController::IsInState(game::gameState::onEndMenu)) return;
    const engine::WriteTrouble trouble = engine::LatestWriteTrouble();
    if (!HasShownSavingFailedPopup && trouble != engine::WriteTrouble::None) ShowSavingFailedPopup(trouble);
    ShowUnreadableSavePopupWhenOffline();
    // The second flag is only read here: whoever wants this notice must set it, as the call alone
    // does not bring it up.
    if (HasShownInsufficientStoragePopup || !ShouldShowInsufficientStoragePopup) return;

    HasShownInsufficientStoragePopup = true;
    LocalizationManager& texts = LocalizationManager::Instance();
    std::string message = texts.GetLocalizedText("FullStorageDescriptionText", "");
    // Zero, the starting value, leaves the figures out. Nothing is converted: 2048 and 5 read as
    // "2048 KB" and "5 MB".
    if (DownloadSize > 0) {
        message += fmt::format("\nDownload Size: {} KB\n Available Space: {} MB", DownloadSize, FreeSpace);
    }
    engine::Alert::Show({.title = texts.GetLocalizedText("FullStorageTitleText", ""),
                         .message = message,
                         .buttons = {{texts.GetLocalizedText("OkayButtonText", ""), {}}}});
}

}  // namespace ui
