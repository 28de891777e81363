#include "app/time/server_time_feature.h"

#include <algorithm>

#include "app/time/game_time.h"
#include "engine/base/clock.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"

namespace app {
namespace {

using engine::Preferences;

/// The first retry comes soon after a failure; the longest wait bounds how late the end of a long outage is seen when
/// no other request hears of it, and how often a client asks during one.
constexpr float FirstRetryDelay = 2;
constexpr float LongestRetryDelay = 60;

std::string OffsetKey(std::string_view unit) {
    return fmt::format("key.server_time_offset.{}", unit);
}

void SaveOffset(std::string_view unit, int value) {
    Preferences::SetInt(OffsetKey(unit), value);
    Preferences::Save();
}

std::int64_t StoredTime(std::string_view key) {
    const std::int64_t time = engine::ParseNumber<std::int64_t>(Preferences::GetString(key)).value_or(0);
    return ServerTime::IsPlausible(time) ? time : 0;
}

std::int64_t WholeSeconds(double seconds) {
    return engine::SaturatingCast<std::int64_t>(seconds);
}

}  // namespace

std::int32_t ServerTimeOffset::GetHashCode() const {
    std::uint32_t hash = 0;
    for (const int part : {Days, Hours, Minutes, Seconds}) hash = hash * 397 ^ static_cast<std::uint32_t>(part);
    return static_cast<std::int32_t>(hash);
}

ServerTimeOffset PrefsServerTimeOffset::GetSavedOffset() {
    const auto saved = [](std::string_view unit) { return Preferences::GetInt(OffsetKey(unit)); };
    return {saved("days"), saved("hours"), saved("minutes"), saved("seconds")};
}

void PrefsServerTimeOffset::SetDays(int days) {
    SaveOffset("days", days);
}

void PrefsServerTimeOffset::SetHours(int hours) {
    SaveOffset("hours", hours);
}

void PrefsServerTimeOffset::SetMinutes(int minutes) {
    SaveOffset("minutes", minutes);
}

void PrefsServerTimeOffset::SetSeconds(int seconds) {
    SaveOffset("seconds", seconds);
}

IFeature* ServerTimeFeature::Init(IContext*) {
    _fetchedTime = 0;
    _currentRequestCount = 0;
    _savedLastFetchedTime = StoredTime(LastFetchedTimeKey);
    _savedServerTimeFetchedTimeStamp = StoredTime(ServerTimeFetchedTimeStampKey);
    // Either one alone would put the clock decades off.
    if (_savedLastFetchedTime == 0 || _savedServerTimeFetchedTimeStamp == 0) {
        _savedLastFetchedTime = _savedServerTimeFetchedTimeStamp = 0;
    }

    ServerTime::Init(serverTimeService);
    ServerTime::OnServerTimeFetched.Add(this, &ServerTimeFeature::OnServerTimeFetched);
    ServerTime::RequestForServerTime();
    return this;
}

void ServerTimeFeature::OnServerTimeFetched(std::int64_t currentTime) {
    if (currentTime < 0) {
        if (++_currentRequestCount > RequestLimit) _fetchedTime = -1;
        // Past the limit too, which only marks the fetch as failed: a back end away for hours is asked again after.
        if (IContext* context = GlobalContext::Get(); context && !_askingAgain) {
            _askingAgain = context->StartRoutine(AskUntilFetched());
        }
        return;
    }
    _fetchedTime = currentTime;
    Preferences::SetString(LastFetchedTimeKey, std::to_string(currentTime));
    Preferences::SetString(ServerTimeFetchedTimeStampKey, std::to_string(GameTime::GetCurrentTimestamp()));
    Preferences::Save();
    _realTimeOnServerTimeFetch = engine::Time::RealNowWithSleep();
}

std::int64_t ServerTimeFeature::CurrentTime() {
    const std::int64_t offset = ServerTimeNowOffset.TotalSeconds();
    if (UseLocalTime) return GameTime::GetCurrentTimestamp() + offset;
    if (OvServerDecouple && _fetchedTime <= 0) {
        return GameTime::GetCurrentTimestamp() + _savedLastFetchedTime - _savedServerTimeFetchedTimeStamp + offset;
    }
    // The server's clock runs on while the device sleeps.
    return _fetchedTime + WholeSeconds(engine::Time::RealNowWithSleep()) - WholeSeconds(_realTimeOnServerTimeFetch) +
           offset;
}

bool ServerTimeFeature::HasFetchedTimestamp() {
    return _fetchedTime > 0 || (OvServerDecouple && _savedLastFetchedTime != 0);
}

void ServerTimeFeature::RequestForServerTime() {
    if (!IsFetchedInThisRun()) ServerTime::RequestForServerTime();
}

Routine ServerTimeFeature::AskUntilFetched() {
    for (float wait = FirstRetryDelay;; wait = std::min(wait * 2, LongestRetryDelay)) {
        // Real time: a paused game still learns the day.
        co_await engine::RealSeconds(wait);
        if (IsFetchedInThisRun()) co_return;
        ServerTime::RequestForServerTime();
    }
}

}  // namespace app
