/*
 * Shows a switch for each available feature and applies a flip to the player's settings at once.
 * Enabling the popup refills the rows from the stored states; a flip travels from the switch
 * through its row to the popup, which changes the setting and notes the id. Closing starts the
 * hide animation, logs the noted changes and stores the settings, and the animation's callback
 * leads back to the settings menu. Once hiding has begun, flips and further closing are ignored.
 */
#include "ui/settings/toggles/feature_toggle_popup.h"

#include "analytics/log_manager.h"
#include "engine/scene/templates.h"
#include "game/match/core_game_controller.h"
#include "ui/shell/popups/popups_manager.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using analytics::LogManager;
using player::GlobalGameSettings;
using player::PlayerToggleIdExtensions;
using player::PlayerToggleSettingsHelper;

void LogInteraction(std::string_view interaction) {
    if (LogManager* log = LogManager::SharedInstance) {
        log->LogUIInteractionEvent(analytics::UISource::ExtraFeaturePopup, interaction);
    }
}

}  // namespace

void FeatureToggleUI::SetupUI(FeatureToggleUIData data) {
    _featureToggleUIData = std::move(data);
    _nameText->text = _featureToggleUIData.Name;
    _toggle->SetupToggleState(_featureToggleUIData.ToggleValue);
}

void FeatureToggleUI::OnEnable() {
    _toggle->OnToggleStateChange.Add(this, &FeatureToggleUI::OnToggled);
}

void FeatureToggleUI::OnDisable() {
    if (_toggle) _toggle->OnToggleStateChange.RemoveAll(this);
}

void FeatureToggleUI::OnToggled(bool isOn) {
    if (OnToggleCallbackEvent) OnToggleCallbackEvent(_featureToggleUIData.ID, isOn);
}

void FeatureTogglePopup::OnEnable() {
    SetupToggles(PlayerToggleSettingsHelper::GetPlayerToggleDataList());
    _scrollRect->SetNormalizedPosition(engine::AxisY, 1);
    _transitionAnimation->ShowPopup();
    app::BackButtonService::TryToRegisterAction(this, false);
    LogPopupInteraction(true);
}

void FeatureTogglePopup::SetupToggles(const std::vector<player::PlayerToggleData>& toggles) {
    // Another profile may lack some of the last one's features altogether.
    for (const auto& [id, row] : _featureToggles) RemoveFeatureToggle(id);
    for (const auto& [id, state] : toggles) {
        // A disabled feature gets no row at all, while a hidden one gets a row whose switch is
        // off.
        if (player::IsDisabled(state)) continue;
        AddFeatureToggle({id, PlayerToggleIdExtensions::LocalizedString(id), !player::IsHidden(state)},
                         std::bind_front(&FeatureTogglePopup::ToggleCallback, this));
    }
}

void FeatureTogglePopup::AddFeatureToggle(FeatureToggleUIData data, FeatureToggleUI::Callback callback) {
    // Indexing makes an empty reference for an id not seen before, which is how a first showing is
    // told from a reuse.
    Ref<FeatureToggleUI>& row = _featureToggles[data.ID];
    if (!row) {
        row = &engine::Instantiate(*_rowTemplate, _scrollViewContainerRect.Get());
        row->Owner().SetName(std::string(engine::EnumName(data.ID)));
    }
    row->Owner().SetActive(true);
    row->SetupUI(std::move(data));
    row->SetToggleCallback(std::move(callback));
}

void FeatureTogglePopup::RemoveFeatureToggle(PlayerToggleId id) {
    // The row is deactivated but stays in the map, so SetupToggles can call this while iterating
    // over it.
    if (const auto row = _featureToggles.find(id); row != _featureToggles.end()) row->second->Owner().SetActive(false);
}

void FeatureTogglePopup::ToggleCallback(PlayerToggleId id, bool) {
    // By then the changes have been saved, and this one would never be.
    if (_transitionAnimation->IsHiding()) return;
    // This flips the stored state without looking at the switch's new value; the two agree because
    // SetupToggles set the switch from that same state.
    GlobalGameSettings::Instance->UnstampedPlayerToggle().Toggle(id);
    AddOrRemoveUpdatedPlayerToggleList(id);
}

void FeatureTogglePopup::AddOrRemoveUpdatedPlayerToggleList(PlayerToggleId id) {
    if (!_updatedPlayerToggleIDs) _updatedPlayerToggleIDs.emplace();
    // Two flips cancel out: A, B, A leaves only B, since the third flip finds A and erases it.
    if (std::erase(*_updatedPlayerToggleIDs, id) == 0) _updatedPlayerToggleIDs->push_back(id);
}

void FeatureTogglePopup::DismissPopup() {
    if (_transitionAnimation->IsHiding()) return;
    // Hiding begins before the save, so that a later flip meets the guard in ToggleCallback. The
    // check above likewise keeps a second back press from saving and logging again.
    _transitionAnimation->HidePopup([this] { ReturnToSettings(); });
    SavePlayerToggleDataChanges();
    LogPopupInteraction(false);
    PlayButtonTap();
}

void FeatureTogglePopup::SavePlayerToggleDataChanges() {
    // An empty list differs from none: a switch flipped and flipped back logs nothing, but the
    // settings are still stored.
    if (!_updatedPlayerToggleIDs) return;
    for (const PlayerToggleId id : *_updatedPlayerToggleIDs) LogToggleInteraction(id);
    GlobalGameSettings::Instance->SetPlayerToggle(PlayerToggleSettingsHelper::GetPlayerSettings());
    _updatedPlayerToggleIDs.reset();
}

void FeatureTogglePopup::ReturnToSettings() {
    Owner().SetActive(false);
    game::CoreGameController::current->SetState(game::gameState::onSettingsMenu);
    PopupsManager::Instance->DismissPopup(this, true);
}

void FeatureTogglePopup::LogToggleInteraction(PlayerToggleId id) {
    const bool isOn = !player::IsHidden(PlayerToggleSettingsHelper::GetState(id));
    LogInteraction(PlayerToggleIdExtensions::ToLoggingString(id, isOn));
}

void FeatureTogglePopup::LogPopupInteraction(bool isShown) {
    LogInteraction(isShown ? analytics::UIInteraction::Show : analytics::UIInteraction::Hide);
}

}  // namespace ui
