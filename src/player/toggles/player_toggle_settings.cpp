/*
 * Keeps one stored state per toggleable feature and reconciles it with the configuration's rows. A
 * row's state comes from PlayerToggleableFeatureConfigExtension, UpdateToggleData merges it into
 * the stored list, and Toggle changes the player's choice within what is offered. Lookups go
 * through TryGetIndexOfToggle, so a missing feature reads as disabled and cannot be set. The texts
 * for screen and analytics come from one table.
 */
#include "player/toggles/player_toggle_settings.h"

#include "engine/describe/enum_names.h"
#include "player/profile/user_install_date.h"
#include "player/settings/global_game_settings.h"
#include "ui/localization/localization_manager.h"

namespace player {
namespace {

struct ToggleTexts {
    PlayerToggleId id;
    std::string_view defaultText, key, whenOn, whenOff;
};

constexpr ToggleTexts Texts[] = {
    {PlayerToggleId::InGameTracker, "In Game Tracker", "InGameTrackerToggleText", "InGameTrackerOn",
     "InGameTrackerOff"},
    {PlayerToggleId::SkinQuestSystem, "Skin Quest System", "SkinQuestSystemToggleText", "SkinQuestSystemOn",
     "SkinQuestSystemOff"},
    {PlayerToggleId::LastChanceEventGame, "Last Chance Event Game", "LastChanceEventGameToggleText",
     "LastChanceEventGameOn", "LastChanceEventGameOff"},
    {PlayerToggleId::BossSnake, "Boss Snake", "BossSnakeToggleText", "BossSnakeOn", "BossSnakeOff"},
};

// The member pointer picks the column, so one search serves all four texts. An id without a row
// gives its enum name, whichever column is asked for.
std::string TextOf(PlayerToggleId id, std::string_view ToggleTexts::*column) {
    const auto* row = std::ranges::find(Texts, id, &ToggleTexts::id);
    return row == std::end(Texts) ? engine::EnumName(id) : std::string(row->*column);
}

}  // namespace

PlayerToggleState PlayerToggleSettings::GetState(PlayerToggleId id) const {
    PlayerToggleData data;
    TryGetToggleData(id, data);
    return data.State;
}

// The output is written in either case: a missing id leaves NullPlayerToggleData in it, whose
// Unknown id makes the result false.
bool PlayerToggleSettings::TryGetToggleData(PlayerToggleId id, PlayerToggleData& data) const {
    int index;
    data = TryGetIndexOfToggle(id, index) ? _playerToggles[index] : NullPlayerToggleData;
    return data.Id != PlayerToggleId::Unknown;
}

bool PlayerToggleSettings::TryGetIndexOfToggle(PlayerToggleId id, int& index) const {
    const auto found = std::ranges::find(_playerToggles, id, &PlayerToggleData::Id);
    index = found == _playerToggles.end() ? -1 : static_cast<int>(found - _playerToggles.begin());
    return index >= 0;
}

void PlayerToggleSettings::UpdateToggleData(const app::PlayerToggleableFeatureConfig& config) {
    const auto id = static_cast<PlayerToggleId>(config.ID);
    const PlayerToggleState state = PlayerToggleableFeatureConfigExtension::GetState(config);
    // The row wins only when it or the stored state is Disabled. A stored EnabledButHidden
    // survives a row of EnabledAndShown, but a Disabled row replaces it, and a stored Disabled
    // gives way to whatever the row now says.
    if (int index; !TryGetIndexOfToggle(id, index)) {
        _playerToggles.push_back({id, state});
    } else if (IsDisabled(state) || IsDisabled(_playerToggles[index].State)) {
        _playerToggles[index].State = state;
    }
}

void PlayerToggleSettings::Toggle(PlayerToggleId id) {
    const PlayerToggleState state = GetState(id);
    // IsHidden is true for Disabled as well, so without this exit a toggle would enable a feature
    // that is not offered.
    if (IsDisabled(state)) return;
    SetState({id}, IsHidden(state) ? PlayerToggleState::EnabledAndShown : PlayerToggleState::EnabledButHidden);
}

void PlayerToggleSettings::SetState(const PlayerToggleData& data, PlayerToggleState newState) {
    if (int index; engine::IsNamed(newState) && TryGetIndexOfToggle(data.Id, index))
        _playerToggles[index].State = newState;
}

void PlayerToggleSettings::RemoveToggle(PlayerToggleId id) {
    if (int index; TryGetIndexOfToggle(id, index)) _playerToggles.erase(_playerToggles.begin() + index);
}

void PlayerToggleSettings::OnAfterDeserialize() {
    // Loaded data may hold a state outside the enum; such an entry is dropped, and
    // UpdateToggleData can add its feature anew.
    std::erase_if(_playerToggles, [](const PlayerToggleData& data) {
        return data.Id == PlayerToggleId::Unknown || !engine::IsNamed(data.State);
    });
}

const PlayerToggleSettings& PlayerToggleSettingsHelper::GetPlayerSettings() {
    static const PlayerToggleSettings none;
    return GlobalGameSettings::Instance ? GlobalGameSettings::Instance->PlayerToggle() : none;
}

PlayerToggleState PlayerToggleableFeatureConfigExtension::GetState(const app::PlayerToggleableFeatureConfig& config) {
    if (!config.UseReleaseDate) return config.ToggleState;
    // The comparison is strict: with a release date of 1000, an installation at 999 counts as
    // before and one at 1000 as after.
    const bool wasHereBefore = UserInstallDate::ServerEpochTimestamp() < config.ReleaseDate;
    return wasHereBefore ? config.ToggleStateBeforeReleaseDate : config.ToggleStateAfterReleaseDate;
}

std::string PlayerToggleIdExtensions::DefaultLocalizedString(PlayerToggleId id) {
    return TextOf(id, &ToggleTexts::defaultText);
}
std::string PlayerToggleIdExtensions::LocalizedKey(PlayerToggleId id) {
    return TextOf(id, &ToggleTexts::key);
}
std::string PlayerToggleIdExtensions::EnabledLoggingString(PlayerToggleId id) {
    return TextOf(id, &ToggleTexts::whenOn);
}
std::string PlayerToggleIdExtensions::DisabledLoggingString(PlayerToggleId id) {
    return TextOf(id, &ToggleTexts::whenOff);
}

std::string PlayerToggleIdExtensions::LocalizedString(PlayerToggleId id) {
    return ui::LocalizationManager::Instance().GetLocalizedText(LocalizedKey(id), DefaultLocalizedString(id));
}

}  // namespace player
