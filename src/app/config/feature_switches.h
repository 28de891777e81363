#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/errors/error_details.h"
#include "engine/describe/describe.h"

namespace app {

enum class EnableFeatureState { Disabled, SoftLaunchEnabled, Enabled };
DESCRIBE_ENUM(EnableFeatureState, Disabled, SoftLaunchEnabled, Enabled)

/// A row of "FeaturesConfig".
struct FeatureConfig {
    std::string Key;
    EnableFeatureState Value = EnableFeatureState::Disabled;
    /// Country codes apart by ","; blank or "-" for none.
    std::string SLCountries;

    DESCRIBE(FeatureConfig, (), Key, Value, SLCountries)
};

/// A row of "GameUIFeaturesConfig".
struct GameUIFeatureConfig : FeatureConfig {
    DESCRIBE(GameUIFeatureConfig, (FeatureConfig))
};

/// The state of one switch.
struct EnableFeatureInfo {
    std::string Key;
    EnableFeatureState State = EnableFeatureState::Disabled;
    std::vector<std::string> SLCountries;
    bool ShouldCheckSLCountries = true;

    EnableFeatureInfo(std::string key, EnableFeatureState state, std::string_view countries);

    void Override(EnableFeatureState state, std::string_view countries);
    ErrorDetails ToDictionary() const;
};

/// Answers whether a named switch is on. With a country list every state but Disabled is on, wherever the player is;
/// without one only Enabled is. A switch that cannot be found is off.
class GeoEnabledFeatureManager {
public:
    /// Of two rows with one key the first counts, and the second is reported.
    void Initialize(const std::vector<FeatureConfig>& configs);
    /// Overrides known switches and adds new ones.
    void UpdateInfos(const std::vector<FeatureConfig>& configs);

    bool IsFeatureEnabled(std::string_view key) const;

private:
    std::map<std::string, EnableFeatureInfo, std::less<>> _featureInfos;
    bool _isInitialized = false;
};

}  // namespace app
