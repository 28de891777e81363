#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Small values by key that outlast the run, in the data folder's preferences.json. A key holds one value of one kind;
/// reading it as another kind gives the fallback. Changes reach the disk by themselves within about a second, and at
/// pause and quit. Callable from any thread.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Returns once every change is on the disk. False, with a line in the log, when that failed.
    static bool Save();
};

/// Reads the preferences when made, keeps their file up to date, and forgets them when destroyed. A damaged file is set
/// aside.
class PreferencesSystem {
public:
    /// The game keeps a few kilobytes; a larger file is set aside unread.
    static constexpr std::uintmax_t MaxFileBytes = 4 << 20;

    explicit PreferencesSystem(const std::filesystem::path& dataPath);
    PreferencesSystem(const PreferencesSystem&) = delete;
    ~PreferencesSystem();

private:
    void SaveSoon();

    double _nextSaveTime = 0;
};

}  // namespace engine
