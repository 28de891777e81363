#include "engine/app/settings.h"

#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

std::mutex mutex;
std::map<std::string, std::string, std::less<>> values;

}  // namespace

void Settings::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    const auto json = nlohmann::json::parse(text.value_or("{}"), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) LogWarning("{} is not a JSON object and is ignored", file.string());

    const std::lock_guard lock(mutex);
    values.clear();
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        if (value.is_number() || value.is_boolean()) values[key] = value.dump();
    }
}

bool Settings::Has(std::string_view key) {
    const std::lock_guard lock(mutex);
    return values.contains(key);
}

std::string Settings::Get(std::string_view key, std::string_view fallback) {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    return Get(key, fallback ? "true" : "") == "true";
}

void Settings::Set(std::string_view key, std::string value) {
    const std::lock_guard lock(mutex);
    values.insert_or_assign(std::string(key), std::move(value));
}

void Settings::SetDefault(std::string_view key, std::string value) {
    const std::lock_guard lock(mutex);
    values.try_emplace(std::string(key), std::move(value));
}

}  // namespace engine
