/*
 * Keeps all settings as text in one map, with one mutex around every access. Load replaces the
 * whole content, Set overrides a value and SetDefault fills only gaps, so both have to come after
 * Load to last. Get returns a copy, which stays valid when another thread changes the map.
 */
#include "engine/app/settings.h"

#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

std::mutex settingsMutex;
// The transparent std::less<> lets a string_view be looked up without building a string.
std::map<std::string, std::string, std::less<>> settingValues;

}  // namespace

void Settings::Load(const std::filesystem::path& file) {
    std::error_code error;
    const std::optional<std::string> text = ReadFileUpTo(file, MaxFileBytes, &error);
    const bool isTooLarge = error == std::errc::file_too_large;
    // A file that is missing reads as an empty object and so causes no message. Text that does not
    // parse gives a discarded value, and one too large a null; neither is an object, so one test
    // catches both.
    const auto json =
        isTooLarge ? nlohmann::json() : nlohmann::json::parse(text.value_or("{}"), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        TellPlayer(fmt::format("{} cannot be used, as it is {}; going on without it", file.string(),
                               isTooLarge ? fmt::format("over {} bytes long", MaxFileBytes)
                                          : std::string("not a JSON object of settings")));
    }

    // Taken only after reading and parsing, so that other threads do not wait for the disk.
    const std::lock_guard lock(settingsMutex);
    settingValues.clear();
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) settingValues[key] = value.get<std::string>();
        // The dump gives 30 as "30" and true as "true", the text that GetBool looks for. Nulls,
        // arrays and nested objects are left out.
        if (value.is_number() || value.is_boolean()) settingValues[key] = value.dump();
    }
}

bool Settings::Has(std::string_view key) {
    const std::lock_guard lock(settingsMutex);
    return settingValues.contains(key);
}

std::string Settings::Get(std::string_view key, std::string_view fallback) {
    const std::lock_guard lock(settingsMutex);
    const auto found = settingValues.find(key);
    return found == settingValues.end() ? std::string(fallback) : found->second;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    // The fallback counts only for a missing key. A value that is present must be exactly "true":
    // "1" or "True" gives false even when the fallback is true.
    return Get(key, fallback ? "true" : "") == "true";
}

void Settings::Set(std::string_view key, std::string value) {
    const std::lock_guard lock(settingsMutex);
    settingValues.insert_or_assign(std::string(key), std::move(value));
}

void Settings::SetDefault(std::string_view key, std::string value) {
    const std::lock_guard lock(settingsMutex);
    // A key that is already there keeps its value, even an empty one.
    settingValues.try_emplace(std::string(key), std::move(value));
}

}  // namespace engine
