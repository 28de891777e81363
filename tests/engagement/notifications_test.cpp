/*
 * Tests when reminders fire, which shown notices are put away again, and how the player's
 * permission is asked for and kept. The plain tests call the time, clean-up and parsing functions
 * directly with fixed moments. The fixture's tests launch the game, answer its prompts and the
 * system's dialogs by script, move the clock and then read the tray. Permission comes first there:
 * without it the switch does not stay on and the tray stays empty. The local time zone, the wall
 * clock and the centre's wrapper are shared by the whole program, so a test that replaces the zone
 * or the wrapper has to put it back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/player_rows.h"
#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "core/time/date_times.h"
#include "core/time/time_zone.h"
#include "engagement/notifications/android_notification_center_wrapper.h"
#include "engagement/notifications/local_notification_action.h"
#include "engagement/notifications/local_notification_type.h"
#include "engagement/notifications/mobile_notifications_manager.h"
#include "engagement/notifications/notification_center.h"
#include "engagement/notifications/notification_controller.h"
#include "engagement/notifications/outdated_notifications.h"
#include "engine/base/clock.h"
#include "engine/storage/preferences.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/events/snake_live_event.h"
#include "player/settings/global_game_settings.h"
#include "support/game_test.h"

namespace engagement {
namespace {

using core::DateTime;
using core::TimeSpan;
using testing::IsEmpty;
using testing::SizeIs;

using Manager = MobileNotificationsManager;

// Gives the tests short ways to the controller, the saved choice, the tray and the system's last
// answer, and steps that wait for a dialog before they answer it.
class NotificationsTest : public test::GameTest {
protected:
    // Resets the zone here and not at the end of a test, because a failed ASSERT leaves the test
    // early and the next one would run in the wrong zone.
    ~NotificationsTest() override { core::TimeZone::SetLocal(std::nullopt); }

    static void Configure(std::string_view json) {
        app::SharedAppConfig::LocalConfig()->Overwrite(json);
        app::SharedAppConfig::LocalConfig()->OnConfigUpdated();
    }
    // Looked up at each use, so that after Close and a new launch a test gets the new controller
    // and not a reference to the old one.
    static NotificationController& Controller() { return *NotificationController::Current; }
    // Reads the saved choice apart from the controller's switch, as the two are checked
    // separately.
    static bool StoredOptIn() { return player::GlobalGameSettings::Instance->IsNotificationsEnabled(); }
    // Counts what is on display now; a reminder that is scheduled but not yet due does not count.
    static std::size_t Tray() { return NotificationCenter::GetAllDisplayedNotifications().size(); }
    static RequestStatus Answer() { return Manager::RequestResult().Status; }
    void WaitFor(std::string_view text) {
        // A failure here ends only this method, as ASSERT returns from the function it stands in;
        // the calling test goes on with its next step.
        ASSERT_TRUE(RunUntil(
            [text] {
                return std::ranges::any_of(Texts(),
                                           [text](const std::string& shown) { return shown.find(text) != shown.npos; });
            },
            2))
            << text;
    }
    /// Answers the system's permission dialog with a command of the script.
    void AnswerTheSystem(const std::string& command) {
        // Waiting for the dialog's text makes sure that the tap or key reaches the dialog and not
        // the screen beneath it.
        WaitFor("notifications?");
        Play(command + "\n frames 10");
    }
    /// The system's settings screen for the game's notifications, answered.
    void SetInTheSystemSettings(bool allow) {
        NotificationCenter::OpenNotificationSettings();
        WaitFor("Settings:");
        Play(allow ? "tap AlertAccept\n frames 10" : "tap AlertCancel\n frames 10");
    }
    /// A day and a half away and back.
    void Sleep() { Play("event pause\n clock +130000\n event resume\n frames 5"); }
};

TEST(ReminderTimesTest, FollowTheirTriggerFromTodayOnTheLocalClock) {
    // Unix seconds, 08:00 UTC on 15 January 2027. The hour on the local clock still depends on the
    // machine's zone, so the expected values are built from Now and Today.
    engine::WallClock::Set(1'800'000'000);
    const DateTime now = DateTime::Now();
    const DateTime today = DateTime::Today();
    const auto at = [&](int days, int hour, int minute) { return today.AddDays(days) + TimeSpan(hour, minute, 0); };
    // The hour before the present one, or -1 in the first hour of the day, when no earlier hour
    // exists and the checks that need one are skipped. At 08:20 it is 7, which gives a trigger of
    // 700.
    const int pastHour = now.Hour() > 0 ? now.Hour() - 1 : -1;

    // A time of day already past today moves on a day; hours are not capped, minutes stop at 59.
    if (pastHour >= 0) {
        EXPECT_EQ(Manager::DaysAfterSessionTrigger(0, pastHour * 100), at(1, pastHour, 0));
    }
    // The time of day is written as hours times 100 plus minutes. So 1275 is 12 hours and 75
    // minutes, held to 12:59, and 2530 is 25:30, which carries day 2 over to 01:30 on day 3. A
    // negative value counts as midnight.
    EXPECT_EQ(Manager::DaysAfterSessionTrigger(2, 0), at(2, 0, 0));
    EXPECT_EQ(Manager::DaysAfterSessionTrigger(2, -5), at(2, 0, 0));
    EXPECT_EQ(Manager::DaysAfterSessionTrigger(2, 1275), at(2, 12, 59));
    EXPECT_EQ(Manager::DaysAfterSessionTrigger(2, 2530), at(3, 1, 30));

    // Today's weekday fires today while the time is ahead, else a week later.
    const int weekday = static_cast<int>(now.DayOfWeek());
    // During the minute 23:59 itself the time is no longer ahead, so a week is added; at any other
    // moment the trigger is still today.
    EXPECT_EQ(Manager::FixedDayTrigger(weekday, 2359), at(now.Hour() == 23 && now.Minute() == 59 ? 7 : 0, 23, 59));
    if (pastHour >= 0) {
        EXPECT_EQ(Manager::FixedDayTrigger(weekday, pastHour * 100), at(7, pastHour, 0));
    }
    // The remainder wraps the week: from Saturday, 6, two days on is 8 % 7 = 1, Monday.
    EXPECT_EQ(Manager::FixedDayTrigger((weekday + 2) % 7, 930), at(2, 9, 30));
}

TEST(ReminderTimesTest, AValueBeyondTheCalendarGivesNoTime) {
    // The result converts to false when there is no time. The largest int must end that way and
    // not overflow into some valid date, because the scheduler leaves out a row that has no time.
    EXPECT_FALSE(Manager::DaysAfterSessionTrigger(std::numeric_limits<int>::max(), 900));
    EXPECT_FALSE(Manager::FixedDayTrigger(std::numeric_limits<int>::max(), 900));
    EXPECT_FALSE(Manager::DailyRedBadge(std::numeric_limits<int>::max(), 0));
}

TEST(OutdatedNotificationsTest, PutsAwayWhatNoLongerHoldsAndAllButTheNewestOfAKind) {
    const DateTime now(2027, 3, 10, 12, 0, 0, core::DateTimeKind::Local);
    // In seconds, so a quest's slot is three hours long.
    constexpr std::int64_t Slot = 10800;
    // The kind travels as the number in the user info, while the identifier is separate: several
    // identifiers can share one kind, as the quests below do.
    const auto local = [](int id, LocalNotificationType kind, DateTime fired) {
        return Notification{.Identifier = id,
                            .Title = "t",
                            .TriggerDateTime = fired,
                            .UserInfo = {NotificationType::Local, "", static_cast<int>(kind)}};
    };
    using enum LocalNotificationType;
    const std::vector<Notification> displayed = {
        // A quest's notice holds for its slot.
        local(5110, SkinQuest, now - TimeSpan::FromSeconds(Slot)),
        local(5111, SkinQuest, now - TimeSpan::FromSeconds(Slot - 60)),
        // Those that speak of today, on the day before and on the day.
        local(2, SkinChallenge, now.Date() - TimeSpan::FromMinutes(1)),
        local(10, LERemindMe, now.Date()),
        // No moment of its own.
        local(7, HungrySnake, now - TimeSpan::FromDays(5)),
        // Push messages are the sender's, whatever they carry.
        Notification{.Identifier = 99,
                     .TriggerDateTime = now - TimeSpan::FromDays(5),
                     .UserInfo = {NotificationType::Remote, "", static_cast<int>(SkinQuest)}},
    };
    // The result lists the identifiers to put away. 5110 came exactly 10,800 seconds ago, and the
    // end of the slot already counts as over; 5111 has 60 seconds left. Notice 2 came a minute
    // before midnight and so speaks of yesterday, while 10 came at midnight and belongs to today.
    EXPECT_THAT(OutdatedNotifications(displayed, now, Slot), testing::UnorderedElementsAre(5110, 2));

    // Of one kind the newest stays, wherever it stands.
    const std::vector<Notification> several = {local(5112, SkinQuest, now - TimeSpan::FromMinutes(5)),
                                               local(5110, SkinQuest, now - TimeSpan::FromMinutes(1)),
                                               local(5111, SkinQuest, now - TimeSpan::FromMinutes(9))};
    // All three are within their slot, so only their age decides: 5110 came one minute ago and
    // stays, and those of five and nine minutes ago go.
    EXPECT_THAT(OutdatedNotifications(several, now, Slot), testing::UnorderedElementsAre(5112, 5111));

    // Once the quests are known, a notice holds while its skin's quest runs, however long ago it came: the quests come
    // round again; another skin's goes, in its slot or not.
    const std::vector<Notification> quests = {local(5110, SkinQuest, now - TimeSpan::FromDays(1)),
                                              local(5111, SkinQuest, now - TimeSpan::FromMinutes(9))};
    // The last argument is the skin of the running quest, and a notice's identifier is 5000 plus
    // its skin. So 110 keeps 5110 although it is a day old, and 112 keeps neither.
    EXPECT_THAT(OutdatedNotifications(quests, now, Slot, {}, 110), testing::ElementsAre(5111));
    EXPECT_THAT(OutdatedNotifications(quests, now, Slot, {}, 112), testing::UnorderedElementsAre(5110, 5111));
}

TEST(OutdatedNotificationsTest, AnEventsRemindersGoWhenTheEventsThatRanAsTheyCameHaveEnded) {
    const DateTime now(2027, 3, 10, 12, 0, 0, core::DateTimeKind::Utc);
    const auto days = [&](double count) { return now + TimeSpan::FromDays(count); };
    // One event ended two days ago, one runs, and one overlapped both.
    const std::vector<EventRun> events = {{days(-9), days(-2)}, {days(-2), days(5)}, {days(-4), days(1)}};
    // The events are given in UTC, but a shown notification carries local time, so the moment is
    // converted here. The number of days then means the same on both sides.
    const auto reminder = [](int id, LocalNotificationType kind, DateTime fired) {
        return Notification{.Identifier = id,
                            .Title = "t",
                            .TriggerDateTime = fired.ToLocalTime(),
                            .UserInfo = {NotificationType::Local, "", static_cast<int>(kind)}};
    };
    using enum LocalNotificationType;
    // Reminder 5 came on day -6, when only the first event ran, and that one has ended. Reminder 3
    // came on day -3, within the first and the third, and the third lasts until day 1. Reminder 4
    // came on day -1, when both events that still run were on.
    const std::vector<Notification> displayed = {
        reminder(5, EventLeaderboard, days(-6)),
        // Came while the overlapping event, which still runs, ran too.
        reminder(3, EventEndsSoon, days(-3)),
        reminder(4, WeeklyLiveEvent, days(-1)),
    };
    EXPECT_THAT(OutdatedNotifications(displayed, now.ToLocalTime(), 10800, events), testing::ElementsAre(5));
    // Without the events, or come while none of them ran, none is known to be over.
    EXPECT_THAT(OutdatedNotifications(displayed, now.ToLocalTime(), 10800), testing::IsEmpty());
    // Day -20 lies before every event in the list, so no ended event can be tied to this reminder
    // and it stays.
    const std::vector<Notification> before = {reminder(15, EventLeaderboard, days(-20))};
    EXPECT_THAT(OutdatedNotifications(before, now.ToLocalTime(), 10800, events), testing::IsEmpty());
}

TEST(OutdatedNotificationsTest, AQuestsSlotAndItsNoticeKeepToRealTimeWhenTheClocksChange) {
    core::TimeZone::SetLocal(core::TimeZone::Find("Europe/Helsinki"));
    constexpr std::int64_t Slot = 10800, Hour = 3600;
    // Summer time begins and ends at 01:00 UTC on these days.
    constexpr std::int64_t Forward = 1'806'195'600, Back = 1'824'944'400;
    const auto local = [](std::int64_t unixSeconds) {
        return core::DateTimes::FromUnixSeconds(unixSeconds).ToLocalTime();
    };
    // Takes real seconds and stores the local reading, so each case passes through the zone's
    // conversion just as a shown notice does.
    const auto quest = [&](std::int64_t fired) {
        return Notification{
            .Identifier = 5110,
            .TriggerDateTime = local(fired),
            .UserInfo = {NotificationType::Local, "", static_cast<int>(LocalNotificationType::SkinQuest)}};
    };
    // Both moments are Unix seconds, and a notice is over once three real hours have passed. In
    // spring, from an hour before the change to an hour and a half after it is 2.5 real hours,
    // though the wall clock shows 3.5. In autumn, from an hour before to two and a half after is
    // 3.5 real hours, shown as 2.5.
    struct Case {
        std::int64_t fired, now;
        bool isOver;
    };
    // The wall clock would end a slot across the spring night an hour early, and across the autumn night an hour late.
    for (const Case& at :
         {Case{Forward - Hour, Forward + Hour + Hour / 2, false}, Case{Forward - Hour, Forward + 2 * Hour, true},
          Case{Back - Hour, Back + 2 * Hour + Hour / 2, true}, Case{Back - Hour, Back + Hour, false}}) {
        const std::vector<Notification> displayed = {quest(at.fired)};
        // One notice goes in, so the size of the result is 1 when it is over and 0 when it holds.
        EXPECT_EQ(OutdatedNotifications(displayed, local(at.now), Slot).size(), at.isOver ? 1U : 0U)
            << at.fired << " " << at.now;
    }

    // A notice for the next slot's start fires at that moment, not at that reading of the wall clock.
    for (const std::int64_t now : {Forward - Hour, Back - Hour}) {
        engine::WallClock::Set(now);
        // In spring the start is 02:00 local time and three real hours later the clock reads
        // 06:00; adding three hours to the reading would give 05:00, an hour too early.
        const DateTime fires = Manager::LocalTimeAfter(TimeSpan::FromSeconds(Slot));
        EXPECT_EQ(std::llround(core::DateTimes::ToUnixSeconds(fires.ToUniversalTime())), now + Slot);
    }
    // This test does not use the fixture that resets the zone. The checks above are all EXPECT, so
    // a failed one does not keep this line from running.
    core::TimeZone::SetLocal(std::nullopt);
}

TEST(IntentDataTest, ReadsBackWhatItWroteAndTakesMalformedDataAsAbsent) {
    using Wrapper = AndroidNotificationCenterWrapper;
    const UserInfo info{NotificationType::Remote, "0f3c", 42};
    // Writing and reading are tested as a pair, so the two must agree on the names and types of
    // all three fields.
    const auto back = Wrapper::ParseIntentData(Wrapper::IntentData(info));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NotificationType, NotificationType::Remote);
    EXPECT_EQ(back->TrackingUuid, "0f3c");
    EXPECT_EQ(back->CampaignId, 42);
    // Text that is no JSON object, or a number too large for an int, must not throw or leave a
    // stray campaign. Both no result and a campaign of 0 are accepted.
    for (const char* malformed : {"", "{", "[1]", "\"text\"", "{\"CampaignId\": 1e40}"}) {
        const auto parsed = Wrapper::ParseIntentData(malformed);
        EXPECT_TRUE(!parsed || parsed->CampaignId == 0) << malformed;
    }
    EXPECT_EQ(LocalNotificationTypeName(6), "DailyBadge");
    // A number without a name of its own is given back as its digits.
    EXPECT_EQ(LocalNotificationTypeName(42), "42");
}

TEST(PermissionAnswerTest, BlockedForTheAppIsARefusal) {
    using Answer = AndroidNotificationCenterWrapper::PermissionStatus;
    using Wrapper = AndroidNotificationCenterWrapper;
    EXPECT_EQ(Wrapper::MapStatus(Answer::Allowed), RequestStatus::Granted);
    EXPECT_EQ(Wrapper::MapStatus(Answer::NotRequested), RequestStatus::NotRequested);
    // The three kinds of refusal become one status, so code that reads only the status cannot tell
    // a block for the app from a refused dialog. NotRequested stays apart because the dialog can
    // still be shown then.
    for (const Answer refusal : {Answer::Denied, Answer::DeniedDontAskAgain, Answer::BlockedForApp}) {
        EXPECT_EQ(Wrapper::MapStatus(refusal), RequestStatus::Denied);
    }
}

TEST_F(NotificationsTest, ARowWithoutAValidTimeOrAnyTextIsLeftOutAndTheOthersAreScheduled) {
    LaunchToMenu();
    // Allowing in the system's settings first means that switching on below raises no dialog to
    // answer.
    SetInTheSystemSettings(true);
    Controller().SetIsEnabled(true);
    RunFrames(5);
    ASSERT_TRUE(Controller().IsEnabled());
    // Each row tries one case. Row 7 reaches past the calendar, row 2 has an unknown trigger type,
    // row 5 is disabled, and row 4 has an empty title and a message key without a text. Rows 9, 8
    // and 6 remain, and " +8 " must be read as 8 despite its spaces and sign.
    Configure(R"({"LocalNotificationConfig": [
        {"ID": "7", "Enabled": true, "TitleTextKey": "NotifHungrySnakeTitleText", "TriggerType": 2, "TriggerValue": 2147483647, "TriggerTimeOfDay": 900},
        {"ID": "2", "Enabled": true, "TitleTextKey": "NotifHungrySnakeTitleText", "TriggerType": 99, "TriggerValue": 1, "TriggerTimeOfDay": 900},
        {"ID": "9", "Enabled": true, "TitleTextKey": "NotifHighScoreTitleText", "TriggerType": 5, "TriggerValue": 3, "TriggerTimeOfDay": 900},
        {"ID": " +8 ", "Enabled": true, "TitleTextKey": "NotifMissSnakeTitleText", "TriggerType": 2, "TriggerValue": 1, "TriggerTimeOfDay": 100},
        {"ID": "5", "Enabled": false, "TitleTextKey": "NotifHungrySnakeTitleText", "TriggerType": 2, "TriggerValue": 1, "TriggerTimeOfDay": 900},
        {"ID": "4", "Enabled": true, "TitleTextKey": "", "MessageTextKey": "NoSuchText", "TriggerType": 2, "TriggerValue": 1, "TriggerTimeOfDay": 900},
        {"ID": "6", "Enabled": true, "TitleTextKey": "", "MessageTextKey": "", "TriggerType": 3, "TriggerValue": 1, "TriggerTimeOfDay": 900}
    ]})");
    // The step is ten days in seconds, enough for all three remaining rows to come due while the
    // game is paused.
    Play("event pause\n clock +864000\n event resume\n frames 5");

    // The daily badge has no text by design; a reminder whose texts are missing is left out.
    const std::vector<Notification> shown = NotificationCenter::GetAllDisplayedNotifications();
    ASSERT_THAT(shown, SizeIs(3));
    EXPECT_EQ(shown[0].Identifier, 9);
    EXPECT_EQ(shown[0].Title, "Can you beat 0?");
    EXPECT_EQ(shown[1].Identifier, 8);
    // The row's number is stored as the campaign too, which is where the clean-up of shown notices
    // finds the kind.
    EXPECT_EQ(shown[1].UserInfo.CampaignId, 8);
    EXPECT_EQ(shown[2].Identifier, 6);
    EXPECT_EQ(shown[2].Badge, 1);
    // Joined, so that one check covers both: the sum is empty only if title and body are.
    EXPECT_EQ(shown[2].Title + shown[2].Body, "");
    EXPECT_THAT(log.Text(), testing::HasSubstr("unknown trigger type 99"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("no time the calendar holds"));
}

TEST_F(NotificationsTest, TheEventSkinReminderComesOnTheEventsReminderDate) {
    // West of Greenwich, where the wall clock lies hours behind the Unix second that the dates are written in.
    core::TimeZone::SetLocal(core::TimeZone::Find("America/Los_Angeles"));
    LaunchToMenu();
    SetInTheSystemSettings(true);
    Controller().SetIsEnabled(true);
    const auto& events = liveevents::LiveEventManager::Current;
    ASSERT_TRUE(RunUntil([&] { return events->ActiveLiveEvent() && events->ActiveLiveEvent()->IsActive(); }));
    const liveevents::SnakeLiveEvent& event = *events->ActiveLiveEvent();
    const std::int64_t reminder = event.NearestEventSkinReminderNotificationDate();
    // The test needs a reminder that is still ahead and falls before the event's end; otherwise
    // moving the clock would prove nothing.
    ASSERT_GT(reminder, app::GameTime::GetCurrentTimestamp());
    ASSERT_LT(reminder, event.EndDate);

    LocalNotificationScheduler::ScheduleActiveLiveEventNotifications();
    const auto isTheReminder = [](const Notification& shown) { return shown.Identifier == 3; };
    // Stops a minute before the reminder, and the next step of 120 seconds ends a minute after it.
    // With 5,000 seconds to go the steps are 4,940 and 120. An error of whole hours in the zone
    // would miss this window on one side or the other.
    Play(fmt::format("clock +{}\n frames 5", reminder - app::GameTime::GetCurrentTimestamp() - 60));
    EXPECT_FALSE(std::ranges::any_of(NotificationCenter::GetAllDisplayedNotifications(), isTheReminder));
    Play("clock +120\n frames 5");
    const std::vector<Notification> shown = NotificationCenter::GetAllDisplayedNotifications();
    const auto reminded = std::ranges::find_if(shown, isTheReminder);
    ASSERT_NE(reminded, shown.end());
    EXPECT_EQ(reminded->Title, "The event ends soon!");
}

TEST_F(NotificationsTest, TheEventStartReminderFallsOnTheStartDayOfThePlayersCalendar) {
    LaunchToMenu();
    const auto& events = liveevents::LiveEventManager::Current;
    ASSERT_TRUE(RunUntil([&] { return events->NextPreEventSnakeLiveEvent() != nullptr; }));
    // The conversion to local time has to come before the date is cut off, or the result would be
    // the UTC day, which can differ from the player's.
    const DateTime startDay =
        app::GameTime::ConvertEpochSecondsToSystemDateTime(events->NextPreEventSnakeLiveEvent()->StartDate)
            .ToLocalTime()
            .Date();
    ASSERT_GT(startDay, DateTime::Today().AddDays(1)) << "the next event starts at least two days on";
    EXPECT_EQ(Manager::RemindMeTimeTrigger(0, 1000), startDay + TimeSpan(10, 0, 0));
    // One day before the start plus 25:30 comes to 01:30 on the start day itself.
    EXPECT_EQ(Manager::RemindMeTimeTrigger(-1, 2530), startDay + TimeSpan(1, 30, 0));
}

TEST_F(NotificationsTest, TheFirstLaunchStaysOffAndAnAllowedPromptIsKeptOverARestart) {
    LaunchToMenu();
    EXPECT_FALSE(Controller().IsEnabled());
    EXPECT_TRUE(engine::Preferences::HasKey("firstSetupFinished"));
    // The switch is still off, so a day and a half away brings nothing to the tray.
    Sleep();
    EXPECT_EQ(Tray(), 0u);

    // The game's own prompt, then the system's.
    Controller().OnShouldShowNotificationPermissionRequest(app::NotificationRequestPopupStep::NormalGame);
    WaitFor("Nice run!");
    // This tap accepts the game's own prompt; the same command in the next line answers the
    // system's dialog, which opens only after it.
    Play("tap AlertAccept");
    AnswerTheSystem("tap AlertAccept");
    EXPECT_EQ(Answer(), RequestStatus::Granted);
    EXPECT_TRUE(Controller().IsEnabled());
    EXPECT_TRUE(StoredOptIn());

    // A full stop and a new launch show that the switch is read back from what was saved, as
    // nothing is set again before it is checked.
    Close();
    LaunchToMenu();
    EXPECT_TRUE(Controller().IsEnabled());
    Sleep();
    EXPECT_GT(Tray(), 0u);
    // The clock does not move here, so nothing new can come due and an empty tray shows that the
    // old notices were cleared.
    Play("event pause\n event resume\n frames 5");
    EXPECT_EQ(Tray(), 0u) << "going away again clears what was shown";
}

TEST_F(NotificationsTest, SwitchedOffInTheSystemSettingsIsNoPermission) {
    LaunchToMenu();
    SetInTheSystemSettings(false);
    // The system's settings have already given the answer, so the request ends without a dialog.
    // The frames below let the answer arrive before it is read.
    Controller().OnEnableNotificationConfirm();
    RunFrames(5);
    EXPECT_EQ(Answer(), RequestStatus::Denied);
    EXPECT_FALSE(Controller().IsEnabled());

    SetInTheSystemSettings(true);
    Controller().OnEnableNotificationConfirm();
    RunFrames(5);
    EXPECT_EQ(Answer(), RequestStatus::Granted);
    EXPECT_TRUE(StoredOptIn());
}

TEST_F(NotificationsTest, TheDialogPutAwayOrRefusedTwiceIsNotShownAgain) {
    LaunchToMenu();
    Controller().OnEnableNotificationConfirm();
    AnswerTheSystem("key Escape");
    // Escape closes the dialog without an answer, so the status stays open and the next request
    // may show the dialog once more. The refusal that follows settles it.
    EXPECT_EQ(Answer(), RequestStatus::NotRequested);
    Controller().OnEnableNotificationConfirm();
    AnswerTheSystem("tap AlertCancel");
    EXPECT_EQ(Answer(), RequestStatus::Denied);
    EXPECT_FALSE(StoredOptIn());

    // Two prompts went on to the system: now the switch goes on, and the system's settings are offered instead.
    Controller().OnEnableNotificationConfirm();
    WaitFor("Notifications are off");
    // The switch is on only for as long as the offer is open; declining it turns the switch off
    // again, since the system still blocks.
    EXPECT_TRUE(Controller().IsEnabled());
    Play("tap AlertCancel\n frames 5");
    EXPECT_FALSE(Controller().IsEnabled());
}

TEST_F(NotificationsTest, SwitchingOnWhereTheSystemWasNeverAskedAsksItsDialog) {
    LaunchToMenu();
    // The system reports "not enabled" before it was ever asked, just as it does after a refusal.
    // The controller has to tell the two apart, because only the first case may lead to the
    // dialog.
    ASSERT_FALSE(Manager::IsNotificationEnabled());
    Controller().SetIsEnabled(true);
    AnswerTheSystem("tap AlertCancel");
    EXPECT_EQ(Answer(), RequestStatus::Denied);
    EXPECT_FALSE(Controller().IsEnabled());
    EXPECT_FALSE(StoredOptIn());

    // Once asked and refused, the system does block, and its settings are offered.
    Controller().SetIsEnabled(true);
    WaitFor("Notifications are off");
    Play("tap AlertCancel\n frames 5");
    EXPECT_FALSE(Controller().IsEnabled());

    // After a game reset the count of requests starts again, and the dialog is shown again.
    engine::Preferences::DeleteKey(AndroidNotificationCenterWrapper::NUMBER_OF_PERMISSION_PROMPTS);
    Controller().SetIsEnabled(true);
    AnswerTheSystem("tap AlertAccept");
    EXPECT_EQ(Answer(), RequestStatus::Granted);
    EXPECT_TRUE(Controller().IsEnabled());
    EXPECT_TRUE(StoredOptIn());
}

/// The system's service, as far as the centre's own life goes.
class ServiceMock : public INotificationCenterWrapper {
public:
    MOCK_METHOD(AuthorizationResult, RequestResult, (), (const, override));
    MOCK_METHOD(void, Init, (), (override));
    MOCK_METHOD(void, Dispose, (), (override));
    MOCK_METHOD(Routine, RequestAuthorization, (), (override));
    MOCK_METHOD(void, OpenNotificationSettings, (), (override));
    MOCK_METHOD(bool, IsNotificationEnabled, (), (override));
    MOCK_METHOD(void, ScheduleLocalNotification, (const Notification&), (override));
    MOCK_METHOD(void, CancelScheduledNotificationById, (int), (override));
    MOCK_METHOD(void, CancelAllScheduledNotifications, (), (override));
    MOCK_METHOD(void, CancelAllDisplayedNotifications, (), (override));
    MOCK_METHOD(void, CancelDisplayedNotificationById, (int), (override));
    MOCK_METHOD(bool, HasRequestedAuthorization, (), (const, override));
    MOCK_METHOD(std::vector<Notification>, GetAllDisplayedNotifications, (), (override));
    MOCK_METHOD(std::optional<Notification>, GetLastClickedNotification, (), (override));
};

TEST_F(NotificationsTest, TheCentreIsInitialisedOnceAndDisposedOnlyWhenItWas) {
    LaunchToMenu();
    // A strict mock fails on any call that is not expected, so the test also shows that the centre
    // calls nothing on the service beyond the two methods named below.
    auto owned = std::make_unique<testing::StrictMock<ServiceMock>>();
    // Taken before ownership passes to the centre. The reference is valid only until another
    // wrapper is set, so that has to be the last step.
    ServiceMock& service = *owned;
    NotificationCenter::SetWrapper(std::move(owned));
    int raised = 0;
    int received = 0;
    const test::ScopedListener listener(NotificationCenter::OnInit, [&] { ++raised; });
    // Two calls of Init and three of Dispose follow, and one of each may reach the service.
    EXPECT_CALL(service, Init()).Times(1);
    EXPECT_CALL(service, Dispose()).Times(1);

    // Comes before any Init and so must do nothing; otherwise the single expected Dispose would be
    // used up here.
    NotificationCenter::Dispose();
    NotificationCenter::Init([&](const Notification&) { ++received; });
    // The handler of an ignored second Init must not replace the first one, so this one reports a
    // failure if it is ever called.
    NotificationCenter::Init([](const Notification&) { ADD_FAILURE() << "a second initialisation took hold"; });
    EXPECT_EQ(raised, 1);
    // Raises the callback as the system's service would, which shows that Init connected the
    // handler to it.
    service.OnNotificationReceivedCallback.Invoke(Notification{});
    EXPECT_EQ(received, 1);

    NotificationCenter::Dispose();
    NotificationCenter::Dispose();
    EXPECT_FALSE(NotificationCenter::IsInit());
    // The mock outlives the centre's Dispose, so its callback can still be raised; the count stays
    // at 1 only if Dispose cut the connection.
    service.OnNotificationReceivedCallback.Invoke(Notification{});
    EXPECT_EQ(received, 1) << "a disposed centre passes nothing on";
    // Back to the game's own service; the mock checks its calls as it goes.
    NotificationCenter::SetWrapper(nullptr);
}

}  // namespace
}  // namespace engagement
