#include "core/time/time_zone.h"

#include <mutex>

#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace core {

struct TimeZone::Rules {
    std::unique_ptr<const icu::TimeZone> zone;

    explicit Rules(icu::TimeZone* adopted) : zone(adopted) {}
};

namespace {

std::mutex localMutex;
std::optional<TimeZone> localZone;

}  // namespace

TimeZone TimeZone::Local() {
    const std::lock_guard lock(localMutex);
    if (!localZone) localZone = TimeZone(std::make_shared<const Rules>(icu::TimeZone::createDefault()));
    return *localZone;
}

void TimeZone::SetLocal(std::optional<TimeZone> zone) {
    const std::lock_guard lock(localMutex);
    localZone = std::move(zone);
}

std::optional<TimeZone> TimeZone::Find(const std::string& id) {
    auto rules = std::make_shared<const Rules>(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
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

DateTime TimeZone::Convert(DateTime time) const {
    const DateTime utc = time.ToUniversalTime();
    return DateTime::Clamped(utc.Ticks() + UtcOffset(utc).Ticks());
}

TimeZone::Offsets TimeZone::OffsetsAt(DateTime time) const {
    const bool isOwnClock = time.Kind() == DateTimeKind::Unspecified;
    const std::int64_t ticks = (isOwnClock ? time : time.ToUniversalTime()).Ticks();
    const std::int64_t unixMillis = (ticks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;

    std::int32_t baseMillis = 0, savingMillis = 0;
    UErrorCode status = U_ZERO_ERROR;
    _rules->zone->getOffset(static_cast<UDate>(unixMillis), isOwnClock, baseMillis, savingMillis, status);
    if (U_FAILURE(status)) return {};
    // The local mean times of past centuries have odd seconds, which no text form of an offset can hold.
    const auto wholeMinutes = [](std::int32_t millis) { return TimeSpan(0, millis / 60'000, 0); };
    return {wholeMinutes(baseMillis), wholeMinutes(savingMillis)};
}

}  // namespace core
