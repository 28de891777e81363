/*
 * Decides whether a skin is unlocked by joining its own condition with the profile's list. The
 * overloads that take a number look the skin up in the catalogue and hand it to those that take a
 * pointer.
 */
#include "skins/catalogue/skin_helper.h"

#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"

namespace skins {
namespace {

SkinPtr UsableSkin(int skinID) {
    return SkinController::Current ? SkinController::Current->GetSkin(skinID) : nullptr;
}

}  // namespace

bool SkinHelper::IsSkinUnlocked(const SkinPtr& skin) {
    return SkinController::Current && skin && (!skin->IsLocked() || IsSkinUnlockedExternally(skin));
}

bool SkinHelper::IsSkinUnlocked(int skinID) {
    return IsSkinUnlocked(UsableSkin(skinID));
}

// Searches the whole database, so with isReady false it finds a skin whose art is missing, which
// the overload by number alone cannot.
bool SkinHelper::IsSkinUnlocked(int skinID, bool isReady) {
    return SkinController::Current && IsSkinUnlocked(SkinController::Current->GetSkin(skinID, true, isReady));
}

bool SkinHelper::IsSkinUnlockedExternally(const SkinPtr& skin) {
    return SkinController::Current && skin && player::LocalUser::IsSkinUnlocked(skin->ID);
}

bool SkinHelper::IsSkinUnlockedExternally(int skinID) {
    return IsSkinUnlockedExternally(UsableSkin(skinID));
}

bool SkinHelper::IsSkinReady(int skinID) {
    return UsableSkin(skinID) != nullptr;
}

}  // namespace skins
