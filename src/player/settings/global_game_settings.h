#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "player/settings/game_settings.h"

namespace player {

// How each entry of the settings' field list becomes the accessors.
#define PLAYER_GLOBAL_SETTINGS_ACCESSORS(Access, Type, Field, Default, Name) \
    PLAYER_GLOBAL_SETTINGS_##Access(Type, Field, Name)
#define PLAYER_GLOBAL_SETTINGS_CAT(A, B) PLAYER_GLOBAL_SETTINGS_CAT_(A, B)
#define PLAYER_GLOBAL_SETTINGS_CAT_(A, B) A##B
#define PLAYER_GLOBAL_SETTINGS_SETTER(Type, Name) void PLAYER_GLOBAL_SETTINGS_CAT(Set, Name)(Type value)
#define PLAYER_GLOBAL_SETTINGS_Stamped(Type, Field, Name) \
    Read<Type> Name() const {                             \
        return Current().Field.Value();                   \
    }                                                     \
    PLAYER_GLOBAL_SETTINGS_SETTER(Type, Name) {           \
        Store(&IGameSettings::Field, std::move(value));   \
    }
#define PLAYER_GLOBAL_SETTINGS_StampedAlso(Type, Field, Name) \
    Read<Type> Name() const {                                 \
        return Current().Field.Value();                       \
    }                                                         \
    PLAYER_GLOBAL_SETTINGS_SETTER(Type, Name);
#define PLAYER_GLOBAL_SETTINGS_OwnAccessors(Type, Field, Name) \
    Read<Type> Name() const;                                   \
    PLAYER_GLOBAL_SETTINGS_SETTER(Type, Name);
#define PLAYER_GLOBAL_SETTINGS_Saved(Type, Field, Name) \
    Read<Type> Name() const {                           \
        return Current().Field;                         \
    }                                                   \
    PLAYER_GLOBAL_SETTINGS_SETTER(Type, Name) {         \
        Editable().Field = value;                       \
        _settings->Save();                              \
    }
#define PLAYER_GLOBAL_SETTINGS_Reads(Type, Field, Name) \
    Read<Type> Name() const {                           \
        return Current().Field;                         \
    }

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

    /// Numbers and switches are copied; records are read in place.
    template <class T>
    using Read = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    // The getters and setters that the settings' field list gives.
    PLAYER_SETTINGS_FIELDS(PLAYER_GLOBAL_SETTINGS_ACCESSORS)

    /// For the configuration's changes, which are neither stamped nor saved.
    PlayerToggleSettings& UnstampedPlayerToggle() { return Editable()._playerToggle.Value(); }

private:
    void Awake() override;

    const IGameSettings& Current() const;
    /// Loads first if need be, so that an early change cannot put defaults over the file.
    IGameSettings& Editable();
    void AnnounceUpdate() const;
    template <class T>
    void Store(GameSettingsEntry<T> IGameSettings::*entry, T value) {
        (Editable().*entry).SetValue(std::move(value));
        _settings->Save();
    }

    std::unique_ptr<IGameSettings> _settings;

    DESCRIBE(GlobalGameSettings, (Component))
};

}  // namespace player
