#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/describe/describe.h"

namespace game {

enum class BoostType { None = 0, MoreMass = 1, Speed = 2, Invincibility = 4, AllBoosts = 7 };
DESCRIBE_ENUM(BoostType, None, MoreMass, Speed, Invincibility, AllBoosts)

inline constexpr BoostType HeldBoostTypes[] = {BoostType::Speed, BoostType::Invincibility, BoostType::MoreMass};

/// A timed boost that a roaming pellet or a boss kill grants.
struct PelletBoost {
    game::BoostType BoostType = game::BoostType::None;
    /// Seconds.
    float Duration = 0;
    /// Restarts a boost of its kind that is already running.
    bool Stackable = false;

    /// From "type:duration:stackable", such as "Speed:15:1" or "4:7.5:0". Anything else is logged and gives none.
    static std::optional<PelletBoost> Parse(std::string_view text);
};

/// The player's stock of each kind of boost, kept in the preferences.
class BoostUtility {
public:
    static bool IsBoostCountUnlimitedForType(BoostType type);
    static std::string_view GetBoostTypeKey(BoostType type);
    /// Always 1 for an unlimited kind.
    static int GetBoostTypeCount(BoostType type);
    static void IncreaseBoostType(BoostType type, int amount);
    /// May leave a negative count.
    static void DecreaseBoostType(BoostType type, int amount);
};

/// How often the player has chosen each kind.
class BoostPreferenceUtility {
public:
    static std::string_view GetBoostTypePreferenceKey(BoostType type);
    static int GetBoostTypePreferenceCount(BoostType type);
    /// Choosing all kinds at once levels their counts.
    static void IncreaseBoostPreferenceType(BoostType type, int amount);
    static void DecreaseBoostType(BoostType type, int amount);
};

class BoostPreferenceManager {
public:
    /// The kind chosen most. Ties go to more mass, then to invincibility.
    static BoostType GetPreferenceBoostType();
    static std::string GetPreferenceString();
};

}  // namespace game
