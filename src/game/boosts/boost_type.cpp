/*
 * Reads pellet boosts from text and keeps two tallies for each kind of boost in the preferences:
 * the stock held and how often the kind was chosen. The tallies use separate keys, and both change
 * through saturating arithmetic, so they stop at the limits of int instead of wrapping. Changes to
 * the stock are dropped while the kind is unlimited, and the favourite is worked out from the
 * choices alone.
 */
#include "game/boosts/boost_type.h"

#include <cmath>

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "engine/base/log.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"
#include "engine/describe/enum_names.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

using engine::Preferences;

// A number is tried first and taken as the enum's value, so "2" and "Speed" give the same kind.
std::optional<BoostType> ParseBoostType(std::string_view text) {
    if (const auto number = engine::ParseNumber<int>(text)) return static_cast<BoostType>(*number);
    return engine::EnumFromName<BoostType>(engine::Trim(text));
}

void RaisePreference(std::string_view key, int amount) {
    Preferences::SetInt(key, engine::SaturatingAdd(Preferences::GetInt(key), amount));
}

void LowerPreference(std::string_view key, int amount) {
    Preferences::SetInt(key, engine::SaturatingSubtract(Preferences::GetInt(key), amount));
}

}  // namespace

std::optional<PelletBoost> PelletBoost::Parse(std::string_view text) {
    const std::vector<std::string_view> fields = engine::Split(text, ':');
    if (fields.size() >= 3) {
        const auto type = ParseBoostType(fields[0]);
        const auto duration = engine::ParseNumber<float>(fields[1]);
        // A duration that is infinite or not a number is refused even though it parses. The last
        // flag is true for any text but exactly "0".
        if (type && duration && std::isfinite(*duration)) return PelletBoost{*type, *duration, fields[2] != "0"};
    }
    engine::LogWarning("Skipping the malformed pellet boost \"{}\"", text);
    return std::nullopt;
}

// More mass has no flag of its own and follows the one for invincibility. None and AllBoosts are
// never unlimited.
bool BoostUtility::IsBoostCountUnlimitedForType(BoostType type) {
    using Keys = app::EnableFeatureConstants;
    switch (type) {
        case BoostType::MoreMass:
        case BoostType::Invincibility:
            return app::SharedAppConfig::IsFeatureOn(Keys::NoAdsUserUnlimitedInvincibilityBoostUsage);
        case BoostType::Speed: return app::SharedAppConfig::IsFeatureOn(Keys::NoAdsUserUnlimitedSpeedBoostUsage);
        default: return false;
    }
}

std::string_view BoostUtility::GetBoostTypeKey(BoostType type) {
    switch (type) {
        case BoostType::MoreMass: return "MoreMassCount";
        case BoostType::Speed: return "SpeedCount";
        case BoostType::Invincibility: return "InvincibilityCount";
        default: return "UnknownBoostTypeKey";
    }
}

int BoostUtility::GetBoostTypeCount(BoostType type) {
    return IsBoostCountUnlimitedForType(type) ? 1 : Preferences::GetInt(GetBoostTypeKey(type));
}

void BoostUtility::IncreaseBoostType(BoostType type, int amount) {
    if (!IsBoostCountUnlimitedForType(type)) RaisePreference(GetBoostTypeKey(type), amount);
}

void BoostUtility::DecreaseBoostType(BoostType type, int amount) {
    if (!IsBoostCountUnlimitedForType(type)) LowerPreference(GetBoostTypeKey(type), amount);
}

// The strings are the stored keys exactly as spelled, so changing one would lose sight of the
// counts saved under it.
std::string_view BoostPreferenceUtility::GetBoostTypePreferenceKey(BoostType type) {
    switch (type) {
        case BoostType::MoreMass: return "MoreMassPreferenceCount";
        case BoostType::Speed: return "SpeedPreferenceCount";
        case BoostType::Invincibility: return "InvincibilityPreferencCount";
        default: return "UnknownBoostTypePreferenceKey";
    }
}

int BoostPreferenceUtility::GetBoostTypePreferenceCount(BoostType type) {
    return Preferences::GetInt(GetBoostTypePreferenceKey(type));
}

void BoostPreferenceUtility::IncreaseBoostPreferenceType(BoostType type, int amount) {
    if (type == BoostType::AllBoosts) {
        // Earlier counts are overwritten, not raised: 5, 2 and 0 all become 1. The amount then
        // goes to the fallback key, which the favourite does not read.
        for (const BoostType kind : HeldBoostTypes) Preferences::SetInt(GetBoostTypePreferenceKey(kind), 1);
    }
    RaisePreference(GetBoostTypePreferenceKey(type), amount);
}

void BoostPreferenceUtility::DecreaseBoostType(BoostType type, int amount) {
    LowerPreference(GetBoostTypePreferenceKey(type), amount);
}

BoostType BoostPreferenceManager::GetPreferenceBoostType() {
    // The maximum returns the first of several equal kinds, so the order of this list is what
    // settles ties.
    return std::ranges::max({BoostType::MoreMass, BoostType::Invincibility, BoostType::Speed}, {},
                            &BoostPreferenceUtility::GetBoostTypePreferenceCount);
}

std::string BoostPreferenceManager::GetPreferenceString() {
    return std::string(engine::EnumName(GetPreferenceBoostType()));
}

}  // namespace game
