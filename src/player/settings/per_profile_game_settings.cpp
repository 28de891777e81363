/*
 * Turns settings into scrambled text and back, and keeps that text in a profile's file with a
 * backup beside it. Saving goes from JSON through the file's member spelling to the encoded text,
 * and loading takes the same steps backwards. Loading tries the file, then the backup, and
 * otherwise ends with defaults, so callers always get usable settings.
 */
#include "player/settings/per_profile_game_settings.h"

#include "app/storage/object_serializer.h"
#include "app/storage/xor_encryption.h"
#include "engagement/notifications/notification_center.h"
#include "engine/base/files.h"
#include "engine/storage/json.h"
#include "player/profile/local_user.h"

namespace player {
namespace {

/// The file spells these members "<Name>k__BackingField", which no C++ name can. It holds no texts, so replacing the
/// quoted names touches nothing else.
constexpr std::string_view DecoratedMembers[] = {"Timestamp", "Id", "HasChangedMovementControlType",
                                                 "HasPreferredLanguage"};

enum class Spelling { File, Code };

// The quotes are part of the match, so "Id" is not found inside a longer name. Text already in the
// wanted spelling passes through unchanged.
std::string Respell(std::string json, Spelling wanted) {
    for (const std::string_view member : DecoratedMembers) {
        const std::string inCode = fmt::format("\"{}\"", member);
        const std::string inFile = fmt::format("\"<{}>k__BackingField\"", member);
        json = wanted == Spelling::File ? engine::ReplaceAll(json, inCode, inFile)
                                        : engine::ReplaceAll(json, inFile, inCode);
    }
    return json;
}

std::filesystem::path BackupOf(const std::filesystem::path& path) {
    // The += operator extends the file name itself, where / would add a directory level: "a.stng"
    // becomes "a.stng.bak".
    return std::filesystem::path(path) += ".bak";
}

}  // namespace

PerProfileGameSettings::PerProfileGameSettings() {
    // Written through Value() and not SetValue, so the timestamp stays 0 and the system's state
    // does not pass for a choice by the player.
    _notificationsEnabled.Value() = engagement::NotificationCenter::IsNotificationEnabledInSystem();
}

void PerProfileGameSettings::ResetToDefault() {
    *this = {};
    Save();
}

void PerProfileGameSettings::Save() const {
    PerProfileSettingsHelper::Save(*this);
}

void PerProfileGameSettings::OnAfterDeserialize() {
    // An empty entry holds the enum's first value, which is also the default in the field list,
    // with timestamp 0.
    if (!engine::IsNamed(_joystickPosition.Value())) _joystickPosition = {};
    if (!engine::IsNamed(_controlType.Value())) _controlType = {};
    // Valid values run from -1 to 11. A stored 12 becomes NoLanguage, which must be named here
    // because an empty entry would hold 0, a real row of the picker.
    if (const int language = _languageCodeIndex.Value(); language < NoLanguage || language >= LanguageCount) {
        _languageCodeIndex = GameSettingsEntry(NoLanguage);
        HasPreferredLanguage = false;
    }
}

std::filesystem::path PerProfileSettingsHelper::GetPathToFile() {
    // Worked out anew for each load and save, so it follows the profile id of that moment.
    return LocalUser::PathToProfile(LocalUser::GetHalvaneProfileId()) += ".stng";
}

bool PerProfileSettingsHelper::LoadFromFile(const std::filesystem::path& path, PerProfileGameSettings& settings) {
    const auto loaded = GameSettingsDeserializer::DecryptAndDeserialize(app::ObjectDeserializer::ReadFile(path));
    // Assigned only after a full read, so a failed attempt leaves the caller's defaults untouched
    // for the next copy.
    if (loaded) settings = *loaded;
    return loaded.has_value();
}

PerProfileGameSettings PerProfileSettingsHelper::LoadOrCreate() {
    PerProfileGameSettings settings;
    const std::filesystem::path path = GetPathToFile();
    for (const std::filesystem::path& copy : {path, BackupOf(path)}) {
        if (LoadFromFile(copy, settings)) break;
        // A missing file is normal for a new profile. One that exists but does not read is moved
        // away, so the next save does not write over it.
        if (std::error_code ignored; exists(copy, ignored)) engine::SetAside(copy);
    }
    return settings;
}

void PerProfileSettingsHelper::Save(const IGameSettings& settings) {
    const std::filesystem::path path = GetPathToFile();
    const std::string text = GameSettingsSerializer::SerializeAndEncrypt(settings);
    // The backup is touched only after the main file was written. If that write fails, the backup
    // still holds the previous settings.
    if (app::ObjectSerializer::WriteText(path, text)) app::ObjectSerializer::WriteText(BackupOf(path), text);
}

std::string GameSettingsSerializer::SerializeAndEncrypt(const IGameSettings& settings) {
    return app::XorEncryption::Default().Encode(Respell(engine::ToJson(settings), Spelling::File));
}

std::optional<PerProfileGameSettings> GameSettingsDeserializer::DecryptAndDeserialize(std::string_view text) {
    // A failed decode goes on as empty text, which is not JSON, and so ends in the same empty
    // result as garbled settings.
    const std::string json = app::XorEncryption::Default().TryDecode(text).value_or("");
    return engine::FromJson<PerProfileGameSettings>(Respell(json, Spelling::Code));
}

}  // namespace player
