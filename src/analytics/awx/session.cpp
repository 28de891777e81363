#include "analytics/awx/session.h"

#include <algorithm>

#include "analytics/awx/ashwing_cloud.h"
#include "core/foundation/floats.h"
#include "core/text/strings.h"
#include "core/time/date_times.h"

namespace analytics::awx {

using core::DateTime;
using core::TimeInterval;

namespace {

/// The ticks may come from a file.
DateTime Utc(std::int64_t ticks) {
    return DateTime::Clamped(ticks, core::DateTimeKind::Utc);
}

DateTime LastOf(const Session::Times& times) {
    return Utc(times && !times->empty() ? times->back() : 0);
}

}  // namespace

std::int64_t UnixSeconds(DateTime time) {
    return core::Floats::Rounded(core::DateTimes::ToUnixSeconds(time));
}

Session::Session(DateTime now, int index, std::optional<std::string> prevID)
    : ID(core::Strings::MakeGUID()), PreviousID(std::move(prevID)), Index(index) {
    Starts.emplace().push_back(now.Ticks());
    Pauses.emplace();
    Prolong(now);
}

DateTime Session::FirstStart() const {
    return Utc(HasBegun() ? Starts->front() : 0);
}

DateTime Session::LastStart() const {
    return LastOf(Starts);
}

DateTime Session::LastPause() const {
    return LastOf(Pauses);
}

DateTime Session::LastNow() const {
    return Utc(Updated);
}

DateTime Session::ClosedAt() const {
    return Utc(Closed);
}

std::int64_t Session::CalcExpiry(DateTime now) {
    const std::int64_t grace = AshwingCloud::Advanced::MultitaskGraceInterval().SystemTicks();
    const std::int64_t untilMidnight = core::TimeSpan::TicksPerDay - now.TimeOfDay().Ticks();
    return now.Ticks() + (grace < 0 ? untilMidnight : std::min(grace, untilMidnight));
}

TimeInterval Session::CalcDuration(DateTime now) const {
    if (!HasBegun()) return TimeInterval::Zero;
    const DateTime end = Closed > 0 ? ClosedAt() : now;
    if (Pauses->empty()) return end - FirstStart();

    TimeInterval total;
    const auto add = [&](DateTime from, DateTime to) { total += TimeInterval(to - from).AtLeast(TimeInterval::Zero); };
    for (std::size_t i = 0; i < std::min(Starts->size(), Pauses->size()); ++i)
        add(Utc((*Starts)[i]), Utc((*Pauses)[i]));
    if (Pauses->size() < Starts->size()) add(LastStart(), end);
    return total.AtMost(TimeInterval::Day);
}

bool Session::TryResume(DateTime now) {
    if (!IsPaused()) return false;
    Starts->push_back(now.Ticks());
    Prolong(now);
    return true;
}

bool Session::TryPause(DateTime now) {
    if (IsPaused()) {
        Pauses->back() = now.Ticks();
    } else if (HasBegun() && Pauses->size() + 1 == Starts->size()) {
        Pauses->push_back(now.Ticks());
    } else {
        return false;
    }
    Prolong(now);
    return true;
}

bool Session::TryClose(DateTime now) {
    if (Closed > 0) return false;
    Closed = Updated = now.Ticks();
    return true;
}

bool Session::TryCloseAtPause(DateTime now) {
    if (Closed > 0 || !Pauses || Pauses->empty() || Pauses->front() == 0) return false;
    Closed = Pauses->back();
    Updated = now.Ticks();
    return true;
}

void Session::Prolong(DateTime now) {
    Updated = now.Ticks();
    Expiry = CalcExpiry(now);
}

}  // namespace analytics::awx
