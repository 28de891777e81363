#pragma once

#include <memory>
#include <string>

#include "core/json/json.h"
#include "engine/base/event.h"

namespace app {

/// What a login yields: the back end's id of the player, and the token that later calls show. Neither is ever empty.
class AccessToken {
public:
    /// After every SetCurrentAccessToken, also one with null.
    static inline engine::Event<> OnCurrentAccessTokenSet;

    const std::string UserId;
    /// Never to be logged.
    const std::string TokenString;

    /// Throws std::invalid_argument, naming the argument, for an empty one.
    AccessToken(std::string userId, std::string tokenString);
    /// From the result of a login; null when that lacks either text.
    static std::shared_ptr<const AccessToken> FromLogin(const core::JsonMap& result);

    /// Null while nobody is logged in.
    static std::shared_ptr<const AccessToken> CurrentAccessToken() { return _current; }
    static void SetCurrentAccessToken(std::shared_ptr<const AccessToken> token);

    std::string ToString() const { return "[AccessToken: UserId=" + UserId + "]"; }

private:
    static inline std::shared_ptr<const AccessToken> _current;
};

/// Keeps the last login on the device: the user id in the preferences, and the token in the protected credential store.
class AuthenticationPreferences {
public:
    static constexpr const char* LoginAuthTokenKey = "ovauthentication_token_key";
    static constexpr const char* LoginOvUserIdKey = "ovauthentication_ovuserid_key";

    /// Does nothing for null.
    static void SaveLoginData(const std::shared_ptr<const AccessToken>& token = AccessToken::CurrentAccessToken());
};

}  // namespace app
