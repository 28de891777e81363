/*
 * Holds the loaded settings of one profile behind a single component and passes changes on to the
 * file, the sound manager and listeners. Getters read through Current, which never loads; setters
 * go through Editable, which loads first when nothing is held. Loading, merging and overriding end
 * in AnnounceUpdate, while setters save without announcing.
 */
#include "player/settings/global_game_settings.h"

#include "engine/storage/preferences.h"
#include "player/settings/per_profile_game_settings.h"
#include "ui/sound_manager.h"

namespace player {
namespace {

constexpr std::string_view DeviceSfxKey = "sfxEnabled";

}  // namespace

void GlobalGameSettings::Awake() {
    // A second component removes itself here, so the first keeps its place and its loaded
    // settings.
    if (Instance) return engine::Destroy(this);
    Instance = this;
    Owner().KeepAcrossScenes();
}

void GlobalGameSettings::ReloadSettings() {
    // This frees the settings held before, so a reference from PlayerToggle or
    // UnstampedPlayerToggle must not be kept across a reload.
    _settings = std::make_unique<PerProfileGameSettings>(PerProfileSettingsHelper::LoadOrCreate());
    AnnounceUpdate();
}

std::string GlobalGameSettings::ExportSettings() {
    return GameSettingsSerializer::SerializeAndEncrypt(Editable());
}

void GlobalGameSettings::MergeSettings(const IGameSettings& other) {
    Editable().Accept(MergeGameSettingsVisitor(other));
    AnnounceUpdate();
}

void GlobalGameSettings::OverrideSettings(const IGameSettings& other) {
    Editable().Accept(OverrideGameSettingsVisitor(other));
    AnnounceUpdate();
}

void GlobalGameSettings::SetMovementControlType(player::MovementControlType type) {
    // Set before Store, whose save then writes the flag and the new type together.
    Editable().HasChangedMovementControlType = true;
    Store(&IGameSettings::_controlType, type);
}

void GlobalGameSettings::SetIsMusicEnabled(bool isEnabled) {
    Store(&IGameSettings::_isMusicEnabled, isEnabled);
    if (ui::SoundManager* sound = ui::SoundManager::Current) sound->SetBGM(isEnabled);
}

bool GlobalGameSettings::IsSfxEnabled() const {
    // Before a load this reads the device's copy, where a missing key counts as 1, that is, on.
    return _settings ? _settings->_isSfxEnabled.Value() : engine::Preferences::GetInt(DeviceSfxKey, 1) == 1;
}

void GlobalGameSettings::SetIsSfxEnabled(bool isEnabled) {
    Store(&IGameSettings::_isSfxEnabled, isEnabled);
    engine::Preferences::SetInt(DeviceSfxKey, isEnabled);
    if (ui::SoundManager* sound = ui::SoundManager::Current) sound->SetSFX(isEnabled);
}

const IGameSettings& GlobalGameSettings::Current() const {
    // Built once, at the first call, and static because callers receive a reference to it.
    static const PerProfileGameSettings defaults;
    if (_settings) return *_settings;
    return defaults;
}

IGameSettings& GlobalGameSettings::Editable() {
    if (!_settings) _settings = std::make_unique<PerProfileGameSettings>(PerProfileSettingsHelper::LoadOrCreate());
    return *_settings;
}

void GlobalGameSettings::AnnounceUpdate() const {
    // The loaded or merged profile may differ from the device's copy, so the copy is brought into
    // step before listeners run.
    engine::Preferences::SetInt(DeviceSfxKey, IsSfxEnabled());
    OnSettingsUpdated.InvokeGuarded("a settings listener");
}

}  // namespace player
