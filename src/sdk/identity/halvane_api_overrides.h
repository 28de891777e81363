#pragma once

#include "sdk/halvane_games_sdk.h"

namespace sdk {

/// The one seam through which the game's identity code reaches the SDK's services.
class IHalvaneApiOverrides {
public:
    virtual ~IHalvaneApiOverrides() = default;

    virtual IAccessApi& AccessApi() const = 0;
    virtual IProfilesApi& ProfilesApi() const = 0;
    virtual IAchievementsApi& AchievementsApi() const = 0;
};

/// The services of the SDK that is installed when this is made.
class HalvaneApiOverrides : public IHalvaneApiOverrides {
public:
    IAccessApi& AccessApi() const override { return _accessApi; }
    IProfilesApi& ProfilesApi() const override { return _profilesApi; }
    IAchievementsApi& AchievementsApi() const override { return _achievementsApi; }

private:
    std::shared_ptr<IHalvaneGamesSdk> _sdk = HalvaneGamesSdk::Instance;
    IAccessApi& _accessApi = _sdk->AccessApi();
    IProfilesApi& _profilesApi = _sdk->ProfilesApi();
    IAchievementsApi& _achievementsApi = _sdk->AchievementsApi();
};

}  // namespace sdk
