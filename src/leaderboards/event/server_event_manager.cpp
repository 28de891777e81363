/*
 * Turns configuration rows, or the server's list of events, into a shared table of immutable event
 * records, and answers which event runs now and which rank still wins. Both sources go through the
 * same lenient readers, so a malformed field falls back to a default instead of failing the table.
 * Queries search the table in order, which makes the order of its entries decide between events
 * that overlap. Time questions rest on the server's clock and answer no until it has been fetched.
 * The table has to be filled first; before that, lookups find nothing and rank queries give -1.
 */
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
        // Whole text is tried before the floating-point form, so large integers are clamped to the
        // int range without a detour through double. Under the default rounding mode, "2.5" gives
        // 2 and "3.5" gives 4; text that is no number gives 0.
        if (const auto whole = engine::ParseNumber<std::int64_t>(value.AsText())) {
            return static_cast<int>(std::clamp<std::int64_t>(*whole, INT32_MIN, INT32_MAX));
        }
        const auto number = engine::ParseNumber<double>(value.AsText());
        return number ? engine::SaturatingCast<int>(std::nearbyint(*number)) : 0;
    }
    return value.IsNumber() ? engine::SaturatingCast<int>(std::nearbyint(value.AsDouble())) : 0;
}

// Text that holds no list gives an empty vector, which callers must tell apart from an event
// without tiers.
std::vector<RewardTier> ReadTiers(const std::string& text) {
    std::vector<RewardTier> tiers;
    const core::Json json = core::Json::Parse(text);
    if (!json.IsList()) return tiers;
    for (const core::Json& entry : json.AsList()) {
        // The tier is added before the entry is checked, so a malformed entry still takes its
        // place with zeros. Skipping it would move the second tier to the front, where the rank
        // calculation reads its share.
        RewardTier& tier = tiers.emplace_back();
        if (!entry.IsMap()) continue;
        tier.percentile = TierInteger(entry["percentile"]);
        tier.showBottom = TierInteger(entry["showBottom"]);
        if (entry["reward"].IsText()) tier.reward = entry["reward"].AsText();
    }
    return tiers;
}

std::optional<std::string> TextOf(const core::Json& value) {
    return value.IsText() ? std::optional(value.AsText()) : std::nullopt;
}

/// Decimal text, as the server writes its numbers; `fallback` for anything else.
template <class Integer>
Integer DecimalOf(const core::Json& value, Integer fallback) {
    // The type of the fallback picks the width of the parse: a 64-bit start time is read as 64
    // bits, a member count as int. A bare JSON number is not text and also yields the fallback.
    return value.IsText() ? engine::ParseNumber<Integer>(value.AsText()).value_or(fallback) : fallback;
}

bool HasBracketedBoards() {
    return EventLeaderboardManager::LeaderboardType(-1) == EventLeaderboardType::BracketsAPI;
}

/// False when the member is there but null, which ends the reading of the entry.
bool ReadsOn(const core::JsonMap& entry, std::string_view key) {
    // A missing member lets the reading go on; only an explicit null stops it, and the fields read
    // after it keep their defaults.
    const core::Json* value = entry.Find(key);
    return !value || !value->IsNull();
}

}  // namespace

ServerEventScoreObject::ServerEventScoreObject(const core::JsonMap& entry)
    : appName(TextOf(entry["appName"])),
      eventId(TextOf(entry["eventId"])),
      ovUserId(TextOf(entry["ovUserId"])),
      score(TextOf(entry["score"])),
      timestamp(TextOf(entry["timestamp"])),
      jsonData(entry["jsonData"]) {}

RewardTiersScoreObject::RewardTiersScoreObject(const core::JsonMap& entry)
    : scoreObject(entry),
      percentile(DecimalOf(entry["percentile"], 0)),
      reward(TextOf(entry["reward"]).value_or("")),
      initialRank(DecimalOf(entry["initialRank"], 0)) {}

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
    // A key that is no number asks for the board type with -1 here, though EventId falls back to
    // 0.
    const int liveEventId = engine::ParseNumber<int>(config.eventKey).value_or(-1);
    if (EventLeaderboardManager::LeaderboardType(liveEventId) != EventLeaderboardType::BracketsAPI) return;
    // Blank text leaves RewardTiers without a value instead of parsing it into an empty list.
    if (engine::Trim(config.bracketRewardTiers).empty()) return;
    RewardTiers = ReadTiers(config.bracketRewardTiers);
}

ServerEvent::ServerEvent(std::string eventKey, const core::Json& entry) : EventKey(std::move(eventKey)) {
    if (!entry.IsMap()) return;
    const core::JsonMap& map = entry.AsMap();
    if (!ReadsOn(map, "flightsData")) return;
    if (const core::Json& flights = map["flightsData"]; flights.IsMap()) {
        // Only the text "1" enables the event; a JSON number 1 or a true leaves it disabled.
        Enabled = TextOf(flights["enable"]) == "1";
        Region = TextOf(flights["region"]).value_or("");
        Recurrence = TextOf(flights["recurrence"]).value_or("");
        if (const auto tiers = TextOf(flights["bracketRewardTiers"]); tiers && HasBracketedBoards()) {
            RewardTiers = ReadTiers(*tiers);
        }
        ScoringMethod = TextOf(flights["scoringMethod"]).value_or("");
        MaxMembers = DecimalOf(flights["maxMembers"], 0);
    }
    if (!ReadsOn(map, "metaData")) return;
    if (const core::Json& meta = map["metaData"]; meta.IsMap()) {
        EventId = DecimalOf(meta["eventId"], EventId);
        StartTimeUnix = DecimalOf(meta["eventStart"], StartTimeUnix);
    }
    if (const core::Json& tiers = map["listRewardTiers"]; tiers.IsList()) {
        // The list is set even when the server sends no tiers, so an empty list differs from an
        // absent one. Entries that are no maps become default tiers, which keeps the positions.
        auto& scores = RewardTierScores.emplace();
        for (const core::Json& tier : tiers.AsList()) {
            scores.emplace_back(tier.IsMap() ? tier.AsMap() : core::JsonMap());
        }
    }
    if (const core::Json& own = map["playerScore"]; own.IsMap()) playerScore.emplace(own.AsMap());
}

std::int64_t ServerEvent::EndTimeUnix() const {
    // The sum stops at the limit of the type, so a huge duration cannot wrap round to an end
    // before the start.
    return engine::SaturatingAdd(StartTimeUnix, DurationSeconds);
}

bool ServerEvent::IsOngoing() const {
    if (!app::ServerTimeFeature::HasFetchedTimestamp()) return false;
    const std::int64_t now = app::ServerTimeFeature::CurrentTime();
    // The start is included and the end is not: with start 1000 and duration 60, the event runs
    // from 1000 to 1059 and is over at 1060.
    return StartTimeUnix <= now && now < EndTimeUnix();
}

bool ServerEvent::AreRanksFinal() const {
    if (!app::ServerTimeFeature::HasFetchedTimestamp()) return false;
    // A negative grace counts as zero, so ranks are never final before the end. With an end of
    // 1060 and a grace of 30 they are final from 1090; in between, the event is neither ongoing
    // nor final.
    const int grace = std::max(0, app::SharedAppConfig::Tuning().EventLeaderboardScoreGraceSeconds);
    return app::ServerTimeFeature::CurrentTime() >= engine::SaturatingAdd(EndTimeUnix(), std::int64_t{grace});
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
        auto event = std::make_shared<const ServerEvent>(*row);
        const auto known = std::ranges::find(_events, row->eventKey, &std::pair<std::string, ServerEventPtr>::first);
        if (known != _events.end()) {
            // A known key is replaced in place and keeps its position, so a repeated row wins over
            // the earlier one without changing the search order. Holders of the old pointer keep
            // the old record.
            known->second = std::move(event);
        } else {
            _events.emplace_back(row->eventKey, std::move(event));
        }
    }
}

void ServerEventManager::UpdateServerEventsData(const core::Json& events) {
    if (!events.IsMap()) return;
    std::vector<std::pair<std::string, ServerEventPtr>> table;
    for (const auto& [key, entry] : events.AsMap()) {
        table.emplace_back(key, std::make_shared<const ServerEvent>(key, entry));
    }
    _events = std::move(table);
    _built = true;
}

void ServerEventManager::Clear() {
    _events.clear();
    _built = false;
}

// Ignores Enabled, unlike the public lookup by key, so rank queries also answer for a disabled
// event.
ServerEventPtr ServerEventManager::Find(const std::string& key) {
    const auto found = std::ranges::find(_events, key, &std::pair<std::string, ServerEventPtr>::first);
    return found != _events.end() ? found->second : nullptr;
}

ServerEventPtr ServerEventManager::OngoingServerEvent() {
    for (const auto& [key, event] : _events) {
        if (event->Enabled && event->IsOngoing()) return event;
    }
    return nullptr;
}

ServerEventPtr ServerEventManager::ServerEventWithEventKey(const std::string& key) {
    ServerEventPtr event = Find(key);
    return event && event->Enabled ? event : nullptr;
}

std::string ServerEventManager::ServerEventDurationString() {
    const ServerEventPtr event = OngoingServerEvent();
    if (!event) return {};
    return app::GameTime::FormatLocalTimeSpan(event->StartTimeUnix, event->EndTimeUnix());
}

/// P x M / 100, from the first tier's share P and the bracket's size M.
int ServerEventManager::RankPositionForRewardForKey(const std::string& key) {
    const ServerEventPtr event = Find(key);
    if (!event || !event->RewardTiers || event->RewardTiers->empty()) return -1;
    // One factor is widened first, so the multiplication cannot overflow int. A share of 15 with
    // 50 members gives 750, then 7, as the division drops the fraction. The lower clamp keeps a
    // negative product from being mistaken for the -1 that means no tiers.
    const std::int64_t product = static_cast<std::int64_t>(event->RewardTiers->front().percentile) * event->MaxMembers;
    // In whole numbers: a float hundredth makes 40 % of 500 members 199.
    return static_cast<int>(std::clamp<std::int64_t>(product / 100, 0, std::numeric_limits<int>::max()));
}

int ServerEventManager::GetRankPositionForRewardForKey(const std::string& key) {
    // The separate lookup only serves the log, telling an unknown key from an event without tiers;
    // both return -1.
    if (!Find(key)) {
        app::Log::Verbose(TierTag, fmt::format("Event {} doesn't exist.", key));
        return -1;
    }
    const int rank = RankPositionForRewardForKey(key);
    if (rank < 0) app::Log::Verbose(TierTag, fmt::format("Event {} reward tiers is invalid.", key));
    return rank;
}

}  // namespace leaderboards
