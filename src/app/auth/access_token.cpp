/*
 * Checks, publishes and stores the outcome of a login. FromLogin turns a reply into a token
 * object, SetCurrentAccessToken shares it with the game, and SaveLoginData writes it to the
 * device.
 */
#include "app/auth/access_token.h"

#include "engine/java/java.h"
#include "engine/storage/preferences.h"

namespace app {
namespace {

bool StoreCredential(std::string_view name, std::string_view secret) {
    try {
        return engine::Java::Class("com.orvane.engineplugins.security.CredentialStore").Call<bool>("put", name, secret);
    } catch (const engine::JavaException&) {
        // A Java exception becomes a plain refusal, so that a failing store does not break off the
        // login.
        return false;
    }
}

}  // namespace

AccessToken::AccessToken(std::string userId, std::string tokenString)
    : UserId(std::move(userId)), TokenString(std::move(tokenString)) {
    // The members are tested, not the parameters, which have been moved from by now.
    if (UserId.empty()) throw std::invalid_argument("userId");
    if (TokenString.empty()) throw std::invalid_argument("tokenString");
}

std::shared_ptr<const AccessToken> AccessToken::FromLogin(const core::JsonMap& result) {
    const std::string& userId = result["ovUserId"].AsText();
    const std::string& token = result["token"].AsText();
    // Tested here so that an incomplete reply gives null instead of an exception from the
    // constructor.
    if (userId.empty() || token.empty()) return nullptr;
    return std::make_shared<AccessToken>(userId, token);
}

void AccessToken::SetCurrentAccessToken(std::shared_ptr<const AccessToken> token) {
    // Set before the event, so that listeners who ask for the current token get the new one.
    _current = std::move(token);
    OnCurrentAccessTokenSet.Invoke();
}

void AuthenticationPreferences::SaveLoginData(const std::shared_ptr<const AccessToken>& token) {
    if (!token) return;
    engine::Preferences::SetString(LoginOvUserIdKey, token->UserId);
    if (!StoreCredential(LoginAuthTokenKey, token->TokenString)) {
        engine::LogWarning("Authentication: the credential store did not take the login");
    }
}

}  // namespace app
