// The questions that the catalogue answers. What changes it is in skin_controller.cpp.
#include "engine/base/random.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_feature.h"
#include "skins/catalogue/skin_helper.h"

namespace skins {
namespace {

// Returns the first match in list order, or null when there is none.
template <class Predicate>
SkinPtr First(const SkinList& skins, Predicate matches) {
    const auto found = std::ranges::find_if(skins, matches);
    return found == skins.end() ? nullptr : *found;
}

// Builds a new list in the same order. The skins themselves are shared, not copied, so a change to
// one shows in every list that holds it.
template <class Predicate>
SkinList Those(const SkinList& skins, Predicate matches) {
    SkinList chosen;
    std::ranges::copy_if(skins, std::back_inserter(chosen), matches);
    return chosen;
}

/// Never the last of several, which keeps the table's last skin, the thank-you one, for those who have earned it.
SkinPtr Draw(const SkinList& skins) {
    // For three skins the bounds are 0 and 2, for a single one both are 0. An empty list is caught
    // first, as its upper bound would be -1.
    return skins.empty() ? nullptr : skins[engine::Random::Range(0, static_cast<int>(skins.size()) - 1)];
}

bool IsUnlocked(const SkinPtr& skin) {
    return SkinHelper::IsSkinUnlocked(skin);
}

}  // namespace

// Feature must be set by now. Assigning the list ends the use of any reference that GetAllSkins
// gave out before.
void SkinController::ReloadAllSkins() {
    _allSkins = Those(Feature->Skins, [](const SkinPtr& skin) { return skin->Enabled && skin->IsReady(); });
}

const SkinList& SkinController::GetAllSkins() {
    // An empty list counts as not loaded, so the filter runs at each call until some skin is
    // usable.
    if (_allSkins.empty()) ReloadAllSkins();
    return _allSkins;
}

SkinPtr SkinController::GetSkin(int skinID) {
    return First(GetAllSkins(), [&](const SkinPtr& skin) { return skin->ID == skinID; });
}

bool SkinController::TryGetSkin(int skinID, SkinPtr& skin) {
    skin = GetSkin(skinID);
    return skin != nullptr;
}

// The flag is matched, not merely required: false finds only a disabled skin, and an enabled one
// then gives null.
SkinPtr SkinController::GetSkin(int skinID, bool isEnabled) const {
    const SkinPtr skin = GetSkinFromConfig(skinID);
    return skin && skin->Enabled == isEnabled ? skin : nullptr;
}

SkinPtr SkinController::GetSkin(int skinID, bool isEnabled, bool isReady) const {
    const SkinPtr skin = GetSkin(skinID, isEnabled);
    return skin && skin->IsReady() == isReady ? skin : nullptr;
}

SkinPtr SkinController::GetSkinFromConfig(int skinID) const {
    return First(Feature->Skins, [&](const SkinPtr& skin) { return skin->ID == skinID; });
}

// Not the opposite of AllUnlockedSkins: a skin whose own condition is met but which the profile
// does not list appears in both.
SkinList SkinController::GetAllLockedSkins() const {
    return Those(Feature->Skins,
                 [](const SkinPtr& skin) { return skin->Enabled && !player::LocalUser::IsSkinUnlocked(skin->ID); });
}

SkinList SkinController::AllUnlockedSkins() const {
    return Those(Feature->Skins, [](const SkinPtr& skin) { return skin->Enabled && IsUnlocked(skin); });
}

SkinList SkinController::GetAllUnlockedSkinsExceptEquiped() {
    return Those(GetAllSkins(), [&](const SkinPtr& skin) { return !IsEquippedSkin(skin->ID) && IsUnlocked(skin); });
}

SkinList SkinController::AllShowableSkins() {
    return Current ? Those(Current->GetAllSkins(), CanShowSkin) : SkinList();
}

// Basic and tutorial skins show even while locked, so the player can see what to aim for. The
// others show once unlocked, though a tuning switch reveals all event and boss skins. A type not
// named here stays hidden.
bool SkinController::CanShowSkin(const SkinPtr& skin) {
    if (!skin) return false;
    switch (skin->SkinType) {
        case SkinType::Basic:
        case SkinType::Tutorial: return true;
        case SkinType::DailyChallenge:
        case SkinType::PremiumEvent: return IsUnlocked(skin);
        case SkinType::Event:
        case SkinType::Boss: return app::SharedAppConfig::Tuning().SkinMenuEnableAllEventSkins || IsUnlocked(skin);
        default: return false;
    }
}

const SkinList& SkinController::AIUsableSkins() {
    // Being optional, the list can be empty and still count as built, unlike that of GetAllSkins.
    if (!_aiUsableSkins) {
        _aiUsableSkins =
            Those(GetAllSkins(), [](const SkinPtr& skin) { return !skin->IsBossSkin() && !skin->IsEventSkin(); });
    }
    return *_aiUsableSkins;
}

int SkinController::GetRandomSkinIDForAI() {
    const SkinPtr skin = Draw(AIUsableSkins());
    // With nothing to draw from, the snake gets the default skin's number, which is not checked
    // for art here.
    return skin ? skin->ID : defaultSkinID();
}

// Null when the player has no unlocked skin besides the equipped one.
SkinPtr SkinController::GetRandomUnlockedSkin() {
    return Draw(GetAllUnlockedSkinsExceptEquiped());
}

int SkinController::defaultSkinID() {
    return app::SharedAppConfig::Tuning().DefaultSkinID;
}

SkinPtr SkinController::DefaultOrFallbackSkin() {
    const SkinPtr skin = DefaultSkin();
    return skin ? skin : _fallbackSkin;
}

// Counts among the showable skins only, so an unlocked skin of a hidden type is left out.
int SkinController::GetSkinUnlockCount() const {
    return static_cast<int>(std::ranges::count_if(AllShowableSkins(), IsUnlocked));
}

bool SkinController::HasUnlockedAllBasicSkins() {
    return !First(GetAllSkins(), [](const SkinPtr& skin) { return skin->IsBasicOrTutorial() && skin->IsLocked(); });
}

bool SkinController::HasUnlockedAllBaseSkins() {
    const SkinList& skins = GetAllSkins();
    // Without the first test an empty catalogue would pass as complete, because the search for a
    // locked skin finds none.
    return !skins.empty() &&
           !First(skins, [](const SkinPtr& skin) { return !skin->IsEventSkin() && !IsUnlocked(skin); });
}

bool SkinController::HasUnlockedAllSkins() {
    return std::ranges::all_of(GetAllSkins(), IsUnlocked);
}

}  // namespace skins
