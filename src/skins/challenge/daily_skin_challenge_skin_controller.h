#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/config/skin_rows.h"
#include "skins/catalogue/skin.h"

namespace skins {

/// Which skin the daily challenge offers today: the rotation's rows take turns, one a day counted from the player's
/// install, and a skin without art is never offered. The daily challenge's manager owns one.
class DailySkinChallengeSkinController {
public:
    using Row = app::SkinChallengeRotationConfig;

    /// The enabled rows by their order, copied, so that a later configuration cannot pull them away.
    const std::vector<Row>& DailySkinList();
    void RefreshSkinList();
    void OnRemoteSkinsLoadComplete() { RefreshSkinList(); }

    /// The default skin while the rotation is empty; else today's, or -1.
    int SkinID();
    /// -1 when every rotation skin is won and has art, or when today's skin has none.
    int GetNextAvailableSkin();
    void AttemptToLoadRemoteSkins() { GetNextAvailableSkin(); }
    /// Whole seconds until today's skin stops being offered: until the first later day whose row offers another skin,
    /// or the largest number when every row offers this one.
    std::int64_t OfferSecondsLeft();

    /// Skins without art never count as missing. A ready skin still to win clears the profile's acknowledgement.
    bool IsAllSkinsUnlocked();
    bool IsAllSkinsReady();
    bool IsCurrentSkinUnlocked();
    /// Today's row, or null.
    const Row* GetCurrentChallengeSkin();
    bool IsDailyChallengeSkin(int skinID);
    /// The won skins that have art, in a new random order at each call.
    std::vector<SkinPtr> GetRandomUnlockedSkins();
    /// Challenge art lives in a skin pack, so this holds nothing of its own.
    SkinAssetPtr GetSkinAsset(int skinID) const;

    /// Whole days from `install` to `now` (both in ticks), never below 0.
    static int DaysSinceInstall(std::int64_t nowTicks, std::int64_t installTicks);

private:
    std::optional<std::vector<Row>> _dailySkinList;
    std::map<int, SkinAssetPtr> _remoteSkins;
};

/// Today's challenge skin, for the match that dresses the boss in it.
class DailySkinChallengerHelper {
public:
    /// False, and a null skin, without the challenge or the catalogue.
    static bool TryGetSkin(SkinPtr& skin);
};

}  // namespace skins
