/*
 * Works out the skins, the tabs and the opening cell of the skin menu afresh at each call and
 * keeps no state of its own. One filtered list feeds both the sorted cells and the tabs' counts,
 * so a tab's total matches the cells behind it. The focus skin is picked apart from that filter,
 * from the newly unlocked ids, so it may be a skin that the current tab does not list.
 */
#include "skins/menu/skin_menu_content.h"

#include <algorithm>

#include "app/config/shared_app_config.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "player/toggles/player_toggle_settings.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/challenge/daily_skin_challenge_manager.h"

namespace skins {
namespace {

using liveevents::LiveEventManager;

bool IsOwned(const SkinPtr& skin) {
    return SkinHelper::IsSkinUnlocked(skin);
}

// Copies of the rows in UI order. With none configured, one row for all skins stands in, so that
// the menu still has a tab.
std::vector<app::SkinCategoryConfig> ConfiguredCategories() {
    std::vector<app::SkinCategoryConfig> categories;
    for (const auto& row : app::SharedAppConfig::LocalConfig()->SkinCategories) categories.push_back(*row);
    if (categories.empty()) categories.push_back({SkinMenuContent::CATEGORY_ALL, "ALL", "AllText"});
    std::ranges::stable_sort(categories, {}, &app::SkinCategoryConfig::OrderInUI);
    return categories;
}

bool WasLastMatchAChallenge() {
    const auto& match = game::CoreGameController::current;
    return match && match->GameType() == game::GameType::Daily && DailySkinChallengeManager::Current;
}

}  // namespace

SkinList SkinMenuContent::GetAllShowableSkins(int categoryID) {
    SkinList skins = SkinController::AllShowableSkins();
    // Only premium event skins still to win are added; an owned one is listed only if the
    // catalogue's own list has it.
    if (LiveEventManager::Current) {
        std::ranges::copy_if(LiveEventManager::Current->PremiumLiveEventSkins(), std::back_inserter(skins),
                             [](const SkinPtr& skin) { return skin->IsPremiumEventSkin() && !IsOwned(skin); });
    }
    const bool areQuestsHidden =
        player::IsHidden(player::PlayerToggleSettingsHelper::GetState(player::PlayerToggleId::SkinQuestSystem));
    // One reason is enough to drop a skin. A limited quest skin that is no longer locked stays,
    // even while quests are hidden.
    std::erase_if(skins, [&](const SkinPtr& skin) {
        return (categoryID != CATEGORY_ALL && skin->CategoryID != categoryID) || !skin->HasAsset() ||
               (areQuestsHidden && skin->IsLocked() && skin->IsALimitedSkinQuest());
    });
    return skins;
}

SkinList SkinMenuContent::GetSortedSkins(int categoryID) {
    SkinList skins = GetAllShowableSkins(categoryID);
    std::ranges::stable_sort(skins, {}, &Skin::OrderInUI);
    // Both steps are stable, so each half keeps its UI order: 1 locked, 2 owned, 3 owned becomes
    // 2, 3, 1.
    std::ranges::stable_partition(skins, IsOwned);
    return skins;
}

std::vector<SkinMenuContent::Category> SkinMenuContent::GetCategories() {
    std::vector<Category> categories;
    for (const app::SkinCategoryConfig& config : ConfiguredCategories()) {
        const SkinList skins = GetAllShowableSkins(config.CategoryID);
        if (skins.empty()) continue;
        categories.push_back(
            {config, static_cast<int>(std::ranges::count_if(skins, IsOwned)), static_cast<int>(skins.size())});
    }
    return categories;
}

// The first rule that finds a skin wins: a boss skin, today's challenge skin after a daily match,
// the event's ladder, then the last new one.
SkinPtr SkinMenuContent::GetFocusSkin() {
    SkinList fresh;
    for (const int id : player::LocalUser::NewlyUnlockedSkins()) {
        if (SkinPtr skin = SkinController::Current->GetSkin(id)) fresh.push_back(std::move(skin));
    }
    if (const auto boss = std::ranges::find_if(fresh, &Skin::IsBossSkin); boss != fresh.end()) return *boss;
    if (WasLastMatchAChallenge()) {
        for (const SkinPtr& skin : fresh) {
            if (DailySkinChallengeManager::Current->IsDailyChallengeSkin(skin->ID)) return skin;
        }
    }
    if (LiveEventManager::Current && LiveEventManager::Current->IsEventActive()) {
        const SkinList ladder = LiveEventManager::Current->ActiveLiveEventSkins();
        // Searched from the ladder's end: with a ladder of 5, 6, 7 and 5 and 6 new, this gives 6.
        const auto highest = std::find_first_of(ladder.rbegin(), ladder.rend(), fresh.begin(), fresh.end());
        if (highest != ladder.rend()) return *highest;
    }
    return fresh.empty() ? nullptr : fresh.back();
}

}  // namespace skins
