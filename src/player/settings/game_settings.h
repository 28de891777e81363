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

/// Every stored setting, once, in the file's order: how GlobalGameSettings offers it, its type, field and default, and
/// the name of its accessors. GlobalGameSettings offers a setting in one of these ways:
///   Stamped       an entry that keeps the time of its last change; a getter, and a setter that stamps it and saves
///   StampedAlso   the same, but the setter is written by hand, as it does more
///   OwnAccessors  the same, but both accessors are written by hand
///   Saved         a plain value; a getter, and a setter that saves
///   Reads         a plain value; a getter
/// To add a setting, add its line.
#define PLAYER_SETTINGS_FIELDS(X)                                                                                   \
    X(Stamped, player::ControlsPosition, _joystickPosition, player::ControlsPosition::LeftHanded, ControlsPosition) \
    X(StampedAlso, player::MovementControlType, _controlType, player::MovementControlType::FixedJoystick,           \
      MovementControlType)                                                                                          \
    X(Stamped, int, _languageCodeIndex, NoLanguage, PreferredLanguageCodeIndex) /* a row of the picker, or -1 */    \
    X(StampedAlso, bool, _isMusicEnabled, true, IsMusicEnabled)                                                     \
    X(OwnAccessors, bool, _isSfxEnabled, true, IsSfxEnabled) /* before a profile, the device's last choice */       \
    X(Stamped, bool, _notificationsEnabled, false, IsNotificationsEnabled)                                          \
    X(Stamped, bool, _isSnakeNamesVisible, true, IsSnakeNamesVisible)                                               \
    X(Stamped, PlayerToggleSettings, _playerToggle, PlayerToggleSettings(), PlayerToggle)                           \
    X(Reads, bool, HasChangedMovementControlType, false, HasChangedMovementControlType)                             \
    X(Saved, bool, HasPreferredLanguage, false, HasPreferredLanguage)

#define PLAYER_SETTINGS_FIELD(Access, Type, Field, Default, Name) PLAYER_SETTINGS_FIELD_##Access(Type, Field, Default)
#define PLAYER_SETTINGS_FIELD_Stamped(Type, Field, Default) GameSettingsEntry<Type> Field{Default};
#define PLAYER_SETTINGS_FIELD_StampedAlso PLAYER_SETTINGS_FIELD_Stamped
#define PLAYER_SETTINGS_FIELD_OwnAccessors PLAYER_SETTINGS_FIELD_Stamped
#define PLAYER_SETTINGS_FIELD_Saved(Type, Field, Default) Type Field = Default;
#define PLAYER_SETTINGS_FIELD_Reads PLAYER_SETTINGS_FIELD_Saved
#define PLAYER_SETTINGS_DESCRIBED(Access, Type, Field, ...) DESCRIBED_FIELD(IGameSettings, Field)

/// One player's settings, whatever keeps them. A new one has every default.
class IGameSettings {
public:
    static constexpr int NoLanguage = -1;
    static constexpr int LanguageCount = 12;

    PLAYER_SETTINGS_FIELDS(PLAYER_SETTINGS_FIELD)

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

    DESCRIBE_FIELDS(IGameSettings, (), PLAYER_SETTINGS_FIELDS(PLAYER_SETTINGS_DESCRIBED))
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
