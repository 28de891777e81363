/*
 * Does the arithmetic, comparison and conversion of durations that count either ticks or frames.
 * Operations on two intervals first bring them to one kind through OfOneKind, and results are
 * narrowed by saturating. Conversions between the kinds read the engine's smoothed frame time at
 * the moment of the call, so the same frame count can give different ticks later. Yield turns a
 * value into a wait, while MoveNext counts the value itself down.
 */
#include "core/time/time_interval.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/foundation/floats.h"
#include "core/foundation/hashing.h"
#include "core/foundation/integers.h"
#include "core/runtime/active_scene.h"
#include "engine/base/clock.h"
#include "engine/scene/routine.h"

namespace core {

namespace {

using Limits = std::numeric_limits<std::int64_t>;
/// Holds any sum or product of tick counts that is worked out here.
__extension__ using Wide = __int128;

// The sum must be formed in Wide before it gets here: the largest 64-bit count plus 1 then comes
// back as that largest count instead of overflowing.
std::int64_t Saturated(Wide ticks) {
    return static_cast<std::int64_t>(std::clamp<Wide>(ticks, Limits::min(), Limits::max()));
}

std::int64_t Truncated(double ticks) {
    return engine::SaturatingCast<std::int64_t>(ticks);
}

/// Before the first frame the engine has measured nothing.
double TicksPerFrame(float frameSeconds) {
    // The fallback also keeps the result above zero, which Frames and WithFrameTicks need because
    // they divide by it. A frame of 0.02 s gives about 200,000 ticks.
    if (!ActiveScene::IsPlaying() || frameSeconds <= 0) return TimeInterval::TICKS_PER_FRAME_60FPS;
    return frameSeconds / TimeInterval::TICKS2SEC;
}

// Two frame counts stay frames, so their sum or comparison does not depend on the frame rate. Only
// a mixed pair is converted, and then the result counts ticks.
std::pair<TimeInterval, TimeInterval> OfOneKind(TimeInterval a, TimeInterval b) {
    if (a.TicksAreFrames() == b.TicksAreFrames()) return {a, b};
    return {a.WithSystemTicks(), b.WithSystemTicks()};
}

}  // namespace

TimeInterval::TimeInterval(double seconds) : Ticks(Truncated(seconds / TICKS2SEC)) {}

TimeInterval TimeInterval::OfMicros(double micros) {
    return OfTicks(Floats::Rounded(micros * 10));
}

TimeInterval TimeInterval::OfMillis(double millis) {
    return OfTicks(Floats::Rounded(millis / TICKS2MS));
}

TimeInterval TimeInterval::OfSeconds(double seconds) {
    return OfTicks(Floats::Rounded(seconds / TICKS2SEC));
}

TimeInterval TimeInterval::OfMinutes(double minutes) {
    return OfTicks(Floats::Rounded(minutes / TICKS2MIN));
}

TimeInterval TimeInterval::OfHours(double hours) {
    return OfTicks(Floats::Rounded(hours / TICKS2HR));
}

TimeInterval TimeInterval::OfDays(double days) {
    return OfTicks(Floats::Rounded(days / TICKS2DAY));
}

// 2.0 stays a count of 2 frames, while 2.5 at 60 frames a second becomes 416,666 ticks and no
// longer follows later changes of the frame rate.
TimeInterval TimeInterval::OfFrames(float frames) {
    const int whole = Floats::Rounded(frames);
    if (Floats::Approximately(frames, whole)) return OfFrames(whole);
    return OfTicks(Truncated(SmoothTicksLastFrame() * frames));
}

TimeInterval TimeInterval::NowFrames() {
    return OfFrames(engine::Time::FrameCount());
}

TimeInterval TimeInterval::ThisSession() {
    return ActiveScene::IsPlaying() ? TimeInterval(engine::Time::RealNow()) : Zero;
}

TimeInterval TimeInterval::LastFrame() {
    return OfTicks(Floats::Rounded(TicksLastFrame()));
}

double TimeInterval::SmoothTicksLastFrame() {
    return TicksPerFrame(engine::Time::SmoothDeltaTime());
}

double TimeInterval::TicksLastFrame() {
    return TicksPerFrame(engine::Time::UnscaledDeltaTime());
}

TimeInterval TimeInterval::SinceMidnight(bool local) {
    return (local ? DateTime::Now() : DateTime::UtcNow()).TimeOfDay();
}

TimeInterval TimeInterval::UntilMidnight(bool local) {
    return Day - SinceMidnight(local);
}

int TimeInterval::Frames() const {
    return engine::SaturatingCast(m_AsFrames ? Ticks : Ticks / SmoothTicksLastFrame());
}

// A value in ticks stays in ticks and takes the length of that many frames at the current smoothed
// rate.
void TimeInterval::SetFrames(int frames) {
    Ticks = m_AsFrames ? frames : Truncated(SmoothTicksLastFrame() * frames);
}

TimeInterval TimeInterval::WithSystemTicks() const {
    return m_AsFrames ? OfTicks(Floats::Rounded(Ticks * SmoothTicksLastFrame())) : *this;
}

TimeInterval TimeInterval::WithFrameTicks() const {
    return m_AsFrames ? *this : TimeInterval(Floats::Rounded(Ticks / SmoothTicksLastFrame()), true);
}

// Every unit but Frames starts from system ticks, so a frame count is converted at the current
// rate first. Frames gives a whole number, as it comes from an int.
double TimeInterval::ToUnits(Units units) const {
    const double ticks = SystemTicks();
    switch (units) {
        case Units::Frames: return Frames();
        case Units::Ticks: return ticks;
        case Units::Microseconds: return ticks * TICKS2US;
        case Units::Milliseconds: return ticks * TICKS2MS;
        case Units::Seconds: return ticks * TICKS2SEC;
        case Units::Minutes: return ticks * TICKS2MIN;
        case Units::Hours: return ticks * TICKS2HR;
        case Units::Days: return ticks * TICKS2DAY;
        case Units::Weeks: return ticks * TICKS2DAY / 7;
    }
    return Ticks;
}

// One second past Epoch and a bare second both give 1000.
std::int64_t TimeInterval::ToUnixTime() const {
    return Floats::Rounded((*this >= Epoch ? *this - Epoch : *this).Millis());
}

void TimeInterval::IncrementFrame(int count) {
    // A single step uses the measured length of the last frame, so that a countdown by MoveNext
    // follows real time; longer steps use the smoothed length as an estimate.
    const double rate = count == 1 || count == -1 ? TicksLastFrame() : SmoothTicksLastFrame();
    *this += m_AsFrames ? OfFrames(count) : OfTicks(Truncated(rate * count));
}

// A negative count adds frames: -3 moves the value up by 3.
void TimeInterval::DecrementFrame(int count) {
    IncrementFrame(count < 0 ? Integers::Abs(count) : -count);
}

TimeInterval TimeInterval::RoundToInterval(TimeInterval step) {
    const std::int64_t size = Integers::Abs((m_AsFrames ? step.WithFrameTicks() : step.WithSystemTicks()).Ticks);
    // A step shorter than half a frame also ends here when this value counts frames, since it
    // converts to 0 frames.
    if (size == 0) return *this = {0, m_AsFrames};
    const std::int64_t rest = Ticks % size;
    // The remainder has the sign of Ticks. With a step of 10, 14 gives 10, 17 gives 20 and -17
    // gives -10. The test for rest > 0 matters for a step of 1, where size / 2 is 0 and an exact
    // multiple would otherwise move up by one.
    Ticks = Saturated(Wide{Ticks} - rest + (rest > 0 && rest >= size / 2 ? size : 0));
    return *this;
}

TimeInterval TimeInterval::operator+(TimeInterval other) const {
    const auto [a, b] = OfOneKind(*this, other);
    return {Saturated(Wide{a.Ticks} + b.Ticks), a.m_AsFrames};
}

TimeInterval TimeInterval::operator-(TimeInterval other) const {
    const auto [a, b] = OfOneKind(*this, other);
    return {Saturated(Wide{a.Ticks} - b.Ticks), a.m_AsFrames};
}

TimeInterval TimeInterval::operator*(int factor) const {
    return {Saturated(Wide{Ticks} * factor), m_AsFrames};
}

TimeInterval TimeInterval::operator*(double factor) const {
    return {Truncated(Ticks * factor), m_AsFrames};
}

TimeInterval TimeInterval::operator/(int divisor) const {
    // Dividing in Wide covers the lowest 64-bit count divided by -1, whose result does not fit in
    // 64 bits.
    return divisor == 0 ? MaxValue : TimeInterval(Saturated(Wide{Ticks} / divisor), m_AsFrames);
}

TimeInterval TimeInterval::operator/(double divisor) const {
    return divisor == 0 ? MaxValue : TimeInterval(Truncated(Ticks / divisor), m_AsFrames);
}

double TimeInterval::operator/(TimeInterval other) const {
    const auto [a, b] = OfOneKind(*this, other);
    return b.Ticks == 0 ? 0 : static_cast<double>(a.Ticks) / b.Ticks;
}

int TimeInterval::CompareTo(TimeInterval other) const {
    const auto [a, b] = OfOneKind(*this, other);
    return (a.Ticks > b.Ticks) - (a.Ticks < b.Ticks);
}

bool TimeInterval::Equals(TimeSpan span) const {
    return m_AsFrames ? Floats::Relatively(SystemTicks(), span.Ticks(), 0.01f) : Ticks == span.Ticks();
}

// The kind is mixed in because operator== compares it as well.
int TimeInterval::GetHashCode() const {
    return Hashing::MixHashes(m_AsFrames, Ticks, Ticks >> 32);
}

engine::Wait TimeInterval::Yield(bool scaledTime) const {
    // Zero and negative values also wait for the next frame, whichever kind they count.
    if (Ticks < 2) return engine::NextFrame();
    if (m_AsFrames) return engine::Frames(Frames());
    return scaledTime ? engine::Seconds(FSeconds()) : engine::RealSeconds(FSeconds());
}

// Changes the value on each call: 3 frames give true, true and then false as the count reaches 0.
// A value in ticks loses the unscaled length of the last frame each time.
bool TimeInterval::MoveNext() {
    DecrementFrame();
    return Ticks > 0;
}

}  // namespace core
