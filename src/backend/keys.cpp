#include "backend/keys.h"

#include <nlohmann/json.hpp>

#include "engine/app/settings.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace backend {
namespace {

constexpr std::pair<const char*, std::string Keys::*> KeySettings[] = {
    {PublicKeySetting, &Keys::publicKey},
    {PrivateKeySetting, &Keys::privateKey},
    {GeoIpHashSetting, &Keys::geoIpHash},
    {AnalyticsKeySetting, &Keys::analyticsKey},
};
constexpr std::size_t KeyBytes = 16;
/// Drawn, like the rest, at the first launch that lacks it; a file from before it came keeps its other keys.
constexpr std::size_t AccessCodeBytes = 11;

nlohmann::json ToJson(const Keys& keys) {
    nlohmann::json json;
    for (const auto& [name, member] : KeySettings) json[name] = keys.*member;
    json[CreditsAccessCodeSetting] = keys.creditsAccessCode;
    return json;
}

std::optional<Keys> FromJson(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    Keys keys;
    for (const auto& [name, member] : KeySettings) {
        if (!json.contains(name) || !json[name].is_string() || json[name] == "") return std::nullopt;
        keys.*member = json[name];
    }
    if (json.contains(CreditsAccessCodeSetting) && json[CreditsAccessCodeSetting].is_string()) {
        keys.creditsAccessCode = json[CreditsAccessCodeSetting];
    }
    return keys;
}

}  // namespace

Keys Keys::LoadOrCreate(const std::filesystem::path& file) {
    Keys keys;
    std::error_code error;
    // It holds a few keys, as a settings file does, and a larger one is as damaged.
    const auto text = engine::ReadFileUpTo(file, engine::Settings::MaxFileBytes, &error);
    if (text || error == std::errc::file_too_large) {
        if (const auto stored = text ? FromJson(*text) : std::nullopt) {
            if (!stored->creditsAccessCode.empty()) return *stored;
            keys = *stored;
        } else {
            engine::SetAside(file);
        }
    }
    if (keys.publicKey.empty()) {
        for (const auto& [name, member] : KeySettings) keys.*member = engine::ToHex(engine::RandomBytes(KeyBytes));
    }
    keys.creditsAccessCode = engine::ToHex(engine::RandomBytes(AccessCodeBytes));
    if (const auto error = engine::WriteFile(file, ToJson(keys).dump(2) + "\n", {.ownerOnly = true})) {
        throw std::system_error(error, "cannot write " + file.string());
    }
    return keys;
}

// The access code stays with the back end: whoever holds it grants credits to any player of a shared back end.
std::string Keys::ClientSettings(const std::string& url) const {
    nlohmann::json json;
    for (const auto& [name, member] : KeySettings) json[name] = this->*member;
    json[UrlSetting] = url;
    return json.dump(2) + "\n";
}

// Only a back end inside the game does this, so the code reaches no file and no other player.
void Keys::ApplyToSettings(const std::string& url) const {
    engine::Settings::Set(UrlSetting, url);
    for (const auto& [name, member] : KeySettings) engine::Settings::Set(name, this->*member);
    engine::Settings::Set(CreditsAccessCodeSetting, creditsAccessCode);
}

// Whoever reads the private key signs in as any player; whoever reads an access code hands out credits or messages.
void KeepSecretsPrivate(const std::filesystem::path& file) {
    using std::filesystem::perms;
    constexpr perms Others = perms::group_all | perms::others_all;
    const bool isSecret = std::ranges::any_of(
        std::array{PrivateKeySetting, CreditsAccessCodeSetting, MessagingAccessCodeSetting}, engine::Settings::Has);
    std::error_code error;
    if (!isSecret || (std::filesystem::status(file, error).permissions() & Others) == perms::none || error) return;
    std::filesystem::permissions(file, Others, std::filesystem::perm_options::remove, error);
    if (error) {
        engine::LogWarning("{} holds the back end's secrets and others may read it: {}", file.string(),
                           error.message());
    } else {
        engine::LogWarning("{} holds the back end's secrets, so it is now readable by its owner only", file.string());
    }
}

}  // namespace backend
