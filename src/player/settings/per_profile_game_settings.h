#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "player/settings/game_settings.h"

namespace player {

/// The settings of the signed-in profile, kept in a scrambled file beside its save.
class PerProfileGameSettings : public IGameSettings {
public:
    /// Notifications begin as the system allows them now.
    PerProfileGameSettings();

    void ResetToDefault() override;
    void Save() const override;
    /// A value that no version of the game could have written goes back to its default.
    void OnAfterDeserialize();

    DESCRIBE(PerProfileGameSettings, (IGameSettings))
};

class PerProfileSettingsHelper {
public:
    static std::filesystem::path GetPathToFile();
    static bool LoadFromFile(const std::filesystem::path& path, PerProfileGameSettings& settings);
    /// The file, or else its copy in "<file>.bak"; the defaults when neither reads. One that does not read is set
    /// aside.
    static PerProfileGameSettings LoadOrCreate();
    /// Writes the file, and then its copy.
    static void Save(const IGameSettings& settings);
};

class GameSettingsSerializer {
public:
    static std::string SerializeAndEncrypt(const IGameSettings& settings);
};

class GameSettingsDeserializer {
public:
    /// Nothing for a text that is not settings.
    static std::optional<PerProfileGameSettings> DecryptAndDeserialize(std::string_view text);
};

}  // namespace player
