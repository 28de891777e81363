#include "leaderboards/event/server_event_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/config/live_event_rows.h"
#include "app/config/shared_app_config.h"
#include "app/context/log.h"
#include "app/time/game_time.h"
#include "app/time/server_time_feature.h"
#include "core/json/json.h"
#include "engine/base/math.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"
#include "leaderboards/event_leaderboard_manager.h"

namespace leaderboards {
namespace {

constexpr const char* TierTag = "ServerEventFeature";

/// A JSON number or numeric text; a fraction goes to the nearest whole number, halves to the even one.
int TierInteger(const core::Json& value) {
    if (value.IsText()) {
        if (const auto whole = engine::ParseNumber<std::int64_t>(value.AsText())) {
            return static_cast<int>(std::clamp<std::int64_t>(*whole, INT32_MIN, INT32_MAX));
        }
        const auto number = engine::ParseNumber<double>(value.AsText());
        return number ? engine::SaturatingCast<int>(std::nearbyint(*number)) : 0;
    }
    return value.IsNumber() ? engine::SaturatingCast<int>(std::nearbyint(value.AsDouble())) : 0;
}

std::vector<RewardTier> ReadTiers(const std::string& text) {
    std::vector<RewardTier> tiers;
    const core::Json json = core::Json::Parse(text);
    if (!json.IsList()) return tiers;
    for (const core::Json& entry : json.AsList()) {
        RewardTier& tier = tiers.emplace_back();
        if (!entry.IsMap()) continue;
        tier.percentile = TierInteger(entry["percentile"]);
        tier.showBottom = TierInteger(entry["showBottom"]);
        if (entry["reward"].IsText()) tier.reward = entry["reward"].AsText();
    }
    return tiers;
}

}  // namespace

ServerEvent::ServerEvent(const app::ServerEventConfig& config)
    : EventKey(config.eventKey),
      Enabled(config.enable),
      Region(config.region),
      Recurrence(config.recurrence),
      ScoringMethod(config.scoringMethod),
      MaxMembers(config.maxMembers),
      StartTimeUnix(config.startTimeUnix),
      DurationSeconds(config.durationSeconds),
      EventId(engine::ParseNumber<int>(config.eventKey).value_or(0)) {
    const int liveEventId = engine::ParseNumber<int>(config.eventKey).value_or(-1);
    if (EventLeaderboardManager::LeaderboardType(liveEventId) != EventLeaderboardType::BracketsAPI) return;
    if (engine::Trim(config.bracketRewardTiers).empty()) return;
    RewardTiers = ReadTiers(config.bracketRewardTiers);
}

std::int64_t ServerEvent::EndTimeUnix() const {
    return engine::SaturatingAdd(StartTimeUnix, DurationSeconds);
}

bool ServerEvent::IsOngoing() const {
    if (!app::ServerTimeFeature::HasFetchedTimestamp()) return false;
    const std::int64_t now = app::ServerTimeFeature::CurrentTime();
    return StartTimeUnix <= now && now < EndTimeUnix();
}

std::string ServerEvent::ToString() const {
    return fmt::format("eventKey : {} enabled : {} region : {}\n", EventKey, Enabled ? "yes" : "no", Region);
}

void ServerEventManager::InitializeServerEvents() {
    const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    if (!config) return;
    _built = true;
    for (const auto& row : config->ServerEvent) {
        if (!row) continue;
        ServerEvent event(*row);
        const auto known = std::ranges::find(_events, row->eventKey, &std::pair<std::string, ServerEvent>::first);
        if (known != _events.end()) {
            known->second = std::move(event);
        } else {
            _events.emplace_back(row->eventKey, std::move(event));
        }
    }
}

void ServerEventManager::Clear() {
    _events.clear();
    _built = false;
}

const ServerEvent* ServerEventManager::OngoingServerEvent() {
    for (const auto& [key, event] : _events) {
        if (event.Enabled && event.IsOngoing()) return &event;
    }
    return nullptr;
}

const ServerEvent* ServerEventManager::ServerEventWitEventKey(const std::string& key) {
    const auto found = std::ranges::find(_events, key, &std::pair<std::string, ServerEvent>::first);
    return found != _events.end() && found->second.Enabled ? &found->second : nullptr;
}

std::string ServerEventManager::ServerEventDurationString() {
    const ServerEvent* event = OngoingServerEvent();
    if (!event) return {};
    using app::GameTime;
    const auto local = [](std::int64_t unix) {
        return GameTime::GetFormattedLocalTime(GameTime::ConvertEpochSecondsToSystemDateTime(unix));
    };
    return fmt::format("{} - {} {}", local(event->StartTimeUnix), local(event->EndTimeUnix()),
                       GameTime::LocalTimezoneStandardName());
}

/// P x M / 100, from the first tier's share P and the bracket's size M.
int ServerEventManager::RankPositionForRewardForKey(const std::string& key) {
    const auto found = std::ranges::find(_events, key, &std::pair<std::string, ServerEvent>::first);
    if (found == _events.end() || !found->second.RewardTiers || found->second.RewardTiers->empty()) return -1;
    const std::int64_t product =
        static_cast<std::int64_t>(found->second.RewardTiers->front().percentile) * found->second.MaxMembers;
    // In whole numbers: a float hundredth makes 40 % of 500 members 199.
    return static_cast<int>(std::clamp<std::int64_t>(product / 100, 0, std::numeric_limits<int>::max()));
}

int ServerEventManager::GetRankPositionForRewardForKey(const std::string& key) {
    const auto found = std::ranges::find(_events, key, &std::pair<std::string, ServerEvent>::first);
    if (found == _events.end()) {
        app::Log::Verbose(TierTag, fmt::format("Event {} doesn't exist.", key));
        return -1;
    }
    const int rank = RankPositionForRewardForKey(key);
    if (rank < 0) app::Log::Verbose(TierTag, fmt::format("Event {} reward tiers is invalid.", key));
    return rank;
}

}  // namespace leaderboards
