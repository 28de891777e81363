#pragma once

#include <string>
#include <string_view>

#include "analytics/analytics_event.h"

namespace game {
enum class GameType;
}

namespace analytics {

struct GameEndParameters;

/// An event's attributes in the making. An appender sets its keys, reading the game as it is now, and chains. A key
/// that is set again keeps its place.
class AnalyticsEventDataExtension {
public:
    using Data = AnalyticsEventDataExtension;

    static constexpr char NotEventAttributeValue[] = "none";

    Data& AppendCustom(std::string key, core::Json value);
    /// As the number that was meant: 0.1f is 0.1, and not 0.100000001. What is not finite becomes 0.
    Data& AppendFloat(std::string key, float value);
    /// Ends the chain and takes the attributes away.
    AnalyticsEvent ToEvent(std::string_view name, std::string_view category);

    // The player and the session
    /// The player's games and sessions, and the flight.
    Data& AppendBasicAttributes();
    Data& AppendFlight();
    Data& AppendUserGamesToday();
    Data& AppendUserDays();
    Data& AppendDayOfPlaying();
    /// Below one minute, the length of the current session instead.
    Data& AppendSessionMinutes(float minutes);
    Data& AppendTimeAwayMinutes();
    Data& AppendUdid();

    // The match
    Data& AppendGameID() { return AppendCustom("game_id", 0); }
    Data& AppendIsRevive(bool isRevive) { return AppendCustom("is_revive", isRevive ? "yes" : "no"); }
    /// The bonus mass and the time left of the two timed boosts.
    Data& AppendBoosts(int bonusMass);
    Data& AppendBoostMassEnabled();
    Data& AppendBoostSpeedEnabled();
    Data& AppendBoostInvincibilityEnabled();
    Data& AppendGameType();
    Data& AppendScoreAndKills();
    Data& AppendAISpawnChance();
    /// In whole seconds.
    Data& AppendTimeSeconds(double seconds);
    /// Where the life began and ended, and why.
    Data& AppendDeath(const GameEndParameters& parameters);

    // Live events
    Data& AppendActiveLiveEvent();
    Data& AppendThemedEventCurrentStep();
    Data& AppendThemedLiveEventCurrentStepDetails();
    Data& AppendEventTotalSteps();
    Data& AppendRerunEventTotalSteps();
    Data& AppendEventTotals();
    /// An ordinary event game is written "Normal".
    Data& AppendEventType(game::GameType gameType);

    // The interface
    Data& AppendType(core::Json type) { return AppendCustom("type", std::move(type)); }
    Data& AppendDetails(std::string_view details) { return AppendTextOr("details", details, "none"); }
    Data& AppendCode(std::string_view code) { return AppendTextOr("code", code, "none"); }
    Data& AppendSource(std::string_view source) { return AppendTextOr("source", source, "unknown"); }
    Data& AppendCommunityChoice(bool isOpened) { return AppendCustom("choice", isOpened ? "opened" : "closed"); }
    Data& AppendNetwork(std::string_view network) { return AppendCustom("network", network); }
    Data& AppendTimeSpent(float time) { return AppendFloat("time_spent", time); }
    Data& AppendVideoID(std::string_view videoID) { return AppendCustom("video_id", videoID); }
    Data& AppendConversionValue(int value) { return AppendCustom("cv", value); }

private:
    Data& AppendTextOr(std::string key, std::string_view text, std::string_view fallback) {
        return AppendCustom(std::move(key), text.empty() ? fallback : text);
    }

    core::JsonMap _attributes;
};

}  // namespace analytics
