#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace player {

/// Integers in the stored preferences that a text editor cannot casually raise. This hides nothing from anyone who
/// tries: never keep a secret in it. An empty key is never written.
class EncryptedPrefs {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    /// A plain integer that an earlier version left under the bare key is taken over. A garbled value counts as absent.
    static int GetInt(std::string_view key, int defaultValue = 0);
};

class EncryptedKeyExtension {
public:
    static bool IsSuffixed(std::string_view key) { return key.ends_with(Suffix); }
    static std::string Suffixed(std::string_view key) { return std::string(key).append(IsSuffixed(key) ? "" : Suffix); }

private:
    static constexpr std::string_view Suffix = "_fc698";
};

/// The scramble: a value as JSON, under a repeating key, in Base64. Both the JSON and the key are ASCII.
class EncryptionUtils {
public:
    static std::string TryEncrypt(int value, std::string_view key);
    static std::optional<int> DecodeJsonData(std::string_view encoded, std::string_view key);
    static std::string EncryptData(std::string_view data, std::string_view key);
    /// Its own inverse. An empty key changes nothing.
    static std::string EncryptChars(std::string_view value, std::string_view key);
    static std::string DecryptChars(std::string_view value, std::string_view key) { return EncryptChars(value, key); }
};

}  // namespace player
