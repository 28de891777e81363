/*
 * Stores integers in the preferences as scrambled text under a suffixed key, and moves plain
 * integers found under the bare key into that form when they are first read. A value is wrapped in
 * JSON, combined with a repeating key and put in Base64; reading undoes this and checks the
 * result.
 */
#include "player/stats/encrypted_prefs.h"

#include "core/json/json.h"
#include "engine/base/digest.h"
#include "engine/storage/preferences.h"

namespace player {
namespace {

using engine::Preferences;

// Values already stored can be decoded only with this same key; after a change they would read as
// their defaults.
constexpr std::string_view ScrambleKey = "7c1e90b4d2a65f38e7410cb95d3f826a0e94b17d";

}  // namespace

bool EncryptedPrefs::HasKey(std::string_view key) {
    return !key.empty() && Preferences::HasKey(EncryptedKeyExtension::Suffixed(key));
}

void EncryptedPrefs::DeleteKey(std::string_view key) {
    if (!key.empty()) Preferences::DeleteKey(EncryptedKeyExtension::Suffixed(key));
}

void EncryptedPrefs::SetInt(std::string_view key, int value) {
    if (key.empty()) return;
    Preferences::SetString(EncryptedKeyExtension::Suffixed(key), EncryptionUtils::TryEncrypt(value, ScrambleKey));
}

int EncryptedPrefs::GetInt(std::string_view key, int defaultValue) {
    // Once a scrambled value exists the bare key is not consulted, even if the scrambled one turns
    // out to be garbled.
    if (HasKey(key)) {
        const std::string stored = Preferences::GetString(EncryptedKeyExtension::Suffixed(key));
        return EncryptionUtils::DecodeJsonData(stored, ScrambleKey).value_or(defaultValue);
    }
    if (key.empty() || !Preferences::HasKey(key)) return defaultValue;

    // Happens once per key: the plain value is deleted and the next read finds the scrambled one.
    const int plain = Preferences::GetInt(key);
    Preferences::DeleteKey(key);
    SetInt(key, plain);
    return plain;
}

std::string EncryptionUtils::TryEncrypt(int value, std::string_view key) {
    return EncryptData(core::Json(core::JsonMap{{"value", value}}).Dump(), key);
}

std::optional<int> EncryptionUtils::DecodeJsonData(std::string_view encoded, std::string_view key) {
    const core::Json json = core::Json::Parse(DecryptChars(engine::FromBase64(encoded).value_or(""), key));
    const core::Json& value = json["value"];
    // The JSON integer may be wider than int. A value such as 3000000000 is refused here, where
    // the cast below would change it.
    if (!value.IsInt() || !std::in_range<int>(value.AsInt())) return std::nullopt;
    return static_cast<int>(value.AsInt());
}

std::string EncryptionUtils::EncryptData(std::string_view data, std::string_view key) {
    // The combined bytes can be control characters, zero included, so Base64 makes them plain text
    // for a string preference.
    return engine::ToBase64(EncryptChars(data, key));
}

std::string EncryptionUtils::EncryptChars(std::string_view value, std::string_view key) {
    std::string result(value);
    // With a three-byte key, the byte at index 4 meets key[1]. The test for an empty key also
    // keeps the remainder from dividing by zero.
    for (std::size_t i = 0; !key.empty() && i < result.size(); ++i) result[i] ^= key[i % key.size()];
    return result;
}

}  // namespace player
