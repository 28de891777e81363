/*
 * Brings another copy of the settings into the local one, either entry by entry, where the later
 * timestamp wins, or as a whole. Both visitors end by saving the local copy.
 */
#include "player/settings/game_settings.h"

#include "app/time/game_time.h"
#include "engine/base/log.h"
#include "engine/describe/enum_names.h"

namespace player {
namespace {

template <class T>
bool TakeIfNewer(GameSettingsEntry<T>& local, const GameSettingsEntry<T>& other) {
    // A tie keeps the local entry: 100 against 100 changes nothing, while 101 from the other side
    // replaces the entry together with its timestamp, so merging the same copy again does nothing.
    if (local.Timestamp >= other.Timestamp) return false;
    local = other;
    return true;
}

}  // namespace

std::string MovementControlTypeExtensions::ToCompiledString(MovementControlType movementControlType) {
    if (engine::IsNamed(movementControlType)) return engine::EnumName(movementControlType);
    engine::LogError("{0}.{1}() : {2}, {3}, is invalid", "MovementControlType", "ToCompiledString",
                     "movementControlType", static_cast<int>(movementControlType));
    return INVALID;
}

std::int64_t SettingsTimeNow() {
    return app::GameTime::ServerTimeStamp();
}

void IGameSettings::Accept(IGameSettingsVisitor&& visitor) {
    visitor.Visit(*this);
}

void MergeGameSettingsVisitor::Visit(IGameSettings& local) {
    TakeIfNewer(local._joystickPosition, _other._joystickPosition);
    // The flag has no timestamp of its own, so it follows the entry it belongs to and stays as it
    // is when the local entry wins.
    if (TakeIfNewer(local._controlType, _other._controlType))
        local.HasChangedMovementControlType = _other.HasChangedMovementControlType;
    if (TakeIfNewer(local._languageCodeIndex, _other._languageCodeIndex))
        local.HasPreferredLanguage = _other.HasPreferredLanguage;
    TakeIfNewer(local._isMusicEnabled, _other._isMusicEnabled);
    TakeIfNewer(local._isSfxEnabled, _other._isSfxEnabled);
    TakeIfNewer(local._notificationsEnabled, _other._notificationsEnabled);
    TakeIfNewer(local._isSnakeNamesVisible, _other._isSnakeNamesVisible);
    TakeIfNewer(local._playerToggle, _other._playerToggle);
    local.Save();
}

void OverrideGameSettingsVisitor::Visit(IGameSettings& local) {
    // No timestamps are compared here, so even newer local entries are replaced.
    local = _other;
    local.Save();
}

}  // namespace player
