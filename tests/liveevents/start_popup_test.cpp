/*
 * Checks the popups that introduce a live event when several events are enabled, and the tap
 * handler of the gacha tutorial. The fixture launches to the menu, waits for an active event and
 * keeps it in running; Open then brings up the start popup through the game's own queue. The tests
 * follow what the popup shows, which of the two start popups presents which event, and how its
 * reminder button works together with the notification settings and with popups queued behind it.
 */
#include "app/events/global_observer.h"
#include "app/prefs/prefs_manager.h"
#include "engagement/notifications/notification_controller.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "support/game_test.h"
#include "ui/menus/live_events/gacha_tutorial_event_handler.h"
#include "ui/menus/live_events/live_event_dates.h"
#include "ui/menus/live_events/live_event_start_popup.h"
#include "ui/menus/live_events/new_live_event_start_popup.h"
#include "ui/shell/popups/popups_manager.h"
#include "ui/shell/ui_manager.h"

namespace ui {
namespace {

using enum game::gameState;
using liveevents::LiveEventManager;
using liveevents::LiveEventSpriteType;

TEST(GachaTutorialEventHandler, TapsTakeTurnsToOpenAndPutAwayTheDrawAndEachControlSaysWhatItIs) {
    std::string heard;
    // The three observers append to one string, so the test checks the order of the events as well
    // as their number. They refer to that local string and are removed at the end for that reason.
    const auto open = app::GlobalObserver::AddObserver<GachaDrawOpenEvent>([&](const auto&) { heard += "open "; });
    const auto away =
        app::GlobalObserver::AddObserver<GachaDrawDismissEvent>([&](const auto&) { heard += "dismiss "; });
    const auto skip =
        app::GlobalObserver::AddObserver<GachaDrawAnimationSkipEvent>([&](const auto&) { heard += "skip "; });

    GachaTutorialEventHandler handler;
    // The three taps send open, dismiss and open, and the skip between the first two does not
    // disturb their turns. The third tap therefore leaves the draw open.
    handler.OnTap();
    handler.OnSkip();
    handler.OnTap();
    handler.OnTap();
    // The direct controls leave the tap's state alone.
    handler.OnDismiss();
    handler.OnOpen();
    EXPECT_TRUE(handler.IsOpen());
    EXPECT_EQ(heard, "open skip dismiss open dismiss open ");

    app::GlobalObserver::RemoveObserver<GachaDrawOpenEvent>(open);
    app::GlobalObserver::RemoveObserver<GachaDrawDismissEvent>(away);
    app::GlobalObserver::RemoveObserver<GachaDrawAnimationSkipEvent>(skip);
}

/// The menus that show several events, with one running.
class SeveralEventsStartPopup : public test::GameTest {
protected:
    static bool Shows(std::string_view text) {
        // A part of a text is enough for a match, so callers can look for a few telling words
        // instead of the full sentence.
        return std::ranges::any_of(Texts(),
                                   [text](const std::string& shown) { return shown.find(text) != shown.npos; });
    }

    void SetUp() override {
        LaunchToMenu();
        Play("until eventphase Active");
        ASSERT_TRUE(LiveEventManager::MultipleEventsEnabled());
        // The assignment inside the assertion is intended: it keeps the event for the tests and
        // stops the setup when there is none.
        ASSERT_TRUE(running = LiveEventManager::RunningEvent());
        player::LocalUser::Update([] { player::LocalUser::SetHasShownCurrentLiveEventTutorial(true); });
    }

    /// Opened as the game opens it: the single event's popup is queued, and its turn shows this one.
    LiveEventStartPopup& Open() {
        UImanager::ShowLiveEventStartPopup();
        // The popup appears when its turn in the queue comes, so it gets half a second. The
        // reference below is returned whether or not it came up, which is why tests that rely on
        // it assert ActiveInHierarchy first.
        RunSeconds(0.5f);
        return *UImanager::current->LiveEventStartUI;
    }

    liveevents::SnakeLiveEvent* running = nullptr;
};

TEST_F(SeveralEventsStartPopup, ItPresentsTheRunningEventWithItsDatesAndTimesAndCanBeClosedAsWellAsPlayed) {
    LiveEventStartPopup& popup = Open();
    ASSERT_TRUE(popup.Owner().ActiveInHierarchy());
    EXPECT_FALSE(UImanager::current->NewLiveEventStartUI->Owner().ActiveSelf());
    EXPECT_EQ(game::CoreGameController::CurrentState(), onEventStartPopup);
    ASSERT_EQ(LiveEventStartPopup::GetPopupType(), StartPopupType::StartEvent);

    EXPECT_TRUE(popup.closeButton->ActiveSelf());
    EXPECT_TRUE(popup.StartEventOkayButton->ActiveSelf());
    EXPECT_TRUE(popup.playButton->ActiveSelf());
    EXPECT_FALSE(popup.PreEventOkayButton->ActiveSelf());
    EXPECT_EQ(popup.DateText->text, RunningEventDatesWithTimes());
    // The comparison above would also hold for two empty strings; looking for the separator makes
    // sure that a range of dates is really there.
    EXPECT_NE(popup.DateText->text.find(" - "), std::string::npos);
    const LiveEventSpriteType pictures[] = {LiveEventSpriteType::SkinAdSprite13, LiveEventSpriteType::SkinAdSprite23,
                                            LiveEventSpriteType::SkinAdSprite33};
    // The loop indexes both lists together, so a difference in size has to end the test before it.
    // The order matters too: picture i must show the sprite of the type at place i.
    ASSERT_EQ(popup.skinImages.size(), std::size(pictures));
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        EXPECT_EQ(popup.skinImages[i]->sprite, running->Sprites.GetSpriteOfType(pictures[i])) << i;
    }
}

TEST_F(SeveralEventsStartPopup, TheNextEventsAnnouncementKeepsThePopupThatPresentsIt) {
    // A day on, the next event starts within the days that announce it.
    Play("event pause\n clock +86400\n event resume\n frames 60");
    liveevents::SnakeLiveEvent* next = LiveEventManager::Current->NextPreEventSnakeLiveEvent();
    ASSERT_TRUE(next && next != running && next->IsStartingSoon());
    // The announcement is asked for only once the next event is ready, so the half second below
    // need not cover its loading.
    ASSERT_TRUE(RunUntil([&] { return next->IsReady(); }));

    UImanager::ShowPreEventPopup();
    RunSeconds(0.5f);
    const NewLiveEventStartPopup& announcement = *UImanager::current->NewLiveEventStartUI;
    EXPECT_TRUE(announcement.Owner().ActiveSelf());
    EXPECT_FALSE(UImanager::current->LiveEventStartUI->Owner().ActiveSelf());
    EXPECT_EQ(announcement.CurrentLiveEvent.get(), next);
    EXPECT_EQ(announcement.GetPopupType(), StartPopupType::PreEvent);
}

TEST_F(SeveralEventsStartPopup, AnEnabledNotificationConfirmsClosesAndTakesTheReminder) {
    LiveEventStartPopup& popup = Open();
    ASSERT_TRUE(popup.Owner().ActiveInHierarchy());
    // The trigger is emptied first, so that finding the running event's LoggingID in it afterwards
    // shows that the handler wrote it.
    player::LocalUser::Update([] { player::LocalUser::SetLastPreEventTrigger(""); });

    popup.HandleEnabledNotification();
    RunSeconds(1);
    EXPECT_EQ(game::CoreGameController::CurrentState(), onEndMenu);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_EQ(player::LocalUser::LastPreEventTrigger(), running->LoggingID);
}

TEST_F(SeveralEventsStartPopup, RemindMeSwitchesNotificationsOnAndMarksTheRunningEventOnceTheDeviceLetsThemThrough) {
    engagement::NotificationController& notifications = *engagement::NotificationController::Current;
    // Notifications start switched off and the event starts without an opt-in, so both changes
    // below come from the click.
    notifications.SetIsEnabled(false);
    LiveEventStartPopup& popup = Open();
    ASSERT_FALSE(app::PrefsManager::HasOptedInRemindMeForEventID(running->ID));

    popup.OnRemindButtonClicked();
    RunSeconds(1);
    EXPECT_EQ(game::CoreGameController::CurrentState(), onEndMenu);
    EXPECT_TRUE(notifications.IsEnabled());
    EXPECT_FALSE(app::PrefsManager::HasOptedInRemindMeForEventID(running->ID)) << "the device has not said yes yet";
    // This stands in for the device's answer. The click alone turns on the game's own setting,
    // while the opt-in for the event is recorded only when this arrives with true.
    engagement::NotificationController::NotificationSettingUpdated.Invoke(true);
    EXPECT_TRUE(app::PrefsManager::HasOptedInRemindMeForEventID(running->ID));
}

/// Closes with its object, as the game's popups do.
struct QueuedNotice : engine::Component, IPopup {
    PopupType Type() const override { return PopupType::ErrorPopup; }
    void Show() override { ++shown; }
    // The dismissal is announced from OnDisable, so that whatever deactivates or destroys the
    // object also tells the observers that the popup is gone.
    void OnDisable() override { app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true)); }
    int shown = 0;
};

TEST_F(SeveralEventsStartPopup, RemindMeAfterARefusalBringsTheSettingsOfferBeforeTheQueuedPopups) {
    engagement::NotificationController& notifications = *engagement::NotificationController::Current;
    // The refusal is produced first: switching notifications on brings up a question, and
    // cancelling it leaves them switched off. Without this the click below would meet a player who
    // has never refused.
    notifications.SetIsEnabled(true);
    ASSERT_TRUE(RunUntil([] { return Shows("notifications?"); }, 2));
    Play("tap AlertCancel\n frames 10");
    ASSERT_FALSE(notifications.IsEnabled());

    LiveEventStartPopup& popup = Open();
    ASSERT_TRUE(popup.Owner().ActiveInHierarchy());
    auto& behind = engine::SceneObject::Create("Notice").AddComponent<QueuedNotice>();
    // The start popup is still open, so the notice has to wait; the count of 0 below confirms that
    // it was queued and not shown at once.
    PopupsManager::Instance->ShowOrAddToQueue(&behind);
    ASSERT_EQ(behind.shown, 0);

    popup.OnRemindButtonClicked();
    // Closing the start popup frees the place for the next popup, and the settings offer has to
    // take it ahead of the notice. The count in the message tells whether the notice got in first.
    ASSERT_TRUE(RunUntil([] { return Shows("Notifications are off"); }, 2)) << "queued shown " << behind.shown;
    EXPECT_EQ(behind.shown, 0) << "the queued popup came first";
    EXPECT_FALSE(popup.Owner().ActiveSelf());

    Play("tap AlertCancel\n frames 10");
    // The notice gets its turn once the offer is cancelled, and gets it once: a second Show before
    // the check would make the count 2 and fail the wait.
    EXPECT_TRUE(RunUntil([&] { return behind.shown == 1; }, 2));
    EXPECT_FALSE(notifications.IsEnabled());
}

}  // namespace
}  // namespace ui
