#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/auth/auth_types.h"
#include "app/events/global_observer.h"
#include "app/net/hash_calculator.h"
#include "core/json/json.h"
#include "engine/scene/component.h"

namespace app {

struct OnNetworkConnectionChangedEvent;

/// Posted after every successful login.
struct OnOvAuthenticationLoginSuccess : Observable {};

/// Decides when the game logs in to the back end: at the start, when another profile signs in, and when the network
/// comes back. A login leads on to the cloud save. Without one the game goes on with the profile on the device, so the
/// player is never left waiting.
class AuthenticationManager : public engine::Component {
public:
    static constexpr const char* SavedOvUserIdPrefsKey = "ovauthentication_saved_ovuserid_prefs_key";

    // Both follow every successful login.
    static inline engine::Event<> OnLoginSuccess;
    static inline engine::Event<> OnLoginWithOrvaneServerSuccess;
    /// A login was turned down.
    static inline engine::Event<> OnRequestMadeWhileAuthenticating;
    /// Nothing raises this at present.
    static inline engine::Event<AuthType, const core::JsonMap&> OnCloudSaveDataDownloaded;

    /// Signs the login and the cloud save.
    Ref<app::HashCalculator> HashCalculator;

    /// The gate of everything that needs the back end.
    static bool IsRemoteFeaturesEnabled() { return true; }
    static bool IsInternetConnectionErrorCode(std::int64_t code) { return code == 0 || code == 500; }
    /// Whether another login has to follow the one under way.
    static bool ShouldReLogin() { return _shouldReLogin; }

    /// Starts a login unless one is under way.
    void LoginFlow(bool syncAfterLogin);
    void LoadCloudSaveData();
    /// Does nothing while there is no game manager.
    static void LoadUdidCloudSaveData(std::function<void()> loadCloudsaveCallback);
    static bool ShouldLoadCloudSaveImmediatelyAfterUdidLogin(bool syncAfterLogin);

    /// Accounts go without a name: the player's is the profile's handle, which the game cannot change.
    static std::string PlayerName() { return {}; }
    static void PlayerNameButtonPressed(const std::function<void(bool)>& /*completion*/) {}

private:
    /// Whom a login was started for.
    struct Attempt {
        std::string udid;
        int signInChanges;
        bool syncAfterLogin;
    };

    void Awake() override;
    void Start() override { LoginFlow(false); }
    void OnEnable() override;
    void OnDisable() override;

    void OnNetworkConnectionChanged(const OnNetworkConnectionChangedEvent& event);
    void OnHalvaneProfileSwitched();
    void LogInAfterSwitch();
    void OnHalvaneAccessNew();
    void OnHalvaneAccessFailed();
    void OnUserLoaded(bool didSucceed);

    void HandleUserAuthentication(bool syncAfterLogin);
    void OnLoginReply(const Attempt& attempt, const core::JsonMap* data);
    /// True when the player has changed since the attempt began; a login for whoever plays now has then been started.
    bool AbandonIfOutdated(const Attempt& attempt);
    void OnLoginFailed(const Attempt& attempt);
    static void AuthenticationWithUdidSucceeded();
    Routine OnAuthenticationFailedBecauseOfNoInternet(Attempt attempt);

    static inline bool _isAuthenticating = false;
    static inline bool _shouldReLogin = false;

    bool _hasLoggedInDuringThisSession = false;
    bool _isSignedOut = false;
    int _signInChanges = 0;

    DESCRIBE(AuthenticationManager, (engine::Component), HashCalculator)
};

}  // namespace app
