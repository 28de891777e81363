#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "player/settings/game_settings.h"

namespace player {

/// The signed-in player's settings, for the whole game. Every setter stamps its entry and writes the file at once.
/// Until the first load the getters give the defaults.
class GlobalGameSettings : public engine::Component {
public:
    static constexpr int ExecutionOrder = -1100;
    static inline Ref<GlobalGameSettings> Instance;
    /// After a load, a merge or an override; not after a setter.
    static inline engine::Event<> OnSettingsUpdated;

    bool IsLoaded() const { return _settings != nullptr; }
    void ReloadSettings();
    void ResetToDefault() { Editable().ResetToDefault(); }
    std::string ExportSettings();
    void MergeSettings(const IGameSettings& other);
    void OverrideSettings(const IGameSettings& other);

    player::ControlsPosition ControlsPosition() const { return Current()._joystickPosition.Value(); }
    void SetControlsPosition(player::ControlsPosition position);
    player::MovementControlType MovementControlType() const { return Current()._controlType.Value(); }
    void SetMovementControlType(player::MovementControlType type);
    bool HasChangedMovementControlType() const { return Current().HasChangedMovementControlType; }

    /// A row of the language picker, or -1.
    int PreferredLanguageCodeIndex() const { return Current()._languageCodeIndex.Value(); }
    void SetPreferredLanguageCodeIndex(int index);
    bool HasPreferredLanguage() const { return Current().HasPreferredLanguage; }
    void SetHasPreferredLanguage(bool hasPreferredLanguage);

    bool IsMusicEnabled() const { return Current()._isMusicEnabled.Value(); }
    void SetIsMusicEnabled(bool isEnabled);
    /// The launch jingle asks before any profile is known, and gets the device's last choice.
    bool IsSfxEnabled() const;
    void SetIsSfxEnabled(bool isEnabled);
    bool IsNotificationsEnabled() const { return Current()._notificationsEnabled.Value(); }
    void SetIsNotificationsEnabled(bool isEnabled);
    bool IsSnakeNamesVisible() const { return Current()._isSnakeNamesVisible.Value(); }
    void SetIsSnakeNamesVisible(bool isVisible);

    const PlayerToggleSettings& PlayerToggle() const { return Current()._playerToggle.Value(); }
    void SetPlayerToggle(PlayerToggleSettings toggles);
    /// For the configuration's changes, which are neither stamped nor saved.
    PlayerToggleSettings& UnstampedPlayerToggle() { return Editable()._playerToggle.Value(); }

private:
    void Awake() override;

    const IGameSettings& Current() const;
    /// Loads first if need be, so that an early change cannot put defaults over the file.
    IGameSettings& Editable();
    void AnnounceUpdate() const;
    template <class T>
    void Store(GameSettingsEntry<T> IGameSettings::*entry, T value);

    std::unique_ptr<IGameSettings> _settings;

    DESCRIBE(GlobalGameSettings, (Component))
};

}  // namespace player
