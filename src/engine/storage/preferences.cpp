/*
 * Keeps the preferences in one map in memory and writes the whole map to the file when something
 * changed. Setters mark the map dirty; Save takes a copy, clears the mark and writes the copy
 * without holding up the getters. PreferencesSystem loads the map, calls Save on frame, pause and
 * quit events, and empties everything at its end. One lock guards the map and its mark, the other
 * the file and its writing.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <map>
#include <mutex>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/threads.h"
#include "engine/base/unicode.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr double SaveInterval = 1;

/// Held for a whole save, so that an older state never lands after a newer one. Taken before `valuesMutex`.
std::mutex fileMutex;
// Empty while no PreferencesSystem lives, and Save then refuses. Guarded by fileMutex, as is
// lastSaveFailed.
std::filesystem::path file;
bool lastSaveFailed = false;

std::mutex valuesMutex;
Values values;
bool isDirty = false;

template <class T>
T Get(std::string_view key, T fallback) {
    const std::lock_guard lock(valuesMutex);
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    const std::lock_guard lock(valuesMutex);
    const auto found = values.find(key);
    // Storing what is already there causes no save. The kind counts too: int 1 over float 1 is a
    // change.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    isDirty = true;
}

/// What JSON cannot hold as it is goes into an object that names its form.
Json Encode(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const float* number = std::get_if<float>(&value)) {
        // JSON has no infinity or NaN, so these go as text in an object. A finite 2.0f is written
        // as 2.0, which Decode reads back as a float and not an int.
        return std::isfinite(*number) ? Json(*number) : Json{{"float", fmt::to_string(*number)}};
    }
    const std::string& text = std::get<std::string>(value);
    // Text that is not valid UTF-8 comes back from the round trip changed, and goes as base64 to
    // keep its bytes.
    return EncodeUtf8(DecodeUtf8(text)) == text ? Json(text) : Json{{"base64", ToBase64(text)}};
}

/// Throws for anything that Encode does not make.
Value Decode(const Json& json) {
    if (json.is_number_integer()) return json.get<int>();
    if (json.is_number_float()) return json.get<float>();
    if (json.is_string()) return json.get<std::string>();
    if (json.contains("float")) return ParseNumber<float>(json.at("float").get<std::string>()).value();
    return FromBase64(json.at("base64").get<std::string>()).value();
}

std::optional<Values> ParseValues(const std::string& text) {
    try {
        const Json json = Json::parse(text);
        Values parsed;
        // One value that Decode refuses, or a top level that is no object, rejects the whole file.
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) parsed[key] = Decode(value);
        return parsed;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Values LoadValues(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    const std::optional<std::string> text = ReadFileUpTo(path, PreferencesSystem::MaxFileBytes, &error);
    // Far beyond what the game stores: reading and rewriting such a file would hold up every save.
    if (error == std::errc::file_too_large) {
        SetAside(path);
        return {};
    }
    // Text that could not be read counts as empty, which does not parse, so that file is set aside
    // too.
    std::optional<Values> loaded = ParseValues(text.value_or(""));
    if (!loaded) SetAside(path);
    return std::move(loaded).value_or(Values());
}

std::optional<Values> TakeChanges() {
    const std::lock_guard lock(valuesMutex);
    // Copy and mark change under one lock, so a value set during the write marks the map again for
    // the next save.
    return std::exchange(isDirty, false) ? std::optional(values) : std::nullopt;
}

void Reset(std::filesystem::path path, Values loaded) {
    const std::scoped_lock lock(fileMutex, valuesMutex);
    file = std::move(path);
    values = std::move(loaded);
    isDirty = false;
    lastSaveFailed = false;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    const std::lock_guard lock(valuesMutex);
    return values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    const std::lock_guard lock(valuesMutex);
    isDirty |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    const std::lock_guard lock(valuesMutex);
    isDirty |= !values.empty();
    values.clear();
}

bool Preferences::Save() {
    const std::lock_guard fileLock(fileMutex);
    if (file.empty()) return false;
    const std::optional<Values> changed = TakeChanges();
    if (!changed) return true;

    // Starts as an object, since an empty map would otherwise be written as null, which
    // ParseValues rejects.
    Json json = Json::object();
    for (const auto& [key, value] : *changed) json[key] = Encode(value);
    const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    const std::error_code error = WriteFile(file, text, {.ownerOnly = true});
    if (error && !lastSaveFailed) LogError("Cannot write {}: {}", file.string(), error.message());
    lastSaveFailed = static_cast<bool>(error);

    const std::lock_guard lock(valuesMutex);
    // After a failed write the map is marked again, so that a later save retries.
    isDirty |= lastSaveFailed;
    return !error;
}

PreferencesSystem::PreferencesSystem(const std::filesystem::path& dataPath) {
    const std::filesystem::path path = dataPath / "preferences.json";
    Reset(path, LoadValues(path));
    // The input phase is the one that also comes while paused, and so catches what the game stores on pausing.
    OnFrame(FramePhase::Input).Add(this, &PreferencesSystem::SaveSoon);
    Application::PauseChanged.Add(this, [](bool isPaused) {
        if (isPaused) Preferences::Save();
    });
    Application::Quitting.Add(this, Preferences::Save);
}

PreferencesSystem::~PreferencesSystem() {
    OnFrame(FramePhase::Input).RemoveAll(this);
    Application::PauseChanged.RemoveAll(this);
    Application::Quitting.RemoveAll(this);
    Preferences::Save();
    // A save still waiting in the thread pool finds the path empty after this and writes nothing.
    Reset({}, {});
}

void PreferencesSystem::SaveSoon() {
    // The lock ends with this statement; Save takes the same mutex and would deadlock under it.
    if (const std::lock_guard lock(valuesMutex); !isDirty) return;
    if (Application::IsPaused()) {
        Preferences::Save();
    } else if (Time::RealNow() >= _nextSaveTime) {
        // After a quiet second, a change at 10.0 is saved at once; one at 10.2 stays marked until
        // 11.0.
        _nextSaveTime = Time::RealNow() + SaveInterval;
        ThreadPool::Run(Preferences::Save);
    }
}

}  // namespace engine
