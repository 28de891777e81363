#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/time/date_time.h"
#include "engine/describe/describe.h"

namespace engine {
struct Wait;
template <class T>
struct TextForm;
}  // namespace engine

namespace core {

class Json;
struct FormatProvider;

/// A duration that counts either ticks of 100 ns or whole frames. Where the two kinds meet, frames become ticks at the
/// current frame rate, or at 60 a second while no scene plays. Results that do not fit saturate.
class TimeInterval {
public:
    enum class Units { Frames, Ticks, Microseconds, Milliseconds, Seconds, Minutes, Hours, Days, Weeks };

    static constexpr double TICKS2US = 0.1;
    static constexpr double TICKS2MS = 0.0001;
    static constexpr double TICKS2SEC = 1e-7;
    static constexpr double TICKS2MIN = 1.666666666666667e-09;
    static constexpr double TICKS2HR = 2.7777777777777783e-11;
    static constexpr double TICKS2DAY = 1.1574074074074076e-12;
    static constexpr double TICKS2WK = 1.6534391534391537e-13;
    static constexpr double TICKS_PER_FRAME_60FPS = 166666.66666666666;
    static constexpr DateTimeKind ASSUME_DATETIME_KIND = DateTimeKind::Utc;

    static const TimeInterval Zero, MinValue, MaxValue, One, Epsilon, Frame;
    static const TimeInterval Micro, Milli, Second, Minute, Hour, Day, Week, Epoch;

    /// Frames when TicksAreFrames().
    std::int64_t Ticks = 0;

    constexpr TimeInterval() = default;
    constexpr TimeInterval(std::int64_t ticks, bool areFrames) : Ticks(ticks), m_AsFrames(areFrames) {}
    constexpr TimeInterval(TimeSpan span) : Ticks(span.Ticks()) {}
    /// Truncates, where OfSeconds rounds.
    explicit TimeInterval(double seconds);
    /// The time from the year 1 to that instant in UTC.
    explicit TimeInterval(DateTime time) : Ticks(time.ToUniversalTime().Ticks()) {}

    static constexpr TimeInterval OfTicks(std::int64_t ticks) { return {ticks, false}; }
    static TimeInterval OfMicros(double micros);
    static TimeInterval OfMillis(double millis);
    static TimeInterval OfSeconds(double seconds);
    static TimeInterval OfMinutes(double minutes);
    static TimeInterval OfHours(double hours);
    static TimeInterval OfDays(double days);
    static constexpr TimeInterval OfFrames(int frames) { return {frames, true}; }
    /// A count with a fraction gives ticks.
    static TimeInterval OfFrames(float frames);

    static TimeInterval Now() { return TimeInterval(DateTime::UtcNow()); }
    static TimeInterval NowFrames();
    /// Real time since launch; zero while no scene plays.
    static TimeInterval ThisSession();
    static TimeInterval LastFrame();
    static double SmoothTicksLastFrame();
    static double TicksLastFrame();
    static TimeInterval SinceMidnight(bool local = false);
    static TimeInterval UntilMidnight(bool local = false);

    constexpr bool TicksAreFrames() const { return m_AsFrames; }
    std::int64_t SystemTicks() const { return WithSystemTicks().Ticks; }
    int Frames() const;
    double Micros() const { return ToUnits(Units::Microseconds); }
    double Millis() const { return ToUnits(Units::Milliseconds); }
    double Seconds() const { return ToUnits(Units::Seconds); }
    double Minutes() const { return ToUnits(Units::Minutes); }
    double Hours() const { return ToUnits(Units::Hours); }
    double Days() const { return ToUnits(Units::Days); }
    float FMicros() const { return static_cast<float>(Micros()); }
    float FMillis() const { return static_cast<float>(Millis()); }
    float FSeconds() const { return static_cast<float>(Seconds()); }
    float FMinutes() const { return static_cast<float>(Minutes()); }
    float FHours() const { return static_cast<float>(Hours()); }
    float FDays() const { return static_cast<float>(Days()); }

    /// Keeps the kind; the other setters leave ticks.
    void SetFrames(int frames);
    void SetMicros(double micros) { *this = OfMicros(micros); }
    void SetMillis(double millis) { *this = OfMillis(millis); }
    void SetSeconds(double seconds) { *this = OfSeconds(seconds); }
    void SetMinutes(double minutes) { *this = OfMinutes(minutes); }
    void SetHours(double hours) { *this = OfHours(hours); }
    void SetDays(double days) { *this = OfDays(days); }

    TimeInterval WithSystemTicks() const;
    TimeInterval WithFrameTicks() const;
    double ToUnits(Units units) const;
    TimeSpan ToTimeSpan() const { return TimeSpan(SystemTicks()); }
    DateTime ToDateTime(DateTimeKind kind = ASSUME_DATETIME_KIND) const { return DateTime(SystemTicks(), kind); }
    /// Milliseconds since 1970. A value below Epoch is taken as counted from there already.
    std::int64_t ToUnixTime() const;

    void IncrementFrame(int count = 1);
    void DecrementFrame(int count = 1);
    /// To the nearest multiple of `step`, in place; a negative value moves towards zero.
    TimeInterval RoundToInterval(TimeInterval step);

    TimeInterval Clamped(TimeInterval min, TimeInterval max) const { return *this < min ? min : AtMost(max); }
    TimeInterval AtLeast(TimeInterval min) const { return *this < min ? min : *this; }
    TimeInterval AtMost(TimeInterval max) const { return *this > max ? max : *this; }

    TimeInterval operator+(TimeInterval other) const;
    TimeInterval operator-(TimeInterval other) const;
    TimeInterval operator-() const { return *this * -1; }
    TimeInterval& operator+=(TimeInterval other) { return *this = *this + other; }
    TimeInterval& operator-=(TimeInterval other) { return *this = *this - other; }
    TimeInterval operator*(int factor) const;
    TimeInterval operator*(double factor) const;
    friend TimeInterval operator*(int factor, TimeInterval value) { return value * factor; }
    friend TimeInterval operator*(double factor, TimeInterval value) { return value * factor; }
    /// Dividing by 0 gives MaxValue.
    TimeInterval operator/(int divisor) const;
    TimeInterval operator/(double divisor) const;
    /// 0 when `other` is zero.
    double operator/(TimeInterval other) const;
    friend DateTime operator+(DateTime time, TimeInterval value) { return time + value.ToTimeSpan(); }
    friend DateTime operator-(DateTime time, TimeInterval value) { return time - value.ToTimeSpan(); }

    /// The kinds must agree too: 60 frames are neither shorter nor longer than a second, yet not equal to it.
    bool operator==(const TimeInterval&) const = default;
    std::weak_ordering operator<=>(const TimeInterval& other) const { return CompareTo(other) <=> 0; }
    int CompareTo(TimeInterval other) const;
    /// Frames need only come within one per cent.
    bool Equals(TimeSpan span) const;
    int GetHashCode() const;

    /// What a routine awaits for this long. Below two ticks or frames, that is the next frame.
    engine::Wait Yield(bool scaledTime = false) const;
    /// Counts the value itself down by the last frame, and tells whether any is left.
    bool MoveNext();

    static Units DetectUnits(std::int64_t ticks);
    /// Such as "1.2s" or "120f", in the unit that suits it.
    std::string ToString() const;
    std::string ToString(Units units, std::string_view decimalFmt = "F1",
                         const FormatProvider* provider = nullptr) const;
    /// A number and a unit (f, t, us, ms, s, m, h, d or w). A bare number is frames, and one that cannot be read is 0.
    static TimeInterval SmolParse(std::string_view text);

    /// An integer is ticks, a real number seconds, a text goes to SmolParse and an object holds the two fields.
    bool ReadJson(const Json& json);
    std::string WriteJson(bool pretty = false) const;

private:
    bool m_AsFrames = false;

    DESCRIBE(TimeInterval, (), Ticks, m_AsFrames)
};

inline constexpr TimeInterval TimeInterval::Zero;
inline constexpr TimeInterval TimeInterval::MinValue = TimeSpan::MinValue;
inline constexpr TimeInterval TimeInterval::MaxValue = TimeSpan::MaxValue;
inline constexpr TimeInterval TimeInterval::One = OfTicks(1);
inline constexpr TimeInterval TimeInterval::Epsilon = OfTicks(1000);
inline constexpr TimeInterval TimeInterval::Frame = OfFrames(1);
inline constexpr TimeInterval TimeInterval::Micro = OfTicks(10);
inline constexpr TimeInterval TimeInterval::Milli = OfTicks(TimeSpan::TicksPerMillisecond);
inline constexpr TimeInterval TimeInterval::Second = OfTicks(TimeSpan::TicksPerSecond);
inline constexpr TimeInterval TimeInterval::Minute = OfTicks(TimeSpan::TicksPerMinute);
inline constexpr TimeInterval TimeInterval::Hour = OfTicks(TimeSpan::TicksPerHour);
inline constexpr TimeInterval TimeInterval::Day = OfTicks(TimeSpan::TicksPerDay);
inline constexpr TimeInterval TimeInterval::Week = OfTicks(7 * TimeSpan::TicksPerDay);
inline constexpr TimeInterval TimeInterval::Epoch = OfTicks(DateTime::UnixEpochTicks);

}  // namespace core

/// In a scene file an interval is written as for SmolParse: "45s", "2f".
template <>
struct engine::TextForm<core::TimeInterval> {
    static bool Parse(std::string_view text, core::TimeInterval& value);
};
