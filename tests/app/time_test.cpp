/*
 * Checks the game's clock: how it takes the time from a server, estimates it when none answers,
 * retries, and turns it into dates and countdowns. The server tests set up a back end before
 * starting the app, then step simulated time and compare ServerLead, the server's time less the
 * device's, with the shift given to the server's clock. Stored values survive Restart, so a second
 * launch can show what was kept.
 */
#include "app/prefs/prefs_manager.h"
#include "app/scripted_server.h"
#include "app/time/game_time.h"
#include "app/time/server_time_feature.h"
#include "app/time/timer.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/storage/preferences.h"
#include "support/app_test.h"
#include "support/test_backend.h"

namespace app {
namespace {

using core::DateTime;
using core::TimeZone;

class TimeTest : public test::AppTest {
protected:
    // The local zone is static state shared by the whole process, so it is reset here, even after
    // a failed test, or later tests would compute in the wrong zone.
    ~TimeTest() override { TimeZone::SetLocal(std::nullopt); }

    /// The two clocks drop their fractions apart, so this may be off by one.
    static double ServerLead() {
        return static_cast<double>(GameTime::ServerTimeStamp() - GameTime::GetCurrentTimestamp());
    }

    static DateTime Utc(int month, int day, int hour, int minute = 0) {
        return DateTime(2024, month, day, hour, minute, 0, core::DateTimeKind::Utc);
    }
};

TEST_F(TimeTest, ServerTimeArrivesIgnoresTheDevicesClockAndIsEstimatedOffline) {
    test::TestBackend backend;
    backend.server->ShiftClock(120);
    engine::Object listener;
    int fetches = 0;
    GlobalObserver::AddObserver<OnServerTimeRequestCompleteEvent>(&listener, [&](const auto&) { ++fetches; });
    StartApp();
    EXPECT_FALSE(GameTime::IsServerTimeAvailable());
    EXPECT_EQ(ServerLead(), 0);

    RunSeconds(5);
    EXPECT_EQ(fetches, 1);
    EXPECT_NEAR(ServerLead(), 120, 1);
    const std::int64_t before = GameTime::ServerTimeStamp();
    // The device's clock jumps by more than eleven days, yet the server's time must stay the same
    // to the second. Once fetched, it may not be derived from the wall clock.
    engine::WallClock::Set(StartTime + 1'000'000);
    EXPECT_EQ(GameTime::ServerTimeStamp(), before);

    Restart();
    StartApp();
    RunFrames(5);
    EXPECT_TRUE(GameTime::IsServerTimeAvailable());
    EXPECT_NEAR(ServerLead(), 120, 1);
}

TEST_F(TimeTest, MissedFetchesAreMadeUpForAtThePauseHoweverManyThereWere) {
    test::TestBackend backend;
    backend.Stop();
    StartApp();
    RunFrames(5);
    // More than the clock counts before it stops waiting for the server.
    for (int retry = 0; retry < 11; ++retry) {
        GameTime::RequestServerTime();
        RunFrames(3);
    }
    EXPECT_FALSE(GameTime::IsServerTimeAvailable());
    EXPECT_NEAR(ServerLead(), 0, 1);

    backend.Start();
    backend.server->ShiftClock(300);
    // No request is made by hand here: going through pause and resume has to bring the fetch,
    // although the retries before it have run out.
    engine::Application::SendPause(true);
    engine::Application::SendPause(false);
    RunFrames(5);
    EXPECT_TRUE(GameTime::IsServerTimeAvailable());
    EXPECT_NEAR(ServerLead(), 300, 1);
}

TEST_F(TimeTest, AFailingFetchIsTriedAgainLessAndLessOftenPastTheLimitUntilOneComes) {
    test::ScriptedServer server;
    server.AnswerWith(R"({"status":"error","result":{}})");
    engine::Object listener;
    int fetches = 0;
    GlobalObserver::AddObserver<OnServerTimeRequestCompleteEvent>(&listener, [&](const auto&) { ++fetches; });
    StartApp();
    RunSeconds(1800);
    const std::size_t asked = server.Posts("getTime").size();
    EXPECT_GT(asked, static_cast<std::size_t>(ServerTimeFeature::RequestLimit));
    // After the first few, once a minute at most: 30 in half an hour, and the ramp before them.
    EXPECT_LT(asked, 40u) << "asked too often";
    EXPECT_FALSE(GameTime::IsServerTimeAvailable());

    server.AnswerWith([](const auto&, httplib::Response& response) {
        // The time is worked out anew for each request, so the lead is 86400 seconds whichever
        // retry gets the answer.
        const std::int64_t dayAhead = engine::WallClock::UnixSeconds() + 86400;
        response.set_content(fmt::format(R"({{"status":"ok","result":{{"timestamp":{}}}}})", dayAhead), "text/plain");
    });
    // By now the retries are up to a minute apart, so the wait has to allow for more than a few
    // frames.
    ASSERT_TRUE(RunUntil(GameTime::IsServerTimeAvailable, 600));
    EXPECT_EQ(fetches, 1);
    EXPECT_NEAR(ServerLead(), 86400, 1);
    const std::size_t fetchedAfter = server.Posts("getTime").size();
    RunSeconds(1800);
    EXPECT_EQ(server.Posts("getTime").size(), fetchedAfter) << "asked again after the clock came";
}

TEST_F(TimeTest, AnEstimateFromAnEarlierRunStillWaitsForTheServersClock) {
    test::TestBackend backend;
    StartApp();
    ASSERT_TRUE(RunUntil(GameTime::IsServerTimeAvailable));

    // The back end is down at the next launch, and its clock is three days ahead of the device's by now.
    Restart();
    // The back end stops before StartApp, so the first fetch of this launch fails and only the
    // stored values can give a time.
    backend.Stop();
    engine::Object listener;
    int fetches = 0;
    GlobalObserver::AddObserver<OnServerTimeRequestCompleteEvent>(&listener, [&](const auto&) { ++fetches; });
    StartApp();
    RunSeconds(60);
    EXPECT_TRUE(GameTime::IsServerTimeAvailable());
    EXPECT_NEAR(ServerLead(), 0, 1) << "the estimate rests on the device's clock";

    backend.Start();
    backend.server->ShiftClock(3 * 86400);
    // The estimate must not raise the event. If it did, fetches would already be 1, this wait
    // would end at once and the lead would still be near 0.
    EXPECT_TRUE(RunUntil([&] { return fetches == 1; }, 300));
    EXPECT_NEAR(ServerLead(), 3 * 86400, 2);
}

TEST_F(TimeTest, DamagedStoredTimesCountAsAbsent) {
    for (const char* damage : {"soon", "9223372036854775807", "-5"}) {
        Restart();
        engine::Preferences::SetString(ServerTimeFeature::LastFetchedTimeKey, damage);
        // The companion value is a valid number, so the damaged time alone must be enough to
        // reject the pair.
        engine::Preferences::SetString(ServerTimeFeature::ServerTimeFetchedTimeStampKey, "1700000000");
        engine::Preferences::SetString("leaderboardLatestUploadDate", damage);
        StartApp();
        EXPECT_FALSE(GameTime::IsServerTimeAvailable()) << damage;
        EXPECT_EQ(ServerLead(), 0) << damage;
        EXPECT_EQ(PrefsManager::GetLatestUploadDate(), DateTime::MinValue) << damage;
    }
}

TEST_F(TimeTest, TheServersDayAndThePlayersDayBeginApart) {
    StartApp();
    TimeZone::SetLocal(TimeZone::Find("US/Pacific"));
    const auto seconds = [](DateTime date) { return GameTime::ConvertToEpochTicksInSecond(date); };
    // At UTC-8, 03:30 on the 11th is 19:30 on the 10th, so the two days differ.
    engine::WallClock::Set(seconds(Utc(1, 11, 3, 30)));

    EXPECT_EQ(GameTime::ServerTimeTodayMidnightTicksInSecond(), seconds(Utc(1, 11, 0)));
    // The results with an offset are not true instants: they are local clock readings counted as
    // if they were UTC, which is why Utc() builds the expected values.
    EXPECT_EQ(GameTime::ServerTimeTodayWithTimezoneOffset(), seconds(Utc(1, 10, 0)));
    EXPECT_EQ(GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond(), seconds(Utc(1, 10, 19, 30)));
    EXPECT_EQ(GameTime::EpochTicksInSecond(), seconds(Utc(1, 10, 19, 30)));
    EXPECT_EQ(GameTime::TodayMidnightTicksInSecond(), seconds(Utc(1, 10, 0)));
}

TEST_F(TimeTest, PacificTimesAreShownInStandardTimeAllYear) {
    StartApp();
    for (const int month : {1, 7}) {
        // 07:30 UTC less eight hours is 23:30 on the 4th. With summer time, July would show 00:30
        // on the 5th.
        EXPECT_THAT(GameTime::GetFormattedStartDatePST(Utc(month, 5, 7, 30)),
                    testing::ContainsRegex(" 4 @ 11:30.*PM PST$"));
    }
}

TEST_F(TimeTest, ALocalDateTakesTheOffsetInForceOnIt) {
    // Berlin kept no summer time in 1970, and Samoa lay east of the date line then: both days would come out wrong.
    const auto seconds = [](DateTime date) { return GameTime::ConvertToEpochTicksInSecond(date); };
    const struct {
        const char* zone;
        DateTime utc;
        int day, hour;
    } cases[] = {{"Europe/Berlin", Utc(7, 5, 22, 30), 6, 0},
                 {"Europe/Berlin", Utc(12, 5, 22, 30), 5, 23},
                 {"Pacific/Apia", Utc(3, 5, 12), 6, 1}};
    for (const auto& [zone, utc, day, hour] : cases) {
        TimeZone::SetLocal(TimeZone::Find(zone));
        const DateTime local = GameTime::ConvertEpochSecondsToLocalDateTime(seconds(utc));
        EXPECT_EQ(local.Day(), day) << zone;
        EXPECT_EQ(local.Hour(), hour) << zone;
    }
    EXPECT_EQ(GameTime::ConvertEpochSecondsToLocalDateTime(-1), GameTime::EpochStartDate);
}

TEST_F(TimeTest, TimesOutOfRangeGiveTheNearestDate) {
    constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(GameTime::ConvertEpochSecondsToSystemDateTime(-5), GameTime::EpochStartDate);
    EXPECT_EQ(GameTime::ConvertEpochSecondsToSystemDateTime(huge), DateTime::MaxValue);
    // The difference does not fit in 64 bits and must come back as zero, not wrap. The next line
    // shows the order of arguments: from 40 to 100 is 60.
    EXPECT_EQ(GameTime::TimeSpanBetween(huge, -huge), core::TimeSpan::Zero);
    EXPECT_EQ(GameTime::TimeSpanBetween(40, 100).TotalSeconds(), 60);
    EXPECT_EQ(DateTimeUtil::ParseToTimestamp(DateTime::MaxValue), std::numeric_limits<std::int32_t>::max());
    // 2^30 days are about 9.3e13 seconds, so the product must be formed in 64 bits.
    EXPECT_EQ((ServerTimeOffset{1 << 30, 0, 0, 1}.TotalSeconds()), (std::int64_t{86400} << 30) + 1);
}

TEST_F(TimeTest, ACountdownCallsBackOnceUnlessReplacedOrForced) {
    auto& timer = Spawn<Timer>();
    int calls = 0;
    timer.onCountdownFinishedDelegate = [&] { ++calls; };
    RunFrames();

    timer.StartCountdown(2);
    RunSeconds(1);
    // Restarting after one second drops the first countdown, which would have fired a second from
    // now. The new one is still silent after 4.9 seconds and has fired by 5.1.
    timer.StartCountdown(5);
    RunSeconds(4.9f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 1);

    timer.StartCountdown(1);
    // Forcing the end stops the countdown without calling the delegate, so the count stays at 1
    // past the time it would have fired.
    timer.ForceFinishCountdown();
    RunSeconds(2);
    EXPECT_EQ(calls, 1);
    // A countdown of zero calls back inside StartCountdown, before another frame runs.
    timer.StartCountdown(0);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace app
