#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/time_interval.h"

namespace analytics::awx {

/// Rounded; the zero time gives 0.
std::int64_t UnixSeconds(core::DateTime time);

/// One use of the app as the service counts them: it survives short trips to the background. Times are UTC ticks. A
/// default one stands for no session, and is stored with nulls.
struct Session {
    using DateTime = core::DateTime;
    using Times = std::optional<std::vector<std::int64_t>>;

    std::optional<std::string> ID;
    std::optional<std::string> PreviousID;
    /// How many sessions of this installation came before it.
    int Index = 0;
    /// The first start and every resume.
    Times Starts;
    /// As many as there are starts while paused, and one fewer while running.
    Times Pauses;
    /// 0 while open.
    std::int64_t Closed = 0;
    std::int64_t Updated = 0;
    /// From then on a paused session counts as ended.
    std::int64_t Expiry = 0;

    Session() = default;
    Session(DateTime now, int index, std::optional<std::string> prevID);

    explicit operator bool() const { return Updated > 0; }
    bool operator==(const Session& other) const { return Updated == other.Updated && ID == other.ID; }

    // The zero time when there is none.
    DateTime FirstStart() const;
    DateTime LastStart() const;
    DateTime LastPause() const;
    DateTime LastNow() const;
    DateTime ClosedAt() const;
    /// The date of the first start.
    DateTime Today() const { return FirstStart().Date(); }

    bool IsFirst() const { return Index == 0; }
    bool IsStitched() const { return Starts && Starts->size() > 1; }
    bool IsPaused() const { return HasBegun() && Pauses->size() == Starts->size(); }
    /// False for an empty session, and for a stored one that lacks its lists.
    bool HasBegun() const { return Starts && Pauses && !Starts->empty(); }
    bool IsClosedOrExpired(DateTime now) const { return Closed > 0 || now.Ticks() >= Expiry; }

    /// The end of the grace interval, or the next midnight if that comes first.
    static std::int64_t CalcExpiry(DateTime now);
    /// The time spent running. With pauses it is at most a day.
    core::TimeInterval CalcDuration(DateTime now) const;

    // Each changes nothing, and answers false, when the session is in no state for it.
    bool TryResume(DateTime now);
    /// A second pause moves the first.
    bool TryPause(DateTime now);
    bool TryClose(DateTime now);
    /// Ends the session at the moment the app left.
    bool TryCloseAtPause(DateTime now);

private:
    void Prolong(DateTime now);

    DESCRIBE(Session, (), ID, PreviousID, Index, Starts, Pauses, Closed, Updated, Expiry)
};

}  // namespace analytics::awx
