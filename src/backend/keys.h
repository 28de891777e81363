#pragma once

#include <filesystem>
#include <string>

namespace backend {

inline constexpr const char* UrlSetting = "backend.url";
inline constexpr const char* PublicKeySetting = "backend.publicKey";
inline constexpr const char* PrivateKeySetting = "backend.privateKey";
inline constexpr const char* GeoIpHashSetting = "geoip.hash";
inline constexpr const char* AnalyticsKeySetting = "analytics.apiKey";
/// What lets support grant credits: 22 lower-case hexadecimal digits.
inline constexpr const char* CreditsAccessCodeSetting = "credits.accessCode";

/// What a client must know to be served.
struct Keys {
    std::string publicKey;
    std::string privateKey;
    std::string geoIpHash;
    std::string analyticsKey;
    std::string creditsAccessCode;

    /// Reads the owner-only file, or draws new keys and writes it. Throws when they cannot be kept.
    static Keys LoadOrCreate(const std::filesystem::path& file);

    /// The text of a settings.json that points a game at the server with these keys.
    std::string ClientSettings(const std::string& url) const;
    /// Points this process at that server, for this run.
    void ApplyToSettings(const std::string& url) const;
};

}  // namespace backend
