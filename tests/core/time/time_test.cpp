/*
 * Checks the core time types: DateTime with its zones, text forms, number forms and stored form,
 * then TimeInterval, which holds either ticks of 100 ns or frames. The Dates tests run with Berlin
 * as the local zone, so the local hours they expect are the same on whichever machine runs them.
 * The test of the device zone changes the TZ variable of the whole process and has to put it back.
 * The TimeInterval tests need no fixture, as they work on values alone.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "core/foundation/exceptions.h"
#include "core/json/json.h"
#include "core/time/date_times.h"
#include "core/time/time_interval.h"
#include "core/time/time_zone.h"
#include "engine/scene/routine.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace core {
namespace {

using enum DateTimeKind;
using Interval = TimeInterval;

const DateTime NewYear(2024, 1, 1, 0, 0, 0, Utc);

// The local zone is shared by the whole process, so the destructor drops it again for the tests
// that follow. Berlin is one hour ahead of UTC in winter and two in summer.
class Dates : public test::EngineTest {
protected:
    Dates() { TimeZone::SetLocal(TimeZone::Find("Europe/Berlin")); }
    ~Dates() override { TimeZone::SetLocal(std::nullopt); }
};

TEST_F(Dates, FollowTheCalendarAndTheWallClock) {
    EXPECT_EQ(NewYear.Ticks(), 638396640000000000);
    // Thirty days lead to 31 January. February has no day 31, so AddMonths stops at its last day,
    // the 29th in 2024, which is day 31 + 29 = 60 of the year.
    const DateTime leapDay = NewYear.AddDays(30).AddMonths(1);
    EXPECT_EQ(leapDay, DateTime(2024, 2, 29));
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);

    EXPECT_EQ(DateTimes::NowUnixSeconds(true), StartTime);
    EXPECT_EQ(DateTime::Now().ToString(), "01/15/2027 09:00:00");
    // The clock stands at 09:00 in Berlin, so 24 - 9 = 15 hours remain; counted from the UTC hour,
    // 08:00, it would be 16.
    EXPECT_EQ(Interval::UntilMidnight(true), Interval::OfHours(15));
    EXPECT_TRUE(DateTimes::IsToday(DateTimes::Tomorrow().Ticks() - 1));
    EXPECT_FALSE(DateTimes::IsToday(DateTimes::Tomorrow().Ticks()));
}

TEST_F(Dates, ConvertBetweenZones) {
    const DateTime summer(2024, 7, 1, 12, 0, 0, Utc);
    EXPECT_EQ(summer.ToLocalTime().Hour(), 14);
    // On this night the clocks read half past two twice.
    for (const int hour : {0, 1}) {
        // The clocks go back at 01:00 UTC, so 00:30 and 01:30 UTC both read 02:30 in Berlin. The
        // binary form has to keep which of the two was meant, or one of them would come back an
        // hour off.
        const DateTime instant(2024, 10, 27, hour, 30, 0, Utc);
        EXPECT_EQ(instant.ToLocalTime().Hour(), 2);
        EXPECT_EQ(DateTime::FromBinary(instant.ToLocalTime().ToBinary())->ToUniversalTime(), instant);
    }
    // Berlin is ahead of UTC, so subtracting its offset would pass the earliest date; the
    // conversion stops at MinValue instead.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);

    const TimeZone pacific = TimeZone::Find("US/Pacific").value();
    EXPECT_EQ(pacific.Convert(summer.ToLocalTime()).Hour(), 5);
    EXPECT_TRUE(pacific.IsDaylightSavingTime(summer));
    EXPECT_FALSE(pacific.IsDaylightSavingTime(NewYear));
    EXPECT_EQ(pacific.StandardName(), "Pacific Standard Time");
    EXPECT_FALSE(TimeZone::Find("Middle/Nowhere"));
}

// A rule text that ICU cannot read, set as a device would set it: the day must still turn at local midnight.
TEST(DeviceZone, FollowsTheRuleTextOfTZ) {
    const char* before = std::getenv("TZ");
    // Copied, because setenv may overwrite or free the text that getenv points to. From here on,
    // the pointer only tells whether TZ was set at all.
    const std::string saved = before ? before : "";
    // In the POSIX form the number counts westward from UTC, so -5:30 means five and a half hours
    // ahead: 19:00 becomes 00:30 on the next day.
    setenv("TZ", "<+0530>-5:30", 1);
    tzset();
    TimeZone::SetLocal(std::nullopt);

    const TimeZone local = TimeZone::Local();
    const DateTime evening(2026, 12, 29, 19, 0, 0, Utc);
    EXPECT_EQ(local.UtcOffset(evening), TimeSpan(5, 30, 0));
    EXPECT_EQ(evening.ToLocalTime().Date(), DateTime(2026, 12, 30));
    EXPECT_EQ(evening.ToLocalTime().ToShortTimeString(), "00:30");
    EXPECT_EQ(local.StandardName(), "GMT+05:30");

    // The checks above are EXPECTs, which carry on after a failure, so the old zone is put back
    // even then. A variable that was not set is removed rather than set to nothing.
    before ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();
    TimeZone::SetLocal(std::nullopt);
}

TEST_F(Dates, AreWrittenByPatternAndCulture) {
    const DateTime time(2024, 3, 5, 15, 4, 9);
    EXPECT_EQ(time.ToString("MMMyyyy d/M/yy h tt 'at' dddd"), "Mar2024 5/3/24 3 PM at Tuesday");
    EXPECT_EQ(time.ToString("MMMM dddd", "de"), "März Dienstag");
    EXPECT_EQ(time.ToShortTimeString("en-US"), "3:04 PM");
    EXPECT_EQ(time.ToShortTimeString("de"), "15:04");
    EXPECT_EQ(DateTime::TryParseExact("03052024150409", "MMddyyyyHHmmss"), time);

    const TimeSpan span(49, 1, 15);
    EXPECT_EQ(span.ToString("dd'd 'hh'hr 'mm\\:ss"), "02d 01hr 01:15");
    EXPECT_EQ((-span - TimeSpan(5)).ToString(), "-2.01:01:15.0000005");
}

TEST_F(Dates, SurviveTheirExchangeForms) {
    EXPECT_EQ(DateTimes::ToISO8601(NewYear.AddTicks(1)), "2024-01-01T00:00:00.0000001Z");
    // 18:30 at -05:30 is midnight UTC. The value comes back as local time, so it is written as
    // 01:00 with Berlin's offset.
    EXPECT_EQ(DateTimes::ToISO8601(DateTimes::FromISO8601("2023-12-31T18:30:00.5000000-05:30")),
              "2024-01-01T01:00:00.5000000+01:00");
    EXPECT_EQ(DateTimes::FromISO8601("2024-01-01T00:00:00.0000000").Kind(), Unspecified);
    for (const char* text : {"", "2024-01-01T00:00:00.000Z", "2024-02-30T00:00:00.0000000Z",
                             "0000-01-01T00:00:00.0000000", "2024-01-01T00:00:00.0000000Z "}) {
        EXPECT_THROW(DateTimes::FromISO8601(text), FormatException) << text;
    }
    EXPECT_EQ(DateTimes::ToRFC1123(NewYear), "Mon, 01 Jan 2024 00:00:00 GMT");
    EXPECT_EQ(DateTimes::FromRFC1123("Mon, 01 Jan 2024 00:00:00 GMT"), NewYear);
    EXPECT_THROW(DateTimes::FromRFC1123("Tue, 01 Jan 2024 00:00:00 GMT"), FormatException);

    EXPECT_EQ(DateTimes::ToUnixSeconds(NewYear), 1704067200);
    EXPECT_EQ(DateTimes::ToUnixSeconds({}), 0);
    EXPECT_EQ(DateTimes::ToUnixMillis(DateTimes::Epoch.AddTicks(15000)), 1.5);
    // -0.0005 s is 5000 ticks, yet the result lies 10000 ticks before the epoch: the value is
    // rounded to whole milliseconds, and this half goes away from zero.
    EXPECT_EQ(DateTimes::FromUnixSeconds(-0.0005), DateTimes::Epoch.AddTicks(-10000));
    EXPECT_EQ(DateTimes::ToSpreadsheetDays(DateTime(1900, 1, 1).WithKind(Utc)), 2);
    EXPECT_THROW(DateTimes::FromUnixSeconds(NAN), std::invalid_argument);
    // 1e30 days overflow the 64-bit tick count. 4e6 days are 3.456e18 ticks, which fit, but they
    // end some 10,950 years after 1970, past the last date allowed; hence the two different
    // exceptions.
    EXPECT_THROW(DateTimes::FromUnixDays(1e30), std::overflow_error);
    EXPECT_THROW(DateTimes::FromUnixDays(4e6), std::out_of_range);
}

TEST_F(Dates, KeepTheirKindInThePreferences) {
    DateTimes::SetPrefs(NewYear, "when");
    EXPECT_EQ(engine::Preferences::GetString("when"), "48DC0A5C9900C000");
    for (const DateTime time : {NewYear, NewYear.ToLocalTime(), DateTime(5), DateTime(5, Local), DateTime::MaxValue}) {
        DateTimes::SetPrefs(time, "when");
        EXPECT_EQ(DateTimes::GetPrefs("when"), time);
        EXPECT_EQ(DateTimes::GetPrefs("when").Kind(), time.Kind());
    }
    for (const char* text : {"", "soon", "3FFFFFFFFFFFFFFF", "148DC0A5C9900C000"}) {
        engine::Preferences::SetString("when", text);
        // Starts as a real date, so that the last check proves that a failed read resets the
        // output instead of leaving it alone.
        DateTime time = NewYear;
        EXPECT_FALSE(DateTimes::TryGetPrefs("when", time)) << text;
        EXPECT_EQ(time, DateTime());
    }
}

TEST(TimeInterval, FramesMeetTicksAtSixtyASecond) {
    const Interval frames = Interval::OfFrames(60);
    // Sixty frames and one second rank as equal in order, yet != tells them apart, because one is
    // held in frames and the other in ticks.
    EXPECT_TRUE(frames <= Interval::Second && frames >= Interval::Second && frames != Interval::Second);
    EXPECT_TRUE(frames.Equals(TimeSpan(10'050'000)));
    EXPECT_EQ(frames + Interval::Second, Interval::OfTicks(20'000'000));
    EXPECT_EQ(frames / 7, Interval::OfFrames(8));
    EXPECT_EQ(frames.AtLeast(Interval::Milli), frames);
    EXPECT_EQ(Interval::OfFrames(2.f), Interval::OfFrames(2));
    // Frames are held as whole numbers, so 1.5 of them become ticks: 1.5 / 60 s = 0.025 s =
    // 250,000 ticks.
    EXPECT_EQ(Interval::OfFrames(1.5f), Interval::OfTicks(250'000));
    EXPECT_EQ((Interval::Epoch + frames).ToUnixTime(), 1000);
}

TEST(TimeInterval, RoundsAndSaturates) {
    EXPECT_EQ(Interval(1.9e-7).Ticks, 1);
    EXPECT_EQ(Interval::OfSeconds(-0.5e-7).Ticks, -1);
    // An exact half goes up, the sign of the step does not matter, and a step of 0 gives 0. With a
    // step of 3 even 1 goes up, which fits a half step of 3 / 2 = 1 in whole numbers.
    for (const auto& [ticks, step, rounded] :
         {std::tuple(7, 10, 10), {5, 10, 10}, {4, -10, 0}, {-13, 10, -10}, {1, 3, 3}, {9, 0, 0}, {5, 1, 5}}) {
        EXPECT_EQ(Interval::OfTicks(ticks).RoundToInterval(Interval::OfTicks(step)).Ticks, rounded) << ticks;
    }
    EXPECT_EQ(Interval::Second / 0, Interval::MaxValue);
    EXPECT_EQ(Interval::MaxValue + Interval::Day, Interval::MaxValue);
    // The negated minimum does not fit in 64 bits, so a plain division would overflow. CompareTo
    // below meets the same limit if it subtracts one end from the other.
    EXPECT_EQ(Interval::MinValue / -1, Interval::MaxValue);
    EXPECT_LT(Interval::MinValue.CompareTo(Interval::MaxValue), 0);
    EXPECT_EQ(Interval::OfSeconds(NAN), Interval::Zero);
}

TEST(TimeInterval, ServesAsAWait) {
    using Kind = engine::Wait::Kind;
    EXPECT_EQ(Interval::One.Yield().kind, Kind::Frames);
    EXPECT_EQ(Interval::OfFrames(5).Yield().amount, 5);
    EXPECT_EQ(Interval::Second.Yield(true).kind, Kind::Seconds);
    EXPECT_EQ(Interval::Second.Yield(false).kind, Kind::RealSeconds);
    Interval wait = Interval::OfFrames(3);
    // Each MoveNext uses up one frame of the interval itself, so three frames give true, true,
    // false.
    EXPECT_TRUE(wait.MoveNext() && wait.MoveNext() && !wait.MoveNext());
}

TEST(TimeInterval, IsWrittenInTheUnitThatSuitsIt) {
    // The unit is chosen before rounding: 2,999,999,999 ticks print as 300.0s, while one tick more
    // makes exactly five minutes and switches to 5.0m. Negative values go by their size, which for
    // MinValue cannot be had by flipping the sign in 64 bits.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0t"},
                                                          {29, "29t"},
                                                          {5000, "500.0μs"},
                                                          {10'000, "1.0ms"},
                                                          {12'345'678, "1.2s"},
                                                          {-50'000'000, "-5.0s"},
                                                          {2'999'999'999, "300.0s"},
                                                          {3'000'000'000, "5.0m"},
                                                          {144'000'000'000, "4.0h"},
                                                          {2'592'000'000'000, "3.0d"},
                                                          {Interval::MinValue.Ticks, "-10675199.1d"}};
    for (const auto& [ticks, text] : cases) EXPECT_EQ(Interval::OfTicks(ticks).ToString(), text);
    EXPECT_EQ(Interval::OfFrames(120).ToString(), "120f");
    EXPECT_EQ(Interval::Week.ToString(Interval::Units::Weeks, "F2"), "1.00w");
}

TEST(TimeInterval, ReadsAnyText) {
    // Fractions of a tick are dropped: 2.5f is 2.5 / 60 s, or 416,666.67 ticks. Both the micro
    // sign and the Greek mu are accepted. Units are case-sensitive, so the S of 5S is no unit and
    // the number counts as ticks.
    const std::pair<const char*, std::int64_t> cases[] = {{"1.5s", 15'000'000},
                                                          {"250 ms", 2'500'000},
                                                          {"2min", 1'200'000'000},
                                                          {"1w", 6'048'000'000'000},
                                                          {"10us", 100},
                                                          {"10\u00B5s", 100},
                                                          {"10\u03BCs", 100},
                                                          {"1e3s", 10'000'000'000},
                                                          {"2.5f", 416'666},
                                                          {"7.9t", 7},
                                                          {"5S", 5},
                                                          {"abc", 0},
                                                          {"", 0},
                                                          {"1e30s", Interval::MaxValue.Ticks}};
    for (const auto& [text, ticks] : cases) EXPECT_EQ(Interval::SmolParse(text), Interval::OfTicks(ticks)) << text;
    EXPECT_EQ(Interval::SmolParse("3 "), Interval::OfFrames(3));

    Interval value;
    EXPECT_TRUE(engine::TextForm<Interval>::Parse("45s", value) && value.Seconds() == 45);
    // This reader is stricter than SmolParse: an unknown unit makes it fail, where SmolParse falls
    // back to ticks.
    EXPECT_FALSE(engine::TextForm<Interval>::Parse("45S", value));
}

TEST(TimeInterval, TravelsAsJson) {
    const Interval before = Interval::OfFrames(9);
    // A whole number means ticks and a decimal one seconds. Text goes by its unit, and without one
    // it counts as frames, also inside an object. The last two rows give no length, so the
    // interval stays as it was and ReadJson returns false.
    const std::pair<const char*, Interval> cases[] = {{"42", Interval::OfTicks(42)},
                                                      {"1.5", Interval::OfSeconds(1.5)},
                                                      {R"("90f")", Interval::OfFrames(90)},
                                                      {R"({"Ticks":"123"})", Interval::OfFrames(123)},
                                                      {R"({"Ticks":5,"m_AsFrames":false})", Interval::OfTicks(5)},
                                                      {R"({"m_AsFrames":false})", before},
                                                      {"true", before}};
    for (const auto& [text, expected] : cases) {
        Interval value = before;
        EXPECT_EQ(value.ReadJson(Json::Parse(text)), expected != before) << text;
        EXPECT_EQ(value, expected) << text;
    }
    EXPECT_THROW(Interval().ReadJson(JsonMap{{"Ticks", "soon"}}), FormatException);
    EXPECT_EQ(before.WriteJson(), "\"9f\"");
    EXPECT_EQ(Interval::Second.WriteJson(), "10000000");
}

}  // namespace
}  // namespace core
