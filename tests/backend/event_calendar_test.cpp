/*
 * Asks EventCalendarAt for the calendar at a given moment and seed, then compares the previous,
 * current and next events with each other or with those of another call. Moments are built from
 * CalendarStart and whole event lengths, so the ids expected here can be counted by hand.
 */
#include "backend/services/event_calendar.h"

#include <gtest/gtest.h>

#include <limits>

namespace backend {
namespace {

constexpr std::int64_t Week = CalendarEventLength;

TEST(EventCalendarTest, ListsTheEndedTheRunningAndTheComingEvent) {
    const std::int64_t now = CalendarStart + 150 * Week + 3600;
    const EventCalendar calendar = EventCalendarAt(now, 0);
    // After 150 whole events the id is 100 + 150; the extra 3600 put the moment past the event's
    // start, which the strict comparison with the previous end needs.
    EXPECT_EQ(calendar.current.id, 250);
    EXPECT_LE(calendar.current.startDate, now);
    EXPECT_LT(now, calendar.current.endDate);
    EXPECT_LT(calendar.previous.endDate, now);
    EXPECT_GT(calendar.next.startDate, now);
    EXPECT_EQ(calendar.previous.endDate, calendar.current.startDate);
    EXPECT_EQ(calendar.current.endDate, calendar.next.startDate);
    EXPECT_EQ(calendar.previous.id + 1, calendar.current.id);
    EXPECT_EQ(calendar.current.id + 1, calendar.next.id);
    EXPECT_NE(calendar.previous.theme, calendar.current.theme);
    EXPECT_NE(calendar.current.theme, calendar.next.theme);
    EXPECT_NE(calendar.previous.theme, calendar.next.theme);
}

TEST(EventCalendarTest, MovesOnAsTheDaysPassAndKeepsEachEventAsItWas) {
    const std::int64_t now = CalendarStart + 150 * Week + 3600;
    const EventCalendar before = EventCalendarAt(now, 5);
    const EventCalendar sameWeek = EventCalendarAt(now + 5 * 86400, 5);
    EXPECT_EQ(sameWeek.current.id, before.current.id);

    // An event's end is already the first moment of the one after it, so the old next becomes
    // current and the old current becomes previous.
    const EventCalendar after = EventCalendarAt(before.current.endDate, 5);
    EXPECT_EQ(after.previous.id, before.current.id);
    EXPECT_EQ(after.previous.startDate, before.current.startDate);
    EXPECT_EQ(after.previous.theme, before.current.theme);
    EXPECT_EQ(after.current.id, before.next.id);
    EXPECT_EQ(after.current.theme, before.next.theme);
}

TEST(EventCalendarTest, TheSeedTurnsOnlyTheThemes) {
    const std::int64_t now = CalendarStart + 40 * Week;
    const EventCalendar plain = EventCalendarAt(now, 0);
    const EventCalendar turned = EventCalendarAt(now, 1);
    EXPECT_EQ(plain.current.id, turned.current.id);
    EXPECT_EQ(plain.current.startDate, turned.current.startDate);
    // Seed 1 moves the themes on by one event, while ids and dates stay put.
    EXPECT_EQ(turned.current.theme, plain.next.theme);
}

TEST(EventCalendarTest, BeforeItsStartItStillHasAnEndedEvent) {
    // One event length after the start the count gives 100 + 1; the three earlier moments are held
    // to that same pair of ids.
    for (const std::int64_t now : {std::int64_t{0}, CalendarStart - 1, CalendarStart, CalendarStart + Week}) {
        const EventCalendar calendar = EventCalendarAt(now, 0);
        EXPECT_EQ(calendar.previous.id, 100) << now;
        EXPECT_GT(calendar.previous.id, 21);
        EXPECT_EQ(calendar.current.id, 101) << now;
    }
}

TEST(EventCalendarTest, AnyClockGivesEventsInOrderThatNeverWrap) {
    // Near either end of the 64-bit range, adding event lengths to a date could overflow, and a
    // wrapped date would break the order checked below.
    for (const std::int64_t now :
         {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::numeric_limits<std::int64_t>::max() - Week,
          std::numeric_limits<std::int64_t>::max()}) {
        const EventCalendar calendar = EventCalendarAt(now, 7);
        EXPECT_LT(calendar.previous.startDate, calendar.previous.endDate) << now;
        EXPECT_EQ(calendar.previous.endDate, calendar.current.startDate) << now;
        EXPECT_EQ(calendar.current.endDate, calendar.next.startDate) << now;
        EXPECT_LT(calendar.next.startDate, calendar.next.endDate) << now;
        EXPECT_GT(calendar.previous.id, 21) << now;
        EXPECT_EQ(calendar.previous.id + 2, calendar.next.id) << now;
    }
}

}  // namespace
}  // namespace backend
