#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/base/halvane_result.h"

namespace sdk {

struct Profile {
    std::string PlayerID;
    /// The player's display name.
    std::string Handle;

    std::string ToString() const { return "Profile(" + PlayerID + ", " + Handle + ")"; }
};

struct CurrentProfile : Profile {
    /// A language code as the Android side spells it, such as "pt-BR".
    std::optional<std::string> PreferredLanguage;
};

using CurrentProfilePtr = std::shared_ptr<const CurrentProfile>;

/// The Android side's current profile, which also reaches the id and token of the older gamer-profile system.
struct CurrentProfileImpl : CurrentProfile {
    using LegacyGamerProfileID = std::function<HalvaneResult<std::string>()>;
    using LegacyGamerAccessToken = std::function<HalvaneResult<std::string>()>;

    LegacyGamerProfileID gpidDelegate;
    LegacyGamerAccessToken gamerAccessTokenDelegate;
};

/// Exactly one of the two is set.
struct ProfileResult {
    std::optional<HalvaneError> Error;
    std::optional<sdk::Profile> Profile;
};

}  // namespace sdk
