#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/profiles/profile.h"

namespace sdk {

class HalvaneSdkEventHandler;
class IAccessApi;
class IAchievementsApi;
class IHalvaneApiOverrides;
class IHalvaneSdkCache;
class IProfileLanguageSettings;
class IProfilesApi;
class PlayerAccessGate;

/// Where the game asks who is signed in. It outlives every scene, waits for the SDK, and then owns the profile cache,
/// the access gate and the event handler. Until then it answers as if nobody had ever signed in.
class HalvaneSdkCenter : public engine::Component {
public:
    static inline Ref<HalvaneSdkCenter> Current;

    /// These three throw while the center still waits for the SDK.
    IAccessApi& AccessApi() const;
    IProfilesApi& ProfilesApi() const;
    IAchievementsApi& AchievementsApi() const;

    /// The outcome arrives through HalvaneSdkEventBridge. An early request is made as soon as the SDK is there.
    void RequestPlayerAccess();

    /// The last profile that had access, also after it has signed out.
    CurrentProfilePtr GetCachedProfile() const;
    std::optional<std::string> GetCachedProfileId() const;
    std::optional<std::string> GetCachedPlayerHandle() const;
    /// The profile's language as the SDK spells it, or else the system's.
    std::string GetProfileLanguageCode() const;
    void ChangeGameLanguageImmediately();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine BuildOnceSdkExists();
    const IHalvaneApiOverrides& Overrides() const;

    std::shared_ptr<IHalvaneSdkCache> _sdkCache;
    std::shared_ptr<IHalvaneApiOverrides> _apiOverrides;
    std::shared_ptr<IProfileLanguageSettings> _languageSettings;
    std::shared_ptr<PlayerAccessGate> _playerAccessGate;
    std::shared_ptr<HalvaneSdkEventHandler> _sdkEventHandler;
    bool _wantsAccess = false;

    DESCRIBE(HalvaneSdkCenter, (Component), RequestPlayerAccess)
};

class HalvaneHelper {
public:
    /// Set when the player starts a sync from the landing page, and cleared when its download has finished.
    static inline bool DidSyncProfileDataFromLandingPage = false;

    /// Whether the loaded save belongs to the cached profile; false while there is none.
    static bool IsCorrectSaveFileLoaded();
};

}  // namespace sdk
