/*
 * Builds the table of feature switches from configuration rows and answers lookups by key.
 * Initialize fills the map and UpdateInfos changes it later; both skip rows without a key and
 * refuse an empty table with a logged error. IsFeatureEnabled then reads the map, and a failed
 * search logs its reason before the answer is false.
 */
#include "app/config/feature_switches.h"

#include "app/context/log.h"
#include "app/errors/error_log.h"
#include "engine/base/strings.h"
#include "engine/describe/enum_names.h"

namespace app {
namespace {

void Complain(std::string_view message) {
    Log::Error("GeoEnabledFeatureManager", message);
}

}  // namespace

EnableFeatureInfo::EnableFeatureInfo(std::string key, EnableFeatureState state, std::string_view countries)
    : Key(std::move(key)) {
    Override(state, countries);
}

void EnableFeatureInfo::Override(EnableFeatureState state, std::string_view countries) {
    State = state;
    // "us,ca" sets the flag and is split into two codes; blank text or "-" clears the flag, and
    // the split is skipped.
    ShouldCheckSLCountries = !engine::Trim(countries).empty() && countries != "-";
    if (!ShouldCheckSLCountries) return;
    const auto codes = engine::Split(countries, ',');
    SLCountries.assign(codes.begin(), codes.end());
}

ErrorDetails EnableFeatureInfo::ToDictionary() const {
    return {{"Key", Key},
            {"State", engine::EnumName(State)},
            {"SLCountries", fmt::to_string(fmt::join(SLCountries, ", "))},
            {"ShouldCheckSLCountries", ShouldCheckSLCountries ? "True" : "False"}};
}

void GeoEnabledFeatureManager::Initialize(const std::vector<FeatureConfig>& configs) {
    // Leaves _isInitialized as it was, so after a failed first load lookups report "Please
    // Initialize First".
    if (configs.empty()) return Complain("Empty Feature Configs");
    for (const FeatureConfig& config : configs) {
        if (config.Key.empty()) continue;
        const EnableFeatureInfo info(config.Key, config.Value, config.SLCountries);
        // emplace leaves an existing entry alone, so a second call to Initialize changes no known
        // switch and reports its key as a duplicate.
        const bool isNew = _featureInfos.emplace(config.Key, info).second;
        if (!isNew) ErrorLog::LogError("Duplicate GeoEnabledFeature Key", info.ToDictionary());
    }
    _isInitialized = true;
}

void GeoEnabledFeatureManager::UpdateInfos(const std::vector<FeatureConfig>& configs) {
    if (configs.empty()) return Complain("Empty Feature Configs");
    for (const FeatureConfig& config : configs) {
        if (config.Key.empty()) continue;
        // Builds an entry only for a new key. A known one goes through Override, so here the last
        // of two rows with one key counts.
        const auto [entry, isNew] = _featureInfos.try_emplace(config.Key, config.Key, config.Value, config.SLCountries);
        if (!isNew) entry->second.Override(config.Value, config.SLCountries);
    }
    // A table that was empty at load must not keep every switch off for the rest of the run.
    _isInitialized = true;
}

bool GeoEnabledFeatureManager::IsFeatureEnabled(std::string_view key) const {
    if (engine::Trim(key).empty()) return false;

    const auto found = _featureInfos.find(key);
    if (found == _featureInfos.end()) {
        if (!_isInitialized) {
            Complain("Please Initialize First");
        } else if (_featureInfos.empty()) {
            // Comes up when the rows of a table all lacked a key: they were skipped, yet the flag
            // was set.
            Complain("Empty Feature Infos");
        } else {
            Complain(fmt::format("key {} does not exists", key));
        }
        return false;
    }

    const EnableFeatureInfo& info = found->second;
    if (info.ShouldCheckSLCountries) return info.State != EnableFeatureState::Disabled;
    return info.State == EnableFeatureState::Enabled;
}

}  // namespace app
