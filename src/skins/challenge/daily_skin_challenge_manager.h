#pragma once

#include <cstdint>

#include "core/runtime/komponent_singleton.h"
#include "skins/catalogue/skin.h"

namespace skins {

/// The daily skin challenge. The game has no rotation of challenges yet, so none is ever on offer.
class DailySkinChallengeManager : public core::KomponentSingleton<DailySkinChallengeManager> {
public:
    /// A challenge match is running.
    bool taskEnabled = false;

    bool ShouldShowChallengePanel() const { return false; }
    bool IsChallengeDoneToday() const { return false; }
    bool IsDailyChallengeSkin(int /*skinID*/) const { return false; }
    SkinAssetPtr GetDailyChallengeSkinAsset(int /*skinID*/) const { return nullptr; }
    /// The default skin while there is no rotation.
    int SkinID() const;
    int BossSkinID() const;
    bool IsCurrentDCSkinUnlocked() const;
    /// The last second of today, in Unix seconds.
    std::int64_t DailyChallengeEndTime() const;

    void ShowDailySkinRewardVideo() { StartDailySkinChallenge(); }
    void StartDailySkinChallenge() { engine::LogWarning("There is no daily challenge to start"); }
    void ResetDailyChallenge() { taskEnabled = false; }
    void DisableInGameTaskText() {}

private:
    DESCRIBE(DailySkinChallengeManager, (KomponentSingleton))
};

class DailySkinChallengerHelper {
public:
    /// Today's skin; false when there is none.
    static bool TryGetSkin(SkinPtr& skin);
};

class DailySkinChallengeCenterBanner {
public:
    /// The player has confirmed a finished challenge.
    static inline engine::Event<> OnDCCompleted;
};

}  // namespace skins
