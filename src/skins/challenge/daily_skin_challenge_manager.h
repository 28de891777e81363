#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/komponent_singleton.h"
#include "engine/base/color.h"
#include "skins/catalogue/skin.h"
#include "skins/challenge/daily_skin_challenge_skin_controller.h"

namespace app {
struct ConfigUpdatedEvent;
struct OnServerTimeRequestCompleteEvent;
}  // namespace app
namespace game {
enum class DeviceOrientation;
class InGameText;
struct OnGameEndEvent;
struct OnGameSessionEndEvent;
struct OnGameStartEvent;
struct OnGameStateChangedEvent;
}  // namespace game
namespace ui {
class DailySkinChallengeCenterBanner;
class DailySkinChallengeInGameImage;
}  // namespace ui

namespace skins {

struct OnFinishLoadingSkinEvent;
struct OnSkinReadyEvent;

/// A picture behind the challenge's banner, by the biome of today's skin.
struct DailyChallengeCenterBannerBackground {
    int ID = 0;
    /// The name of a sprite.
    std::string CenterBannerBackgroundImagePath;

    DESCRIBE(DailyChallengeCenterBannerBackground, (), ID, CenterBannerBackgroundImagePath)
};

/// What the banner's progress box shows.
struct DailyChallengeSetupProgressUIValues {
    std::string _CurrentUnlockCondition;
    int _TotalScoreForCurrentSkin = 0;
    int _ScoreToUnlock = 0;
};

struct DailySkinChallengeConstants {
    static constexpr std::string_view SkinChallengeInvincibilityKey = "SkinChallengeInvincibility";
    static constexpr std::string_view SkinChallengeMoreMassKey = "SkinChallengeMoreMass";
    static constexpr std::string_view SkinChallengeSpeedKey = "SkinChallengeSpeed";

    /// The goal when the configured goal and its increments come to nothing.
    static constexpr int FallbackScoreGoal = 3000;
};

/// Which of the banner's backgrounds shows the homeland of today's skin.
struct BiomeBannerBackground {
    SkinBiomeType biome;
    int backgroundID;
};

struct DailyChallengeBannerBackgrounds {
    /// For a skin of no biome, or of one without a background of its own.
    static constexpr int DefaultID = 2;
    static constexpr std::array<BiomeBannerBackground, 5> ByBiome{{
        {SkinBiomeType::Cosmos, 10},
        {SkinBiomeType::Terra, 6},
        {SkinBiomeType::Mythos, 1},
        {SkinBiomeType::Anima, 8},
        {SkinBiomeType::Cursed, 4},
    }};
};

/// The daily skin challenge: one skin of a rotation a day, won by the score of Daily matches added up across matches
/// and days until it reaches a goal that every win raises. Each Daily session is banked once, when it ends; a win
/// unlocks, equips and marks the skin and starts the sum afresh.
class DailySkinChallengeManager : public core::KomponentSingleton<DailySkinChallengeManager> {
public:
    /// The stored score has been taken in; the banner reads the progress again.
    static inline engine::Event<const DailyChallengeSetupProgressUIValues&> OnCachedScoreFinalized;
    /// Today's skin, or whether it is won, may have changed; whatever shows the challenge builds itself again.
    static inline engine::Event<> OnDailyChallengeChanged;

    /// A challenge match is under way. The match controller clears it in the menu states.
    bool taskEnabled = false;
    /// The skin that the boss wears in Daily matches; today's skin once a challenge has started.
    int BossSkinID = 49;

    // Today's challenge.
    /// -1 when today's skin has no art, or when every rotation skin is won.
    int SkinID() const { return _SkinController.SkinID(); }
    int scoreToUnlock() const;
    int GetIncrement() const;
    int TotalScoreForCurrentSkin() const { return _TotalScoreForCurrentSkin; }
    /// The stored score plus the running challenge match's.
    int PlayerCurrentScore() const { return _PlayerCurrentScore; }
    bool IsCurrentDCSkinUnlocked() const;
    bool IsAllSkinsUnlocked() const { return _SkinController.IsAllSkinsUnlocked(); }
    /// The last second of the player's day, in the shifted seconds that the banner's countdown counts in.
    std::int64_t DailyChallengeEndTime() const;
    /// When today's skin gives way to another, in the same seconds.
    std::int64_t CurrentSkinEndTime() const;
    static core::DateTime GetMidnightTimeNow();
    static core::DateTime GetServerTimeNow();
    bool IsChallengeDoneToday() const;
    bool IsDailyChallengeSkin(int skinID) const { return _SkinController.IsDailyChallengeSkin(skinID); }
    /// Whether the challenge is on offer at all.
    bool ShouldShowChallengePanel() const;
    bool IsPastDelayBeforeShowing() const;
    /// The same at a moment of the zone's clock, in ticks.
    static bool IsPastDelayBeforeShowingAt(std::int64_t localTicks);
    bool GetTaskEnabled() const { return taskEnabled; }
    void SetTaskEnabled(bool enabled) { taskEnabled = enabled; }
    bool CheckTaskProgress(int score) const;
    std::string GetCurrentTaskString() const;
    std::string GetCurrentUnlockCondition() const;
    DailyChallengeSetupProgressUIValues GetCurrentProgressValues() const;
    std::string LocalizedCurrentSkinName() const;
    SkinAssetPtr GetDailyChallengeSkinAsset(int skinID) const { return _SkinController.GetSkinAsset(skinID); }
    std::vector<SkinPtr> GetRandomUnlockedSkin() const { return _SkinController.GetRandomUnlockedSkins(); }
    DailySkinChallengeSkinController& SkinRotation() const { return _SkinController; }

    // The banner's looks.
    const DailyChallengeCenterBannerBackground* FindCenterBannerBackground() const;
    static int GetBGBannerIDForSkinBiome(const SkinPtr& skin);
    Color GetCenterBannerOverlayColor() const;
    bool IsBannerSwapped() const;
    void SetCenterBanner(ui::DailySkinChallengeCenterBanner* banner);
    /// The match display lends its line and its picture of today's skin as it opens.
    void SetTaskText(game::InGameText* line);
    void SetInGameSkinImage(ui::DailySkinChallengeInGameImage* image);

    // Commands.
    void StartDailySkinChallenge();
    void ShowDailySkinRewardVideo() { StartDailySkinChallenge(); }
    void TryToShowDailyChallenge();
    void ShowTaskUI(bool show);
    void StartAnimatingInGameTaskText();
    void UpdateTaskText();
    void DisableInGameTaskText();
    /// The lines follow the top list to its side of the screen.
    void OnTopListOrientationChanged(game::DeviceOrientation orientation);
    void CompleteTask();
    /// Brings the stored score into the cache and the banner.
    void SetupProgressUI();
    void UpdateLastDailyChallengeAttemptTime();
    /// For the game reset, which saves.
    void ResetDailyChallenge();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override { _IsAppOnBackground = isPaused; }

    void OnConfigUpdated(const app::ConfigUpdatedEvent&) { _SkinController.RefreshSkinList(); }
    void OnSkinsLoaded(const OnFinishLoadingSkinEvent&);
    void OnSkinReady(const OnSkinReadyEvent&);
    void OnGameStart(const game::OnGameStartEvent& event);
    void OnGameEnd(const game::OnGameEndEvent& event);
    void OnGameStateChanged(const game::OnGameStateChangedEvent& event);
    void OnSessionEnd(const game::OnGameSessionEndEvent&);
    void OnServerTimeFetched(const app::OnServerTimeRequestCompleteEvent&) { UpdateLastDailyChallengeAttemptTime(); }
    void OnPlayerScoreUpdateHandler(int);
    /// Adds the score of the Daily session that just ended to the stored score, once.
    void TryToSaveScore();
    void Listen(bool isListening);

    Ref<game::InGameText> TaskText;
    Ref<game::InGameText> TaskCompleteText;
    Ref<engine::SceneObject> TaskTextObject;
    Ref<ui::DailySkinChallengeInGameImage> InGameSkinImage;
    /// The banner puts itself here as it wakes.
    Ref<ui::DailySkinChallengeCenterBanner> _CenterBanner;
    std::vector<DailyChallengeCenterBannerBackground> centerBannerBackgrounds;

    /// Asking it may refresh its copy of the rotation.
    mutable DailySkinChallengeSkinController _SkinController;
    bool _IsAppOnBackground = false;
    bool taskCompleted = false;
    int _TotalScoreForCurrentSkin = 0;
    int _PlayerCurrentScore = 0;
    /// The score of the Daily session under way, still to bank; -1 when there is none.
    int _sessionScore = -1;
    bool skinsDoneLoading = false;

    DESCRIBE(DailySkinChallengeManager, (KomponentSingleton), BossSkinID, centerBannerBackgrounds)
};

/// Hands its line of the match display, and the picture of today's skin, to the daily challenge, which lives in another
/// part of the scene.
class DailySkinChallengeTaskLine : public engine::Component {
    void OnEnable() override;

    Ref<game::InGameText> line;
    Ref<ui::DailySkinChallengeInGameImage> skinImage;

    DESCRIBE(DailySkinChallengeTaskLine, (engine::Component), line, skinImage)
};

}  // namespace skins
