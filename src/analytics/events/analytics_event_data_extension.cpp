/*
 * Builds an event's attributes step by step: each append function writes its keys and returns the
 * same object for chaining, and ToEvent turns the result into an event. Most values are read from
 * the game's and the session's current state at the moment of the call, so an append must run
 * while that state still holds what should be reported. The rest come from the caller.
 */
#include "analytics/events/analytics_event_data_extension.h"

#include <cmath>

#include "analytics/events/flight_version_helper.h"
#include "analytics/events/game_end_parameters.h"
#include "analytics/events/game_facts.h"
#include "analytics/sessions/analytics_session.h"
#include "app/context/application_info.h"
#include "engine/base/strings.h"
#include "engine/describe/enum_names.h"
#include "game/boosts/boost_type.h"

namespace analytics {

using Data = AnalyticsEventDataExtension;
using game::BoostType;
using player::MetricType;

namespace {

// The event and its rerun share these keys and differ only in the metrics they read, so one set of
// attributes should take the totals of just one of them.
Data& AppendStepTotals(Data& data, MetricType games, MetricType kills, MetricType points, MetricType pellets) {
    return data.AppendCustom("total_step_games", GameFacts::Metric(games).CurrentStepTotal)
        .AppendCustom("total_step_kills", GameFacts::Metric(kills).CurrentStepTotal)
        .AppendCustom("total_step_points", GameFacts::Metric(points).CurrentStepTotal)
        .AppendCustom("total_step_roamingpellets", GameFacts::Metric(pellets).CurrentStepTotal);
}

}  // namespace

Data& Data::AppendCustom(std::string key, core::Json value) {
    _attributes.Set(std::move(key), std::move(value));
    return *this;
}

Data& Data::AppendFloat(std::string key, float value) {
    // Widening a float directly would expose its rounding: 0.1f would become 0.10000000149011612.
    // Printing the shortest text that still identifies the float and parsing that as a double
    // gives 0.1. NaN and infinity become 0.
    const std::string shortest = fmt::to_string(std::isfinite(value) ? value : 0.f);
    return AppendCustom(std::move(key), engine::ParseNumber<double>(shortest));
}

AnalyticsEvent Data::ToEvent(std::string_view name, std::string_view category) {
    // Moves the attributes out, so this must be the last call on the object.
    return {std::string(name), std::string(category), std::move(_attributes)};
}

Data& Data::AppendBasicAttributes() {
    return AppendCustom("user_games", GameFacts::Metric(MetricType::GamesAI).Total)
        .AppendCustom("user_sessions", AnalyticsSession::SessionCount())
        .AppendFlight();
}

Data& Data::AppendFlight() {
    return AppendCustom("flight", FlightVersionHelper::FlightVersionForLogging());
}

Data& Data::AppendUserGamesToday() {
    // The same metric as "user_games", but its Current count instead of the Total.
    return AppendCustom("user_games_today", GameFacts::Metric(MetricType::GamesAI).Current);
}

Data& Data::AppendUserDays() {
    return AppendCustom("user_days", AnalyticsSession::SessionNumberOfDays());
}

Data& Data::AppendDayOfPlaying() {
    return AppendCustom("day_of_playing", AnalyticsSession::SessionDeviceNumberOfDays());
}

Data& Data::AppendSessionMinutes(float minutes) {
    // Anything below one minute means the session's own duration: 0 or 0.5 is replaced, while 1 is
    // logged as given.
    return AppendFloat("time_session_min", minutes < 1 ? AnalyticsSession::SessionDurationInMinutes() : minutes);
}

Data& Data::AppendTimeAwayMinutes() {
    // Counts full minutes only, so 59 seconds give 0 and 119 give 1.
    return AppendCustom("time_away_min", engine::SaturatingCast(std::floor(GameFacts::LastBackgroundSeconds() / 60)));
}

Data& Data::AppendUdid() {
    return AppendCustom("udid", app::ApplicationInfo::Udid());
}

Data& Data::AppendBoosts(int bonusMass) {
    // The mass comes from the caller, but both times are what is left of the boosts right now.
    return AppendCustom("mass_amount", bonusMass)
        .AppendFloat("invincibility_time", GameFacts::BoostTimeLeft(BoostType::Invincibility))
        .AppendFloat("boost_time", GameFacts::BoostTimeLeft(BoostType::Speed));
}

Data& Data::AppendBoostMassEnabled() {
    return AppendCustom("boost_mass", GameFacts::IsBoostEnabled(BoostType::MoreMass));
}

Data& Data::AppendBoostSpeedEnabled() {
    return AppendCustom("boost_speed", GameFacts::IsBoostEnabled(BoostType::Speed));
}

Data& Data::AppendBoostInvincibilityEnabled() {
    return AppendCustom("boost_invincibility", GameFacts::IsBoostEnabled(BoostType::Invincibility));
}

Data& Data::AppendGameType() {
    // The enumerator's name is what gets logged, so renaming one changes the data.
    return AppendCustom("game_type", engine::EnumName(GameFacts::GameType()));
}

Data& Data::AppendScoreAndKills() {
    return AppendCustom("score", GameFacts::Metric(MetricType::Score).Current)
        .AppendCustom("snake_kills", GameFacts::Metric(MetricType::Kill).Current);
}

Data& Data::AppendAISpawnChance() {
    return AppendCustom("ai_spawn_chance", GameFacts::AISpawnChances());
}

Data& Data::AppendTimeSeconds(double seconds) {
    // A float holds whole numbers exactly up to 16,777,216, so whole seconds pass unchanged for
    // about 194 days.
    return AppendFloat("time_sec", static_cast<float>(engine::SaturatingCast(seconds)));
}

Data& Data::AppendDeath(const GameEndParameters& parameters) {
    return AppendCustom("spawn_death_pos", parameters.positionsString)
        .AppendCustom("cause_of_death", parameters.causeOfDeath);
}

Data& Data::AppendActiveLiveEvent() {
    return AppendCustom("live_event_id", GameFacts::ActiveEventID());
}

Data& Data::AppendThemedEventCurrentStep() {
    return AppendCustom("current_step", GameFacts::CurrentStep());
}

Data& Data::AppendThemedLiveEventCurrentStepDetails() {
    return AppendCustom("step_details", GameFacts::CurrentStepDetails());
}

Data& Data::AppendEventTotalSteps() {
    using enum MetricType;
    return AppendStepTotals(*this, EventGamesPlayed, EventKill, EventScore, EventRoamingPelletsCollected);
}

Data& Data::AppendRerunEventTotalSteps() {
    using enum MetricType;
    return AppendStepTotals(*this, RerunEventGamesPlayed, RerunEventKill, RerunEventScore,
                            RerunEventRoamingPelletsCollected);
}

Data& Data::AppendEventTotals() {
    using enum MetricType;
    // Reads the same four metrics as the event's step totals, but takes what they hold for the
    // event instead of the step.
    return AppendCustom("total_event_games", GameFacts::Metric(EventGamesPlayed).CurrentEventTotal)
        .AppendCustom("total_event_points", GameFacts::Metric(EventScore).CurrentEventTotal)
        .AppendCustom("total_event_kills", GameFacts::Metric(EventKill).CurrentEventTotal)
        .AppendCustom("total_event_roamingpellet", GameFacts::Metric(EventRoamingPelletsCollected).CurrentEventTotal);
}

Data& Data::AppendEventType(game::GameType gameType) {
    // The ordinary event is logged as "Normal", not by its enumerator's name as in "game_type";
    // other types keep their names.
    return AppendCustom("event_type", gameType == game::GameType::Event ? "Normal" : engine::EnumName(gameType));
}

}  // namespace analytics
