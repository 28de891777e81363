#include "core/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "core/time/time_zone.h"
#include "engine/base/clock.h"

namespace core {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t UnixEpochDay = DateTime::UnixEpochTicks / TicksPerDay;
constexpr int LastYear = 9999;

// The binary form.
constexpr std::uint64_t LocalBit = std::uint64_t{1} << 63;
constexpr std::int64_t UtcBit = std::int64_t{1} << 62;
constexpr std::int64_t TicksMask = UtcBit - 1;

chrono::sys_days DayOf(DateTime time) {
    return chrono::sys_days(chrono::days(time.Ticks() / TicksPerDay - UnixEpochDay));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    if (day < 1 || day > DaysInMonth(year, month)) ThrowOutOfRange();
    if (std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 59) ThrowOutOfRange();
    const chrono::sys_days date = chrono::year(year) / month / day;
    _ticks = (date.time_since_epoch().count() + UnixEpochDay) * TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
    using Tick = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const Tick sinceEpoch = chrono::floor<Tick>(engine::WallClock::Now().time_since_epoch());
    return Clamped(UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

DateTime DateTime::Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks), kind);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > LastYear || month < 1 || month > 12) ThrowOutOfRange();
    return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<core::DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    if (ticks > MaxTicks) ThrowOutOfRange();
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMonths(int count) const {
    const std::int64_t months = std::int64_t{count} + Year() * 12 + Month() - 1;
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    const TimeSpan offset = TimeZone::Local().UtcOffset(WithKind(DateTimeKind::Unspecified));
    return Clamped(_ticks - offset.Ticks() - _minutesEarlier * TimeSpan::TicksPerMinute, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    DateTime local = TimeZone::Local().Convert(WithKind(DateTimeKind::Utc)).WithKind(DateTimeKind::Local);
    local._minutesEarlier = static_cast<std::int32_t>((local.ToUniversalTime() - *this).TotalMinutes());
    return local;
}

std::int64_t DateTime::ToBinary() const {
    if (_kind != DateTimeKind::Local) return _kind == DateTimeKind::Utc ? _ticks | UtcBit : _ticks;
    // East of Greenwich the first hours of the calendar lie before tick 0, and wrap round.
    const std::int64_t utcTicks = _ticks - TimeZone::Local().UtcOffset(*this).Ticks();
    return static_cast<std::int64_t>(LocalBit | (utcTicks & TicksMask));
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    std::int64_t ticks = binary & TicksMask;
    DateTimeKind kind = binary & UtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    if (binary & LocalBit) {
        kind = DateTimeKind::Local;
        if (ticks > UtcBit - TicksPerDay) ticks -= UtcBit;
        const DateTime utc = Clamped(ticks, DateTimeKind::Utc);
        ticks += TimeZone::Local().UtcOffset(utc).Ticks();
        if (const DateTime local = utc.ToLocalTime(); local.Ticks() == ticks) return local;
        if (ticks < 0) ticks += TicksPerDay;
    }
    if (!IsInRange(ticks)) return std::nullopt;
    return DateTime(ticks, kind);
}

void DateTime::ThrowOutOfRange() {
    throw std::out_of_range("There is no such date and time.");
}

}  // namespace core
