/*
 * Turns one login call into a chain of up to three requests: a login, the making of an account if
 * the back end knows none, and a second login. Each step starts the next from its reply, and the
 * caller's handler travels along in the lambdas until the last one answers it. The requests share
 * one sender, which needs the hash calculator that Init hands over, so Init has to come first.
 * Login state, last error and the storing of login data stand apart from the chain, for its caller
 * to use.
 */
#include "app/auth/ov_authentication.h"

#include "app/auth/access_token.h"
#include "app/auth/authentication_manager.h"
#include "app/context/application_info.h"
#include "engine/base/strings.h"
#include "engine/describe/enum_names.h"
#include "engine/storage/preferences.h"

namespace app {
namespace {

using LoginRequestHandler = OVAuthentication::LoginRequestHandler;

constexpr int TimeoutSeconds = 15;

void LogFailure(const std::string& reason, std::int64_t code) {
    engine::LogInfo("Authentication: LoginWithUdid: {} {}", reason, code);
}

// Declared ahead because the two functions call each other. `mayCreate` is what ends the
// recursion.
void LogIn(const LoginRequestHandler& callback, bool mayCreate);

void CreateThenLogIn(const LoginRequestHandler& callback) {
    const auto onCreated = [callback](const core::JsonMap&) {
        engine::LogInfo("Authentication: CreateWithUdid success ");
        // With false, a second NoAccountCode counts as a plain failure. Passing true here could
        // make the chain create and log in without end.
        LogIn(callback, false);
    };
    const auto onError = [callback](const std::string& reason, std::int64_t code) {
        callback(nullptr);
        LogFailure(reason, code);
    };
    OVUdidAuthentication::CreateWithUdid(OVAuthentication::GetPlayerName(), onCreated, onError);
}

void LogIn(const LoginRequestHandler& callback, bool mayCreate) {
    engine::LogInfo("Authentication: Login with Udid Here");
    const auto onError = [callback, mayCreate](const std::string& reason, std::int64_t code) {
        // Only the first login gets here with `mayCreate` set. The handler is not called yet,
        // since the new chain will answer it.
        if (code == NoAccountCode && mayCreate) return CreateThenLogIn(callback);
        if (!AuthenticationManager::IsInternetConnectionErrorCode(code)) {
            callback(nullptr);
            return LogFailure(reason, code);
        }
        LogFailure(reason, code);
        // Codes 0 and 500 end here, so a 500 reaches the handler as {"error_code": 500}. The map
        // lives only until this lambda returns, so a handler must copy what it wants to keep.
        const core::JsonMap noConnection{{"error_code", code}};
        callback(&noConnection);
    };
    OVUdidAuthentication::LoginWithUdid([callback](const core::JsonMap& result) { callback(&result); }, onError);
}

}  // namespace

std::string OVUdidAuthentication::LoginWithUdidHost() {
    return BackendUrl("orvaneAuthentication/loginWithUdid.php");
}

std::string OVUdidAuthentication::CreateWithUdidHost() {
    return BackendUrl("orvaneAuthentication/createWithUdid.php");
}

std::string OVUdidAuthentication::DeleteWithUdidHost() {
    return BackendUrl("orvaneAuthentication/deleteWithUdid.php");
}

// Keeps its own reference to the calculator: assigning another to OVAuthentication::HashCalculator
// later has no effect here until Init runs again.
void OVUdidAuthentication::Setup(HashCalculator* hashCalculator) {
    _hashCalculator = hashCalculator;
    _isInitialized = true;
}

std::vector<QueryItem> OVUdidAuthentication::AccountFields(std::string udid) {
    const std::string& appName = ApplicationInfo::CloudSaveAppName();
    return {{"appName", appName}, {"udid", std::move(udid)}, {"password", appName}};
}

void OVUdidAuthentication::LoginWithUdid(OnRequestSuccess successCompletion, OnRequestError errorCompletion) {
    Send(LoginWithUdidHost(), AccountFields(ApplicationInfo::Udid()), std::move(successCompletion),
         std::move(errorCompletion));
}

void OVUdidAuthentication::CreateWithUdid(std::string name, OnRequestSuccess successCompletion,
                                          OnRequestError errorCompletion) {
    std::vector<QueryItem> fields = AccountFields(ApplicationInfo::Udid());
    fields.emplace_back("name", std::move(name));
    fields.emplace_back("userGlobalData", "");
    Send(CreateWithUdidHost(), std::move(fields), std::move(successCompletion), std::move(errorCompletion));
}

void OVUdidAuthentication::DeleteWithUdid(OnRequestSuccess successCompletion, OnRequestError errorCompletion,
                                          std::optional<std::string> udid) {
    // A given udid replaces the profile's, which makes it possible to delete an account other than
    // the current one.
    Send(DeleteWithUdidHost(), AccountFields(udid.value_or(ApplicationInfo::Udid())), std::move(successCompletion),
         std::move(errorCompletion));
}

void OVUdidAuthentication::Send(std::string host, std::vector<QueryItem> fields, OnRequestSuccess successCompletion,
                                OnRequestError errorCompletion) {
    // Code 0 is also a connection error code, so a login tried before Setup reaches its handler as
    // {"error_code": 0} and not as null.
    if (!_isInitialized) return errorCompletion("Udid authentication not initialized", 0);
    const OVServerRequest request(std::move(host), _hashCalculator, HashKey, std::move(fields), TimeoutSeconds);
    request.Execute(std::move(successCompletion), std::move(errorCompletion));
}

void OVAuthentication::Init() {
    OVUdidAuthentication::Setup(HashCalculator);
}

void OVAuthentication::LoginWithUdid(LoginRequestHandler responseDataCallback) {
    if (!responseDataCallback) responseDataCallback = [](const core::JsonMap*) {};
    LogIn(responseDataCallback, true);
}

// Falls back to the default both when no source is set and when the source gives an empty name.
std::string OVAuthentication::GetPlayerName() {
    const std::string name = PlayerName ? PlayerName() : "";
    return name.empty() ? DefaultPlayerName : name;
}

void OVAuthentication::SaveLoginData(const core::JsonMap& responseData) {
    engine::Preferences::SetString(LoginExpireKey, responseData["expire"].ToText());
    AuthenticationPreferences::SaveLoginData(AccessToken::FromLogin(responseData));
}

// Stores the state before raising the event, so a listener that reads LoginState() already sees
// the new value. The event is raised even if the state is the same as before.
void OVAuthentication::SetLoginState(app::LoginState state) {
    _loginState = state;
    LoginStateChanged.Invoke(state);
    engine::LogInfo("[OVAuthentication] LoginState value: {}", engine::EnumName(state));
}

void OVAuthentication::SetLastError(std::string error) {
    _lastError = std::move(error);
    // Trimming affects the log alone: an error of only spaces is logged as "No error", yet
    // LastError() returns it unchanged.
    engine::LogInfo("[OVAuthentication] LastError: {}", engine::Trim(_lastError).empty() ? "No error" : _lastError);
}

}  // namespace app
