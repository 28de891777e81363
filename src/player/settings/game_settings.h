#pragma once

#include <cstdint>
#include <string>

#include "player/toggles/player_toggle_settings.h"

namespace player {

enum class ControlsPosition { LeftHanded, RightHanded };
DESCRIBE_ENUM(ControlsPosition, LeftHanded, RightHanded)

enum class MovementControlType { FixedJoystick, FloatingJoystick, TouchFollow, Arrow };
DESCRIBE_ENUM(MovementControlType, FixedJoystick, FloatingJoystick, TouchFollow, Arrow)

class MovementControlTypeExtensions {
public:
    static constexpr char INVALID[] = "Invalid MovementControlType";

    static std::string ToCompiledString(MovementControlType movementControlType);
};

/// The server's time in Unix seconds.
std::int64_t SettingsTimeNow();

/// A setting with the time of its last change, by which two devices' settings are merged.
template <class T>
class GameSettingsEntry {
public:
    /// 0 for a value that the player never set.
    std::int64_t Timestamp = 0;

    GameSettingsEntry() = default;
    explicit GameSettingsEntry(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    /// For changes that are not the player's, and so leave the stamp alone.
    T& Value() { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        Timestamp = SettingsTimeNow();
    }

private:
    T _value{};

    DESCRIBE(GameSettingsEntry, (), _value, Timestamp)
};

class IGameSettingsVisitor;

/// One player's settings, whatever keeps them. A new one has every default.
class IGameSettings {
public:
    static constexpr int NoLanguage = -1;
    static constexpr int LanguageCount = 12;

    GameSettingsEntry<ControlsPosition> _joystickPosition{ControlsPosition::LeftHanded};
    GameSettingsEntry<MovementControlType> _controlType{MovementControlType::FixedJoystick};
    GameSettingsEntry<int> _languageCodeIndex{NoLanguage};
    GameSettingsEntry<bool> _isMusicEnabled{true};
    GameSettingsEntry<bool> _isSfxEnabled{true};
    GameSettingsEntry<bool> _notificationsEnabled;
    GameSettingsEntry<bool> _isSnakeNamesVisible{true};
    GameSettingsEntry<PlayerToggleSettings> _playerToggle;
    bool HasChangedMovementControlType = false;
    bool HasPreferredLanguage = false;

    virtual ~IGameSettings() = default;
    virtual void ResetToDefault() = 0;
    virtual void Save() const = 0;
    void Accept(IGameSettingsVisitor&& visitor);

protected:
    IGameSettings() = default;
    IGameSettings(const IGameSettings&) = default;
    IGameSettings& operator=(const IGameSettings&) = default;

private:
    friend class OverrideGameSettingsVisitor;

    DESCRIBE(IGameSettings, (), _joystickPosition, _controlType, _languageCodeIndex, _isMusicEnabled, _isSfxEnabled,
             _notificationsEnabled, _isSnakeNamesVisible, _playerToggle, HasChangedMovementControlType,
             HasPreferredLanguage)
};

/// Brings another copy of the settings into the visited one, and saves it.
class IGameSettingsVisitor {
public:
    virtual ~IGameSettingsVisitor() = default;
    virtual void Visit(IGameSettings& visitable) = 0;
};

/// Entry by entry, the newer wins.
class MergeGameSettingsVisitor : public IGameSettingsVisitor {
public:
    explicit MergeGameSettingsVisitor(const IGameSettings& other) : _other(other) {}
    void Visit(IGameSettings& visitable) override;

private:
    const IGameSettings& _other;
};

class OverrideGameSettingsVisitor : public IGameSettingsVisitor {
public:
    explicit OverrideGameSettingsVisitor(const IGameSettings& other) : _other(other) {}
    void Visit(IGameSettings& visitable) override;

private:
    const IGameSettings& _other;
};

}  // namespace player
