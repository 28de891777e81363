#pragma once

#include <filesystem>
#include <string>

namespace backend {

inline constexpr const char* UrlSetting = "backend.url";
inline constexpr const char* PublicKeySetting = "backend.publicKey";
inline constexpr const char* PrivateKeySetting = "backend.privateKey";
inline constexpr const char* GeoIpHashSetting = "geoip.hash";
inline constexpr const char* AnalyticsKeySetting = "analytics.apiKey";
/// The passwords of the calls that grant credits and send push messages.
inline constexpr const char* CreditsAccessCodeSetting = "credits.accessCode";
inline constexpr const char* MessagingAccessCodeSetting = "messaging.accessCode";

/// What a client must know to be served.
struct Keys {
    std::string publicKey;
    std::string privateKey;
    std::string geoIpHash;
    std::string analyticsKey;
    std::string creditsAccessCode;

    /// Reads the owner-only file, or draws new keys and writes it. Throws when they cannot be kept.
    static Keys LoadOrCreate(const std::filesystem::path& file);

    /// The text of a settings.json that points a game at the server with these keys. It holds no access code.
    std::string ClientSettings(const std::string& url) const;
    /// Points this process at that server, for this run; its developer menu may grant credits there.
    void ApplyToSettings(const std::string& url) const;
};

/// When the settings loaded from `file` hold the private key or an access code, makes that file readable by its owner
/// only, and warns that it did, or that it could not.
void KeepSecretsPrivate(const std::filesystem::path& file);

}  // namespace backend
