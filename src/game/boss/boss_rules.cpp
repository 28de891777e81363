/*
 * Picks the boss's settings for one type of game from the configuration, the running event and the
 * player's toggle. A BossRules holds a reference to its configuration, not a copy, so that object
 * must outlive it. OfThisGame and ShouldRotateReaperIcon need a current match controller.
 */
#include "game/boss/boss_rules.h"

#include "app/config/shared_app_config.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "player/toggles/player_toggle_settings.h"
#include "skins/challenge/daily_skin_challenge_manager.h"

namespace game {
namespace {

using app::SharedAppConfig;

constexpr int NoSkin = -1;

/// One step for each full `factor` of length. Without a factor there is no increase.
float Increase(int length, float factor, float step, float most) {
    // Written this way round, the test also rejects NaN. With a factor of 100, a step of 2 and a
    // most of 5, a length of 250 gives 2 full steps, so 4, while 900 would give 18 and is held to
    // 5.
    if (!(factor > 0)) return 0;
    return std::min(step * std::floor(static_cast<float>(length) / factor), most);
}

}  // namespace

const app::BossConfig& BossRules::Config() {
    // Static, because the returned reference is kept by BossRules after this call.
    static const app::BossConfig defaults;
    const SharedAppConfig* config = SharedAppConfig::LocalConfig();
    return config ? config->BossConfig : defaults;
}

BossRules BossRules::OfThisGame() {
    return {Config(), CoreGameController::current->GameType()};
}

bool BossRules::ShouldRotateReaperIcon() {
    const liveevents::SnakeLiveEvent* event = CoreGameController::current->CurrentEventIngame();
    return event && event->UI.ShouldRotateBossSnakeIconIngame();
}

bool BossRules::HasBoss() const {
    switch (_gameType) {
        // A regular game follows the feature switch alone; the player's toggle counts only in the
        // default case.
        case GameType::Normal: return SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::BossSnakeInRegularGame);
        case GameType::Rerun: return true;
        case GameType::DailyChallenger: return false;
        default:
            return !player::IsHidden(player::PlayerToggleSettingsHelper::GetState(player::PlayerToggleId::BossSnake));
    }
}

int BossRules::GetBossSkinID() const {
    int skinID = _config.SkinID;
    if (IsRegularGame()) {
        skinID = _config.RegularSkinID;
    } else if (_gameType == GameType::Daily) {
        skinID = skins::DailySkinChallengeManager::Current->BossSkinID;
    } else if (_gameType == GameType::Event || _gameType == GameType::Leaderboard) {
        const liveevents::LiveEventManager& events = *liveevents::LiveEventManager::Current;
        const auto* event = _gameType == GameType::Event ? events.ActiveLiveEvent() : events.ActiveLeaderboardEvent();
        // Skin 0 is a valid choice; a negative one leaves the configured SkinID standing.
        if (event && event->BossSkinID >= 0) skinID = event->BossSkinID;
    }
    // Catches NoSkin from whichever source was used above.
    return skinID == NoSkin ? _config.RegularSkinID : skinID;
}

int BossRules::GetHealthIncrease(int length) const {
    const float factor = IsEventGame() ? _config.HealthIncreaseFactor : _config.ChallengeHealthIncreaseFactor;
    const int step = IsEventGame() ? _config.HealthIncrease : _config.ChallengeHealthIncrease;
    // The cap is applied as a float, before the conversion, since a plain cast of a float beyond
    // int's range is undefined.
    return engine::SaturatingCast(
        Increase(length, factor, static_cast<float>(step), static_cast<float>(_config.MaxHealthIncrease)));
}

float BossRules::GetTimeIncrease(int length) const {
    const float factor = IsEventGame() ? _config.TimeIncreaseFactor : _config.ChallengeTimeIncreaseFactor;
    const float step = IsEventGame() ? _config.TimeIncrease : _config.ChallengeTimeIncrease;
    return Increase(length, factor, step, _config.MaxTimeIncrease);
}

float BossRules::KillZoneChargeTime() const {
    // Tests for Event itself, not IsEventGame, so a Leaderboard game takes the challenge values
    // here and in KillZoneRadius.
    return _gameType == GameType::Event ? _config.KillZoneChargeTime : _config.ChallengeKillZoneChargeTime;
}

float BossRules::KillZoneRadius() const {
    if (_gameType == GameType::Event) return _config.KillZoneRadiusMultiplier * _config.KillZoneBaseRadius;
    return _config.ChallengeKillZoneRadiusMultiplier * _config.ChallengeKillZoneBaseRadius;
}

}  // namespace game
