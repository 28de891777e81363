#include "skins/challenge/daily_skin_challenge_skin_controller.h"

#include <algorithm>
#include <limits>

#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "engine/base/random.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/challenge/daily_skin_challenge_manager.h"

namespace skins {

using player::LocalUser;

const std::vector<DailySkinChallengeSkinController::Row>& DailySkinChallengeSkinController::DailySkinList() {
    if (!_dailySkinList) RefreshSkinList();
    return *_dailySkinList;
}

void DailySkinChallengeSkinController::RefreshSkinList() {
    std::vector<Row> rows;
    if (const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig()) {
        for (const auto& row : config->SkinChallengeRotation) {
            if (row && row->Enabled) rows.push_back(*row);
        }
    }
    std::ranges::stable_sort(rows, {}, &Row::Order);
    _dailySkinList = std::move(rows);
}

int DailySkinChallengeSkinController::SkinID() {
    return DailySkinList().empty() ? app::SharedAppConfig::Tuning().DefaultSkinID : GetNextAvailableSkin();
}

int DailySkinChallengeSkinController::DaysSinceInstall(std::int64_t nowTicks, std::int64_t installTicks) {
    const std::int64_t days = (nowTicks - installTicks) / core::TimeSpan::TicksPerDay;
    return static_cast<int>(std::clamp<std::int64_t>(days, 0, std::numeric_limits<int>::max()));
}

int DailySkinChallengeSkinController::GetNextAvailableSkin() {
    const std::vector<Row>& rows = DailySkinList();
    if (rows.empty() || (IsAllSkinsUnlocked() && IsAllSkinsReady())) return -1;
    const std::int64_t now =
        app::GameTime::IsServerTimeAvailable() ? app::GameTime::ServerTimeNow().Ticks() : app::GameTime::Ticks();
    const int days = DaysSinceInstall(now, LocalUser::InstallDate());
    const int skinID = rows[static_cast<std::size_t>(days) % rows.size()].SkinID;
    return SkinHelper::IsSkinReady(skinID) ? skinID : -1;
}

bool DailySkinChallengeSkinController::IsAllSkinsUnlocked() {
    for (const Row& row : DailySkinList()) {
        if (!SkinHelper::IsSkinUnlocked(row.SkinID) && SkinHelper::IsSkinReady(row.SkinID)) {
            LocalUser::SetDailyChallengeCompleted(false);
            return false;
        }
    }
    return true;
}

bool DailySkinChallengeSkinController::IsAllSkinsReady() {
    return std::ranges::all_of(DailySkinList(), [](const Row& row) { return SkinHelper::IsSkinReady(row.SkinID); });
}

bool DailySkinChallengeSkinController::IsCurrentSkinUnlocked() {
    return SkinHelper::IsSkinUnlocked(SkinID());
}

const DailySkinChallengeSkinController::Row* DailySkinChallengeSkinController::GetCurrentChallengeSkin() {
    const int skinID = SkinID();
    const std::vector<Row>& rows = DailySkinList();
    const auto found = std::ranges::find(rows, skinID, &Row::SkinID);
    return found == rows.end() ? nullptr : &*found;
}

bool DailySkinChallengeSkinController::IsDailyChallengeSkin(int skinID) {
    return std::ranges::find(DailySkinList(), skinID, &Row::SkinID) != DailySkinList().end();
}

std::vector<SkinPtr> DailySkinChallengeSkinController::GetRandomUnlockedSkins() {
    std::vector<std::pair<int, int>> keyed;
    for (const Row& row : DailySkinList()) {
        if (!SkinHelper::IsSkinUnlocked(row.SkinID) || !SkinHelper::IsSkinReady(row.SkinID)) continue;
        keyed.emplace_back(engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                           row.SkinID);
    }
    std::ranges::sort(keyed);
    std::vector<SkinPtr> skins;
    for (const auto& [key, skinID] : keyed) {
        if (SkinPtr skin = SkinController::Current ? SkinController::Current->GetSkin(skinID) : nullptr) {
            skins.push_back(std::move(skin));
        }
    }
    return skins;
}

SkinAssetPtr DailySkinChallengeSkinController::GetSkinAsset(int skinID) const {
    const auto found = _remoteSkins.find(skinID);
    return found == _remoteSkins.end() ? nullptr : found->second;
}

bool DailySkinChallengerHelper::TryGetSkin(SkinPtr& skin) {
    skin = nullptr;
    DailySkinChallengeManager* challenge = DailySkinChallengeManager::Current;
    SkinController* catalogue = SkinController::Current;
    return challenge && catalogue && catalogue->TryGetSkin(challenge->SkinID(), skin);
}

}  // namespace skins
