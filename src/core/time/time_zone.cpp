/*
 * Answers what a zone's clocks read and what the zone is called, with ICU supplying the rules and
 * the names. Copies of a TimeZone share one constant Rules object, while the mutex guards the
 * cached local zone. Offset questions go through OffsetsAt, which decides whether a time is an
 * instant or a reading of the zone's own clocks.
 */
#include "core/time/time_zone.h"

#include <ctime>
#include <mutex>

#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/timezone.h>

namespace core {

struct TimeZone::Rules {
    std::unique_ptr<const icu::TimeZone> zone;

    // Takes ownership of the ICU zone.
    explicit Rules(icu::TimeZone* adopted) : zone(adopted) {}
};

namespace {

std::mutex localMutex;
std::optional<TimeZone> localZone;

/// The device's zone as ICU reads it, unless the C library reads TZ otherwise: ICU knows zone names and the simpler
/// rule texts, but takes one such as "<+0530>-5:30" for UTC. The C library's reading then wins, as a fixed offset.
icu::TimeZone* CreateDeviceZone() {
    icu::TimeZone* zone = icu::TimeZone::createDefault();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return zone;

    std::int32_t baseMillis = 0, savingMillis = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(static_cast<UDate>(now) * 1000.0, false, baseMillis, savingMillis, status);
    const auto systemMillis = static_cast<std::int32_t>(local.tm_gmtoff * 1000);
    // Only the offsets of this moment are compared, in milliseconds east of UTC: 19,800 s from the
    // C library is 19,800,000 here.
    if (U_SUCCESS(status) && baseMillis + savingMillis == systemMillis) return zone;

    // No owner holds the raw zone yet, so it is freed by hand before its replacement is made.
    delete zone;
    const char* name = local.tm_zone && *local.tm_zone ? local.tm_zone : "Local";
    return new icu::SimpleTimeZone(systemMillis, icu::UnicodeString::fromUTF8(name));
}

}  // namespace

TimeZone TimeZone::Local() {
    const std::lock_guard lock(localMutex);
    // The lock covers both the test and the load, so threads that arrive together get one set of
    // rules.
    if (!localZone) localZone = TimeZone(std::make_shared<const Rules>(CreateDeviceZone()));
    return *localZone;
}

void TimeZone::SetLocal(std::optional<TimeZone> zone) {
    const std::lock_guard lock(localMutex);
    localZone = std::move(zone);
}

std::optional<TimeZone> TimeZone::Find(const std::string& id) {
    auto rules = std::make_shared<const Rules>(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
    // ICU answers an unknown id with its Etc/Unknown zone, not with null.
    if (*rules->zone == icu::TimeZone::getUnknown()) return std::nullopt;
    return TimeZone(std::move(rules));
}

std::string TimeZone::Id() const {
    icu::UnicodeString id;
    std::string text;
    return _rules->zone->getID(id).toUTF8String(text);
}

std::string TimeZone::StandardName(const std::string& culture) const {
    const icu::Locale locale(culture.empty() ? "en" : culture.c_str());
    icu::UnicodeString name;
    std::string text;
    return _rules->zone->getDisplayName(false, icu::TimeZone::LONG, locale, name).toUTF8String(text);
}

namespace {

std::string ShortDisplayName(const icu::TimeZone& zone, bool isSaving, const std::string& culture) {
    const icu::Locale locale(culture.empty() ? "en" : culture.c_str());
    icu::UnicodeString name;
    std::string text;
    return zone.getDisplayName(isSaving, icu::TimeZone::SHORT_COMMONLY_USED, locale, name).toUTF8String(text);
}

}  // namespace

std::string TimeZone::ShortName(const std::string& culture) const {
    return ShortDisplayName(*_rules->zone, false, culture);
}

std::string TimeZone::ShortNameAt(DateTime time, const std::string& culture) const {
    return ShortDisplayName(*_rules->zone, IsDaylightSavingTime(time), culture);
}

DateTime TimeZone::Convert(DateTime time) const {
    // Made UTC first, since UtcOffset would take an unspecified time for a reading of this zone's
    // clocks, not for a local one.
    const DateTime utc = time.ToUniversalTime();
    return DateTime::Clamped(utc.Ticks() + UtcOffset(utc).Ticks());
}

TimeZone::Offsets TimeZone::OffsetsAt(DateTime time) const {
    const bool isOwnClock = time.Kind() == DateTimeKind::Unspecified;
    const std::int64_t ticks = (isOwnClock ? time : time.ToUniversalTime()).Ticks();
    const std::int64_t unixMillis = (ticks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;

    std::int32_t baseMillis = 0, savingMillis = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The flag tells ICU that the milliseconds count the zone's own clock time and not UTC.
    _rules->zone->getOffset(static_cast<UDate>(unixMillis), isOwnClock, baseMillis, savingMillis, status);
    // Without an answer both parts are zero: the zone then reads as UTC with no daylight saving.
    if (U_FAILURE(status)) return {};
    // The local mean times of past centuries have odd seconds, which no text form of an offset can hold.
    const auto wholeMinutes = [](std::int32_t millis) { return TimeSpan(0, millis / 60'000, 0); };
    // The division cuts towards zero: -17,762,000 ms (-4:56:02) gives -296 minutes, which is
    // -4:56.
    return {wholeMinutes(baseMillis), wholeMinutes(savingMillis)};
}

}  // namespace core
