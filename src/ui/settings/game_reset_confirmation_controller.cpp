/*
 * Lets a reset start only after the confirmation word has been typed, then leaves the work to
 * GameResetHelper and hides the popup when that calls back. _isResetting joins the paths: once the
 * reset button is pressed, further presses, the cancel button and the device's back button do
 * nothing until the popup is enabled again.
 */
#include "ui/settings/game_reset_confirmation_controller.h"

#include "analytics/log_manager.h"
#include "engine/base/unicode.h"
#include "game/match/core_game_controller.h"
#include "player/reset/game_reset_helper.h"
#include "ui/localization/localization_manager.h"

namespace ui {
namespace {

using analytics::LogManager;
using analytics::UIInteraction;

void LogResetInteraction(std::string_view interaction) {
    if (LogManager* log = LogManager::SharedInstance) {
        log->LogUIInteractionEvent(analytics::UISource::GameReset, interaction);
    }
}

}  // namespace

void GameResetConfirmationController::OnEnable() {
    _isResetting = false;
    app::BackButtonService::TryToRegisterAction(this, false);
    SetConfirmable(false);
    StartRoutine(ShowMessage());
}

void GameResetConfirmationController::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    // Clearing raises no change event; OnEnable disables the confirm button itself at the next
    // showing.
    if (_inputField) _inputField->SetTextWithoutNotify("");
}

Routine GameResetConfirmationController::ShowMessage() {
    co_await engine::NextFrame();
    _resetMessage->text = Localized("GameResetConfirmationTextBody", GetLocalizedConfirmText());
}

std::string GameResetConfirmationController::GetLocalizedConfirmText() {
    const std::string word = Localized("ConfirmText");
    // An empty translation falls back to "CONFIRM", since an empty word would match an empty
    // field. The comparison is exact, so typing "confirm" does not pass.
    return word.empty() ? "CONFIRM" : engine::ToUpper(word);
}

bool GameResetConfirmationController::DidInputDelete() const {
    return _inputField->Value() == GetLocalizedConfirmText();
}

void GameResetConfirmationController::OnNewStringInput() {
    SetConfirmable(DidInputDelete());
}

void GameResetConfirmationController::SetConfirmable(bool isConfirmable) {
    _confirmButton->SetInteractable(isConfirmable);
    _confirmButtonImage->SetSprite(isConfirmable ? _confirmButtonEnabledSprite : _confirmButtonDisabledSprite);
}

void GameResetConfirmationController::OnResetButtonPressed() {
    // The exchange returns the old value: the first press gets false and goes on, a second gets
    // true and stops.
    if (std::exchange(_isResetting, true)) return;
    LogResetInteraction(UIInteraction::OkayButton);
    // The popup may be gone when the reset ends, so it is held by a Ref and tested. The listeners
    // are told either way, and before the popup hides.
    player::GameResetHelper::ResetGame([popup = Ref(this)] {
        OnGameFinishedResetting.InvokeGuarded("a listener to the game's reset");
        if (popup) popup->Hide();
    });
}

void GameResetConfirmationController::OnCancelButtonPressed() {
    Cancel(UIInteraction::CloseButton);
}

void GameResetConfirmationController::OnBackButtonPressed() {
    Cancel(UIInteraction::DeviceBackButton);
}

void GameResetConfirmationController::Cancel(std::string_view interaction) {
    if (_isResetting) return;
    LogResetInteraction(interaction);
    Hide();
    game::CoreGameController::current->SetState(game::gameState::onSettingsMenu);
}

}  // namespace ui
