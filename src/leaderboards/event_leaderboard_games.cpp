// The board's side of a game: which event's board its points go to, and booking them at its deaths.

#include <algorithm>

#include "app/config/shared_app_config.h"
#include "app/time/server_time_feature.h"
#include "engine/base/strings.h"
#include "game/match/core_game_controller.h"
#include "game/match/match_events.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/catalogue/skin_helper.h"

namespace leaderboards {

using app::SharedAppConfig;
using liveevents::LiveEventManager;
using liveevents::SnakeLiveEvent;

// The score passed in isn't used: a board game's points were booked death by death in
// BookPointsOfDeath, so here they only need sending.
void EventLeaderboardManager::SubmitScore(int) {
    const auto& manager = current;
    const auto& match = game::CoreGameController::current;
    const auto& events = LiveEventManager::Current;
    if (!manager || !match || !manager->_EventLeaderboard) return;
    const game::GameType type = match->GameType();
    if (type == game::GameType::Event && events && events->AllEventSkinsUnlocked()) {
        return manager->_EventLeaderboard->SubmitScore(0);
    }
    if (type == game::GameType::Leaderboard) manager->_client->FlushBracketPoints();
}

// The score is the game's running total, not this death's share. Without a bonus, deaths at 300
// and, after a revive, at 450 book 300 and then 150.
void EventLeaderboardManager::BookPointsOfDeath(int score) {
    const auto& manager = current;
    const auto& match = game::CoreGameController::current;
    if (!manager || !match || !manager->_EventLeaderboard) return;
    if (score <= 0 || match->GameType() != game::GameType::Leaderboard) return;
    if (LiveEventManager::MultipleEventsEnabled()) {
        // The bonus of the game's own event, which may have ended since it began.
        const auto& events = LiveEventManager::Current;
        // If the key is empty or names no known event, the bonus falls back to that of the board
        // running now.
        const auto id = engine::ParseNumber<int>(manager->_gameEventKey);
        const SnakeLiveEvent* event = events && id ? events->GetLiveEventWithID(*id) : nullptr;
        score = SkinUnlockBonus(score, event ? event : CurrentLiveEventWithLeaderboard());
    }
    // Compared after the bonus, since _gamePointsBooked holds multiplied points too. With a factor
    // of 1.5, totals of 300 and 400 become 450 and 600, so the second death books 150.
    const int points = score - manager->_gamePointsBooked;
    if (points <= 0) return;
    manager->_gamePointsBooked = score;
    manager->_client->BookBracketPoints(manager->_gameEventKey, points, manager->_gameStart);
}

/// A revive goes on with the same game, and its points with it.
void EventLeaderboardManager::OnGameWillStart(const game::OnGameWillStartEvent& start) {
    const auto& match = game::CoreGameController::current;
    // Keeping the key, start and booked points lets the next death subtract what earlier lives
    // booked.
    if (match && match->RestartType == game::RestartType::fromLastLength) return;
    const ServerEventPtr event = _client->ActiveServerEvent();
    _gameEventKey = start.GameType == game::GameType::Leaderboard && event ? event->EventKey : std::string();
    // 0 marks a start whose server time isn't known.
    _gameStart = app::ServerTimeFeature::HasFetchedTimestamp() ? app::ServerTimeFeature::CurrentTime() : 0;
    _gamePointsBooked = 0;
}

bool EventLeaderboardManager::TryBookPointsOfEndedGame(const std::string& eventKey, int points) {
    const auto& manager = current;
    if (!manager || !manager->_EventLeaderboard) return false;
    manager->_client->BookBracketPoints(eventKey, points, 0);
    return true;
}

int EventLeaderboardManager::LeaderboardScoreFromSkinUnlockBonusMultiplier(int score) {
    return SkinUnlockBonus(score, CurrentLiveEventWithLeaderboard());
}

// The setting is a comma-separated list of factors, picked by how many of the event's skins are
// unlocked. With "1.25,1.5,2" and two unlocked, 100 becomes 150.
int EventLeaderboardManager::SkinUnlockBonus(int score, const SnakeLiveEvent* event) {
    if (!event) return score;
    const std::vector<std::string_view> items =
        engine::Split(SharedAppConfig::Tuning().LeaderboardBonusScoreFromThemedEvent, ',');
    const auto unlocked = static_cast<std::size_t>(
        std::ranges::count_if(event->SkinIDs, [](int skinID) { return skins::SkinHelper::IsSkinUnlocked(skinID); }));
    // Also guards the index below: no skin unlocked, or more skins than factors, leaves the score
    // as it is.
    if (unlocked < 1 || unlocked > items.size()) return score;
    const auto factor = engine::ParseNumber<float>(items[unlocked - 1]);
    if (!factor) return score;
    return engine::SaturatingCast<int>(static_cast<float>(score) * *factor);
}

}  // namespace leaderboards
