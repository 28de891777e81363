#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// What differs between installations: hosts, keys and switches. They come from the flat JSON object in the data
/// folder's settings.json, which the game never writes; the program supplies what that leaves out. Any thread may read.
class Settings {
public:
    /// A file of settings takes a few hundred bytes; a larger one than this is taken for a damaged one, unread.
    static constexpr std::uintmax_t MaxFileBytes = 1 << 20;

    /// Forgets all values and reads the file, if there is one. A damaged one is logged and ignored.
    static void Load(const std::filesystem::path& file);

    static bool Has(std::string_view key);
    /// A number or a bool in the file comes as its text.
    static std::string Get(std::string_view key, std::string_view fallback = "");
    static bool GetBool(std::string_view key, bool fallback = false);

    /// For this run only.
    static void Set(std::string_view key, std::string value);
    static void SetDefault(std::string_view key, std::string value);
};

}  // namespace engine
