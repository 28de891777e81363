/*
 * Picks the skin of the day from the configured rotation and answers questions about the rotation
 * as a whole. RefreshSkinList filters and sorts the configured rows into a cached list, which the
 * other queries build on first use. The day's row is the number of whole days since install,
 * wrapped around the length of that list, so players who installed at different times can see
 * different skins. Whether a skin is won or has its art is asked of SkinHelper each time and is
 * not cached.
 */
#include "skins/challenge/daily_skin_challenge_skin_controller.h"

#include <algorithm>
#include <limits>

#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/saturating.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/challenge/daily_skin_challenge_manager.h"

namespace skins {

using player::LocalUser;

// The reference, and any row pointer taken from it, is good only until the next RefreshSkinList,
// which replaces the list.
const std::vector<DailySkinChallengeSkinController::Row>& DailySkinChallengeSkinController::DailySkinList() {
    if (!_dailySkinList) RefreshSkinList();
    return *_dailySkinList;
}

// Without a config the result is an empty list, which still counts as built, so it stays empty
// until the next refresh.
void DailySkinChallengeSkinController::RefreshSkinList() {
    std::vector<Row> rows;
    if (const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig()) {
        for (const auto& row : config->SkinChallengeRotation) {
            if (row && row->Enabled) rows.push_back(*row);
        }
    }
    // Rows with the same Order keep their order from the config, so the rotation is the same after
    // each refresh.
    std::ranges::stable_sort(rows, {}, &Row::Order);
    _dailySkinList = std::move(rows);
}

int DailySkinChallengeSkinController::SkinID() {
    return DailySkinList().empty() ? app::SharedAppConfig::Tuning().DefaultSkinID : GetNextAvailableSkin();
}

// Counts full 24-hour periods, not calendar days: 30 hours after install gives 1. A clock set
// before the install gives 0, and the clamp comes before the cast so that a huge span cannot wrap
// to a negative index.
int DailySkinChallengeSkinController::DaysSinceInstall(std::int64_t nowTicks, std::int64_t installTicks) {
    const std::int64_t days = (nowTicks - installTicks) / core::TimeSpan::TicksPerDay;
    return static_cast<int>(std::clamp<std::int64_t>(days, 0, std::numeric_limits<int>::max()));
}

namespace {

// Shared by the choice of skin and its countdown, so both follow the same clock.
std::int64_t RotationNowTicks() {
    return app::GameTime::IsServerTimeAvailable() ? app::GameTime::ServerTimeNow().Ticks() : app::GameTime::Ticks();
}

}  // namespace

int DailySkinChallengeSkinController::GetNextAvailableSkin() {
    const std::vector<Row>& rows = DailySkinList();
    if (rows.empty() || (IsAllSkinsUnlocked() && IsAllSkinsReady())) return -1;
    const int days = DaysSinceInstall(RotationNowTicks(), LocalUser::InstallDate());
    // On day 12 a rotation of 5 rows gives row 2. A skin that is already won still takes its day;
    // the rotation does not skip ahead.
    const int skinID = rows[static_cast<std::size_t>(days) % rows.size()].SkinID;
    return SkinHelper::IsSkinReady(skinID) ? skinID : -1;
}

// Looks ahead, for at most one full round, to the first day with a different skin. With rows A, A,
// B on day 3, day 4 is still A and day 5 is B, so the offer ends 5 days after install. An empty
// list, or one that repeats a single skin, gives the largest value.
std::int64_t DailySkinChallengeSkinController::OfferSecondsLeft() {
    const std::vector<Row>& rows = DailySkinList();
    const std::int64_t install = LocalUser::InstallDate();
    const std::int64_t now = RotationNowTicks();
    const auto days = static_cast<std::size_t>(DaysSinceInstall(now, install));
    for (std::size_t later = days + 1; !rows.empty() && later <= days + rows.size(); ++later) {
        if (rows[later % rows.size()].SkinID == rows[days % rows.size()].SkinID) continue;
        // Worked out as a double and then saturated, because a very large day count times the
        // ticks in a day does not fit in 64 bits.
        const double offset = static_cast<double>(later) * static_cast<double>(core::TimeSpan::TicksPerDay);
        const std::int64_t end = engine::SaturatingAdd(install, engine::SaturatingCast<std::int64_t>(offset));
        return engine::SaturatingSubtract(end, now) / core::TimeSpan::TicksPerSecond;
    }
    return std::numeric_limits<std::int64_t>::max();
}

// Skins without art are passed over, so true means that nothing winnable is left, not that every
// row is won; an empty list is true as well. Finding a winnable skin also clears the completed
// flag, which opens the challenge again when the rotation gains one.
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

// Null when SkinID is -1, or when it is the default skin used for an empty list. If a skin has
// several rows, the first one is returned.
const DailySkinChallengeSkinController::Row* DailySkinChallengeSkinController::GetCurrentChallengeSkin() {
    const int skinID = SkinID();
    const std::vector<Row>& rows = DailySkinList();
    const auto found = std::ranges::find(rows, skinID, &Row::SkinID);
    return found == rows.end() ? nullptr : &*found;
}

bool DailySkinChallengeSkinController::IsDailyChallengeSkin(int skinID) {
    return std::ranges::find(DailySkinList(), skinID, &Row::SkinID) != DailySkinList().end();
}

// Shuffles by giving each won skin a random key and sorting by it: keys 40, -7 and 12 for skins 3,
// 5 and 9 give the order 5, 9, 3. Skins that the catalogue cannot supply are left out, so the
// result may be shorter than the list of keys.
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

// Only looks the asset up and starts no loading; null means that it is not held here.
SkinAssetPtr DailySkinChallengeSkinController::GetSkinAsset(int skinID) const {
    const auto found = _remoteSkins.find(skinID);
    return found == _remoteSkins.end() ? nullptr : found->second;
}

bool DailySkinChallengerHelper::TryGetSkin(SkinPtr& skin) {
    // Cleared first, so the caller does not keep an old skin when the manager or the catalogue is
    // missing.
    skin = nullptr;
    DailySkinChallengeManager* challenge = DailySkinChallengeManager::Current;
    SkinController* catalogue = SkinController::Current;
    return challenge && catalogue && catalogue->TryGetSkin(challenge->SkinID(), skin);
}

}  // namespace skins
