#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/auth/auth_types.h"
#include "app/net/ov_server_request.h"
#include "engine/base/event.h"

namespace app {

/// The three calls on the account of a udid. Before Setup each fails at once with code 0.
class OVUdidAuthentication {
public:
    using OnRequestSuccess = OVServerRequest::OnRequestSuccess;
    using OnRequestError = OVServerRequest::OnRequestError;

    static constexpr const char* HashKey = "udid";

    static std::string LoginWithUdidHost();
    static std::string CreateWithUdidHost();
    static std::string DeleteWithUdidHost();

    static void Setup(HashCalculator* hashCalculator);

    static void LoginWithUdid(OnRequestSuccess successCompletion, OnRequestError errorCompletion);
    static void CreateWithUdid(std::string name, OnRequestSuccess successCompletion, OnRequestError errorCompletion);
    /// Without a udid, the signed-in profile's account.
    static void DeleteWithUdid(OnRequestSuccess successCompletion, OnRequestError errorCompletion,
                               std::optional<std::string> udid = std::nullopt);

    /// The fields that name an account in all three calls.
    static std::vector<QueryItem> AccountFields(std::string udid);

private:
    static void Send(std::string host, std::vector<QueryItem> fields, OnRequestSuccess successCompletion,
                     OnRequestError errorCompletion);

    static inline Ref<HashCalculator> _hashCalculator;
    static inline bool _isInitialized = false;
};

/// Logs the signed-in profile in to the back end, making its account first if there is none.
class OVAuthentication {
public:
    /// Gets the login's result; or, when there is no connection, a map of only "error_code"; or null for any other
    /// failure.
    using LoginRequestHandler = std::function<void(const core::JsonMap* responseData)>;

    static constexpr const char* LastAuthenticationMethodKey = "ovauthentication_last_auth_method_key";
    static constexpr const char* UdidLogin = "ovauthentication_method_udid";
    static constexpr const char* LoginExpireKey = "ovauthentication_expire_key";
    static constexpr const char* DefaultPlayerName = "VeruzUvuvuv";

    /// Where the name of a new account comes from.
    static inline std::function<std::string()> PlayerName;
    static inline Ref<app::HashCalculator> HashCalculator;
    static inline engine::Event<app::LoginState> LoginStateChanged;
    static inline engine::Event<const core::JsonMap&> OnLoginSuccess;

    static void Init();
    /// The callback is called exactly once. An account is made at most once for each call.
    static void LoginWithUdid(LoginRequestHandler responseDataCallback);
    static std::string GetPlayerName();
    static void SaveLoginData(const core::JsonMap& responseData);

    // For whoever drives a login to keep; LoginWithUdid sets neither.
    static app::LoginState LoginState() { return _loginState; }
    static void SetLoginState(app::LoginState state);
    static const std::string& LastError() { return _lastError; }
    static void SetLastError(std::string error);

private:
    static inline app::LoginState _loginState = app::LoginState::NotAuthenticated;
    static inline std::string _lastError;
};

}  // namespace app
