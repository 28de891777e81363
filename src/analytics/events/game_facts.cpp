/*
 * Answers questions about the current state of the game for the analytics events by asking the
 * manager that knows. Where a manager's pointer is tested and found null, the answer is a neutral
 * value such as 0, an empty string or "unranked", and that value is what the event reports. The
 * live-event answers build on each other: CurrentStepDetails ends with the text of
 * GetCurrentStepGoal, which takes its unit from GoalWord.
 */
#include "analytics/events/game_facts.h"

#include "analytics/events/analytics_event_data_extension.h"
#include "app/time/game_time.h"
#include "game/ai/profiles/ai_profile_feature.h"
#include "game/boosts/boost_type_controller.h"
#include "game/boss/boss_spawn_manager.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/content/cdn_url_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "player/settings/global_game_settings.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "ui/shell/background_manager.h"

namespace analytics {

using game::BossSpawnManager;
using leaderboards::EventLeaderboardManager;
using liveevents::LiveEventManager;
using player::LocalUser;

namespace {

// The unit written after the number that a skin asks for. The seasonal pellet goals share one
// word. A type without a case gives an empty word and so a bare number, which is why a new event
// goal needs a case here.
const char* GoalWord(skins::UnlockConditionType type) {
    using enum skins::UnlockConditionType;
    switch (type) {
        case EventKillsTotal: return "kills";
        case EventScoreTotal: return "score";
        case EventGamesPlayedTotal: return "eventgames";
        case EventHarvest2019RoamingPelletsTotal:
        case EventChristmasRoamingPelletsTotal:
        case EventLunarNewYear2020RoamingPelletsTotal:
        case EventSpace2020RoamingPelletsTotal: return "roamingpellet";
        default: return "";
    }
}

}  // namespace

// Normal is also the answer when there is no controller, so it does not prove that a match is
// running.
game::GameType GameFacts::GameType() {
    const game::CoreGameController* controller = game::CoreGameController::current;
    return controller ? controller->GameType() : game::GameType::Normal;
}

player::MetricValue GameFacts::Metric(player::MetricType type) {
    return player::GlobalGameMetricManager::ValueOf(type);
}

int GameFacts::EquippedSkinID() {
    return skins::SkinController::Current ? skins::SkinController::Current->EquippedSkinID : 0;
}

std::string GameFacts::Controls() {
    const player::GlobalGameSettings* settings = player::GlobalGameSettings::Instance;
    return settings ? player::MovementControlTypeExtensions::ToCompiledString(settings->MovementControlType()) : "";
}

double GameFacts::LastBackgroundSeconds() {
    return ui::BackgroundManager::Current ? ui::BackgroundManager::Current->LastBackgroundTimeElapsed : 0;
}

float GameFacts::BoostTimeLeft(game::BoostType type) {
    const game::BoostTypeController* boosts = game::BoostTypeHelper::GetPlayerBoostTypeController();
    return boosts ? boosts->GetBoostTimeLeft(type) : 0;
}

bool GameFacts::IsBoostEnabled(game::BoostType type) {
    const game::BoostTypeController* boosts = game::BoostTypeHelper::GetPlayerBoostTypeController();
    return boosts && boosts->GetBoostTypeEnabled(type);
}

std::string GameFacts::AISpawnChances() {
    const game::AIProfileController* profiles = game::AIProfileController::Current;
    return profiles ? profiles->ProfileSpawnRatesLoggingString() : "";
}

int GameFacts::BossSpawnCount() {
    return BossSpawnManager::Current ? BossSpawnManager::Current->BossSpawnCount : 0;
}

int GameFacts::KilledBossCount() {
    return BossSpawnManager::Current ? BossSpawnManager::Current->KilledBossCount : 0;
}

// Compares with the boss that the spawn manager holds now. Once BossSnake is null a boss's id is
// no longer recognised, and GetDeathReason would report a positive one as AI.
bool GameFacts::IsBossSnake(int snakeID) {
    const BossSpawnManager* bosses = BossSpawnManager::Current;
    return bosses && bosses->BossSnake && bosses->BossSnake->SnakeID == snakeID;
}

std::string GameFacts::TakeDownloadLog() {
    liveevents::CDNURLManager* content = liveevents::CDNURLManager::Instance;
    return content ? content->GetAndResetLoggingObject() : "";
}

int GameFacts::ActiveEventID() {
    const liveevents::SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    return event ? event->ID : 0;
}

std::string GameFacts::ActiveEventLoggingID() {
    const liveevents::SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    return event ? event->LoggingID : AnalyticsEventDataExtension::NotEventAttributeValue;
}

// The order of the tests decides the word. Unlocked skins are checked before activity, so an event
// that is over can still report "Leaderboard" or "All_Skins_Unlocked". An absent manager or
// inactive event comes next, then a tutorial not yet shown, and what remains is a numbered step.
std::string GameFacts::CurrentStep() {
    const LiveEventManager* events = LiveEventManager::Current;
    // The index must be 0 as well. With every skin unlocked but another index, the tests below
    // decide.
    if (events && events->AllEventSkinsUnlocked() && events->CurrentActiveSkinIndex() == 0) {
        const bool hasBoard =
            EventLeaderboardManager::current && EventLeaderboardManager::ShouldEnableEventLeaderboardUI();
        return hasBoard ? "Leaderboard" : "All_Skins_Unlocked";
    }
    if (!events || !events->IsEventActive()) return "Completed";
    if (!LocalUser::HasShownCurrentLiveEventTutorial()) return "Start";
    // The index counts from 0 and the report from 1, so index 2 gives "Step_3".
    return fmt::format("Step_{}", events->CurrentActiveSkinIndex() + 1);
}

// Joins the month of the event's start, its name and the goal with underscores. When the goal is
// empty, as for an inactive event, the text ends in an underscore.
std::string GameFacts::CurrentStepDetails() {
    const liveevents::SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    if (!event) return "";
    const core::DateTime start = app::GameTime::ConvertEpochSecondsToSystemDateTime(event->StartDate);
    return fmt::format("{}_{}_{}", app::GameTime::GetFormattedMonthForDate(start, "MMMyyyy"), event->Name,
                       LiveEventManager::Current->IsEventActive() ? GetCurrentStepGoal() : "");
}

// Number and unit are joined without a space: 50 with EventKillsTotal gives "50kills". It is empty
// without a skin and until the tutorial has been shown, which is when CurrentStep reports "Start"
// for an active event.
std::string GameFacts::GetCurrentStepGoal() {
    const skins::SkinPtr skin =
        LiveEventManager::Current ? LiveEventManager::Current->GetCurrentLiveEventSkin() : nullptr;
    if (!skin || !LocalUser::HasShownCurrentLiveEventTutorial()) return "";
    return fmt::format("{}{}", skin->UnlockConditionRequiredValue(), GoalWord(skin->UnlockType()));
}

std::string GameFacts::GetLiveEventPlayerPosition() {
    const LiveEventManager* events = LiveEventManager::Current;
    const EventLeaderboardManager* board = EventLeaderboardManager::current;
    // Evaluation stops at the first test that fails, so the null tests must stay in front of the
    // calls. A player without a score on the board is "unranked" even with all skins unlocked.
    const bool isRanked = events && board && events->AllEventSkinsUnlocked() && board->playerScoreObject;
    return isRanked ? board->playerScoreObject->rank : "unranked";
}

}  // namespace analytics
