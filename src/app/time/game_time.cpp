#include "app/time/game_time.h"

#include "app/time/server_time_feature.h"
#include "engine/base/clock.h"
#include "engine/base/math.h"
#include "engine/base/threads.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "ui/localization/culture_infos.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/localization_manager.h"

namespace app {
namespace {

using core::DateTime;
using core::TimeSpan;
using core::TimeZone;

/// Seconds as ticks. More than the calendar spans is cut off there, so that the product fits.
std::int64_t ClampedTicks(std::int64_t seconds) {
    constexpr std::int64_t longest = DateTime::MaxTicks / TimeSpan::TicksPerSecond;
    return std::clamp(seconds, -longest, longest) * TimeSpan::TicksPerSecond;
}

DateTime Shifted(DateTime date, TimeSpan offset, core::DateTimeKind kind) {
    return DateTime::Clamped(date.Ticks() + offset.Ticks(), kind);
}

std::string DateLanguageCode() {
    if (ui::LocalizationHelper::HasChangeLanguageSetting()) return ui::LocalizationHelper::GetSettingsLanguageCode();
    const auto& center = sdk::HalvaneSdkCenter::Current;
    std::string code = center ? center->GetProfileLanguageCode() : "";
    ui::LocalizationHelper::CheckForUnknownHalvaneLanguageCode(code);
    return code;
}

bool IsOneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

std::string DateAndTime(DateTime date, const std::string& culture) {
    return fmt::format("{} @ {}", GameTime::FormatAbbreviatedDate(date), date.ToShortTimeString(culture));
}

}  // namespace

std::int64_t GameTime::ServerTimeStamp() {
    return ServerTimeFeature::CurrentTime();
}

bool GameTime::IsServerTimeAvailable() {
    return ServerTimeFeature::HasFetchedTimestamp();
}

void GameTime::RequestServerTime() {
    ServerTimeFeature::RequestForServerTime();
}

std::int64_t GameTime::ServerTimeTodayMidnightTicksInSecond() {
    return ConvertToEpochTicksInSecond(ServerTimeNow().Date());
}

DateTime GameTime::ServerTimeNowWithTimezoneOffset() {
    const DateTime now = ServerTimeNow();
    return Shifted(now, TimeZone::Local().UtcOffset(now), now.Kind());
}

std::int64_t GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond() {
    return ConvertToEpochTicksInSecond(ServerTimeNowWithTimezoneOffset());
}

std::int64_t GameTime::ServerTimeTodayWithTimezoneOffset() {
    return ConvertToEpochTicksInSecond(ServerTimeNowWithTimezoneOffset().Date());
}

std::int64_t GameTime::ConvertToEpochTicksInSecond(std::int64_t ticks) {
    return ConvertToEpochTicks(DateTime::Clamped(ticks)) / TicksPerSecond;
}

DateTime GameTime::ConvertEpochSecondsToSystemDateTime(std::int64_t epochSeconds) {
    return DateTimeUtil::GetDateTimeFromTimeStamp(std::max<std::int64_t>(epochSeconds, 0));
}

DateTime GameTime::ConvertEpochSecondsToLocalDateTime(std::int64_t epochSeconds) {
    if (epochSeconds < 0) return EpochStartDate;
    // The offset in force at that second: summer time, and a zone that moved since 1970, change the date it reads.
    return ConvertEpochSecondsToSystemDateTime(epochSeconds).ToLocalTime();
}

TimeSpan GameTime::TimeSpanBetween(std::int64_t fromTimestamp, std::int64_t toTimestamp) {
    return TimeSpan(std::max<std::int64_t>(ClampedTicks(toTimestamp) - ClampedTicks(fromTimestamp), 0));
}

std::string GameTime::FormatAbbreviatedDate(DateTime date) {
    const std::string month = ui::Localized(fmt::format("Month{}AbbreviationText", date.Month()));
    const std::string code = DateLanguageCode();
    const int day = date.Day();

    if (IsOneOf(code, {"tr", "de", "id", "pl", "vi", "th"})) return fmt::format("{} {}", day, month);
    if (IsOneOf(code, {"zh-s", "zh-t", "ja", "ko"}))
        return fmt::format("{} {} {}", month, day, ui::Localized("DateDaySuffixText"));
    if (code == "fi") return fmt::format("{}. {}", day, month);
    return fmt::format("{} {}", month, day);
}

std::string GameTime::GetFormattedLocalTime(DateTime dateTime, std::optional<std::string> culture) {
    return DateAndTime(dateTime.ToLocalTime(), culture ? *culture : ui::CultureInfos::CurrentCulture());
}

std::string GameTime::LocalTimezoneStandardName() {
    return LocalDeviceTimezone().ShortName(ui::CultureInfos::CurrentCulture());
}

std::string GameTime::FormatLocalTimeSpan(std::int64_t startSeconds, std::int64_t endSeconds) {
    const std::string culture = ui::CultureInfos::CurrentCulture();
    const core::TimeZone zone = LocalDeviceTimezone();
    const auto at = [&](std::int64_t seconds) {
        const DateTime instant = ConvertEpochSecondsToSystemDateTime(seconds);
        return std::pair(GetFormattedLocalTime(instant, culture), zone.ShortNameAt(instant, culture));
    };
    const auto [start, startZone] = at(startSeconds);
    const auto [end, endZone] = at(endSeconds);
    if (startZone == endZone) return fmt::format("{} - {} {}", start, end, endZone);
    return fmt::format("{} {} - {} {}", start, startZone, end, endZone);
}

std::string GameTime::GetFormattedStartDatePST(DateTime eventDateStart) {
    const DateTime instant = eventDateStart.ToUniversalTime();
    const TimeSpan standardOffset = TimeZone::Find(PST_TIMEZONE_ID_LOCATION).value().BaseUtcOffset(instant);
    const DateTime pacific = Shifted(instant, standardOffset, core::DateTimeKind::Unspecified);
    return DateAndTime(pacific, ui::CultureInfos::CurrentCulture()) + " PST";
}

float GameTime::MarkOnce(std::optional<float>& moment) {
    if (!moment) moment = static_cast<float>(engine::Time::RealNow());
    return *moment;
}

float GameTime::DeltaTime() {
    return engine::Time::DeltaTime();
}

void GameTime::Pause() {
    engine::Time::SetScale(0);
}

void GameTime::Resume() {
    engine::Time::SetScale(1);
}

void GameTime::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        _whenWasLastPause = TicksInSecond();
    } else if (_whenWasLastPause != 0) {
        DeltaTimeSinceLastPause = static_cast<float>(TicksInSecond() - std::exchange(_whenWasLastPause, 0));
    }
}

void GameTime::OnSubsystemRegistration() {
    engine::ThreadPool::Run([] {
        engine::Guarded("the time zone's initialisation", [] { TimeZone::Local().UtcOffset(DateTime::UtcNow()); });
    });
}

double DateTimeUtil::GetCurrentTimestampMilliseconds() {
    return (DateTime::UtcNow() - GameTime::EpochStartDate).TotalMilliseconds();
}

std::int32_t DateTimeUtil::ParseToTimestamp(DateTime date) {
    return engine::SaturatingCast<std::int32_t>(static_cast<double>(GameTime::ConvertToEpochTicksInSecond(date)));
}

DateTime DateTimeUtil::GetDateTimeFromTimeStamp(std::int64_t timeStamp) {
    return Shifted(GameTime::EpochStartDate, TimeSpan(ClampedTicks(timeStamp)), core::DateTimeKind::Utc);
}

}  // namespace app
