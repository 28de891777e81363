#pragma once

#include "skins/catalogue/skin.h"

namespace skins {

/// Whether the player may wear a skin. Everything is false for a null skin and while there is no catalogue.
class SkinHelper {
public:
    /// Earned through its goal, or granted in the profile.
    static bool IsSkinUnlocked(const SkinPtr& skin);
    /// False also when its art is missing.
    static bool IsSkinUnlocked(int skinID);
    static bool IsSkinUnlocked(int skinID, bool isReady);
    /// The profile lists it.
    static bool IsSkinUnlockedExternally(const SkinPtr& skin);
    static bool IsSkinUnlockedExternally(int skinID);
    static bool IsSkinReady(int skinID);
};

}  // namespace skins
