/*
 * Plays the launched game to check its live event screens: which state shows which popup, what
 * closing one sets off, in what order popups come, and how buttons, cards and texts are filled in.
 * The first fixture goes as far as the menu; the second also waits for an active event and keeps a
 * pointer to it for its tests. Tests set the game's state or call the popups directly. Where a
 * result takes time, they let frames or seconds pass before they read the scene.
 */
#include <functional>

#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "engagement/rating/rate_me_controller.h"
#include "engine/ui/alert/alert.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "support/game_test.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/live_events/last_chance_all_skins_unlocked_popup.h"
#include "ui/menus/live_events/live_event_info_popup.h"
#include "ui/menus/live_events/live_event_start_popup.h"
#include "ui/menus/live_events/live_event_tutorial_popup.h"
#include "ui/menus/live_events/new_live_event_start_popup.h"
#include "ui/shell/popups/popups_manager.h"
#include "ui/shell/ui_manager.h"

namespace ui {
namespace {

using enum game::gameState;

class LiveEventScreens : public test::GameTest {
protected:
    void SetUp() override { LaunchToMenu(); }

    static void SetState(game::gameState state) { game::CoreGameController::current->SetState(state); }
};

TEST_F(LiveEventScreens, EachEventStateShowsItsScreen) {
    const UImanager& router = *UImanager::current;
    const std::pair<game::gameState, const engine::SceneObject*> rows[] = {
        {onEventInfoPopup, &router.LiveEventInfoUI->Owner()},
        {onEventStartPopup, &router.LiveEventStartUI->Owner()},
    };
    for (const auto& [state, screen] : rows) {
        SCOPED_TRACE(engine::EnumName(state));
        SetState(state);
        EXPECT_TRUE(screen->ActiveSelf());
        // Going back to the end menu has to put the screen away again, which also leaves the next
        // row with a clean start.
        SetState(onEndMenu);
        EXPECT_FALSE(screen->ActiveSelf());
    }
}

TEST_F(LiveEventScreens, ClosingTheStartPopupTellsTheQueueOnceAndAfterTheMenuIsBack) {
    LiveEventStartPopup& popup = *UImanager::current->LiveEventStartUI;
    SetState(onEventStartPopup);
    ASSERT_TRUE(popup.Owner().ActiveSelf());

    // Holds the game's state as it was at the moment of each dismissal. One entry equal to
    // onEndMenu therefore proves two things: the event came once, and the state had already
    // changed when it came.
    std::vector<game::gameState> statesWhenDismissed;
    const auto listener =
        app::GlobalObserver::AddObserver<OnPopupDismissedEvent>([&](const OnPopupDismissedEvent& event) {
            // Dismissals of other popups are left out, so they cannot upset the count.
            if (event.Popup == &popup) statesWhenDismissed.push_back(game::CoreGameController::CurrentState());
        });
    popup.GoToNextScreen();
    // The listener refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    app::GlobalObserver::RemoveObserver<OnPopupDismissedEvent>(listener);

    EXPECT_EQ(game::CoreGameController::CurrentState(), onEndMenu);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_EQ(statesWhenDismissed, std::vector<game::gameState>{onEndMenu});
}

TEST_F(LiveEventScreens, TheLastChancesAllSkinsPopupShowsTheEndedEventsSkinsAndRecordsIt) {
    liveevents::LiveEventManager& events = *liveevents::LiveEventManager::Current;
    // The running event, once it has ended.
    ASSERT_TRUE(RunUntil([&] { return events.ActiveLiveEvent() && events.IsEventActive(); }));
    // The number is copied before the clock moves, so that the ended event can still be recognised
    // once it is no longer the active one.
    const int running = events.ActiveLiveEvent()->ID;
    // Moves the clock to 60 seconds past the event's end while the event is paused, then resumes
    // it. With 3600 seconds left, the clock goes forward by 3660.
    Play(fmt::format("event pause\n clock +{}\n event resume\n frames 60",
                     events.ActiveLiveEvent()->EndDate - app::GameTime::ServerTimeStamp() + 60));
    ASSERT_TRUE(RunUntil([&] { return events.LastChanceEvent() && events.LastChanceEvent()->ID == running; }));
    liveevents::SnakeLiveEvent& ended = *events.LastChanceEvent();
    // The skin list is set up and checked first, because with an empty list the loop over the
    // names below would compare nothing.
    ended.SetupLiveEventSkins();
    ASSERT_FALSE(ended.EventSkins.empty());

    events.ShowLastChanceAllSkinsUnlockedPopup();
    RunSeconds(0.5f);
    const auto& popup =
        *UImanager::current->lastChanceAllSkinsUnlockedPopup->GetComponent<LastChanceAllSkinsUnlockedPopup>();
    ASSERT_TRUE(popup.Owner().ActiveInHierarchy());
    // The popup has a fixed set of name fields and the event its own number of skins, so the
    // comparison stops at the shorter of the two. The boss has a field apart from these and is
    // checked after the loop.
    for (std::size_t i = 0; i < std::min(ended.EventSkins.size(), popup.skinNames.size()); ++i) {
        EXPECT_EQ(popup.skinNames[i]->nameText->text,
                  Localized(fmt::format("SnakeSkinName{}Text", ended.EventSkins[i]->ID)));
    }
    EXPECT_EQ(popup.bossName->nameText->text, Localized(fmt::format("SnakeSkinName{}Text", ended.BossSkinID)));
    // Showing the popup also stores the ended event's ID as the last one shown.
    EXPECT_EQ(player::LocalUser::LastShownLastChancAllSkinsUnlockedPopupEventID(), ended.ID);
}

class RunningEventScreens : public LiveEventScreens {
protected:
    void SetUp() override {
        LaunchToMenu();
        Play("until eventphase Active");
        // The single equals sign is meant: it stores the running event for the tests and fails the
        // set-up if there is none.
        ASSERT_TRUE(event = liveevents::LiveEventManager::RunningEvent());
    }

    liveevents::SnakeLiveEvent* event = nullptr;
};

TEST_F(RunningEventScreens, TheRunningEventsStartPopupCanBeClosedAsWellAsPlayed) {
    NewLiveEventStartPopup& popup = *UImanager::current->NewLiveEventStartUI;
    // The event is handed over before the popup is switched on, so the popup already has it when
    // it first shows.
    popup.CurrentLiveEvent = liveevents::Hold(event);
    popup.Owner().SetActive(true);
    ASSERT_EQ(popup.GetPopupType(), StartPopupType::StartEvent);
    EXPECT_TRUE(popup.closeButton->ActiveSelf());
    EXPECT_TRUE(popup.StartEventOkayButton->ActiveSelf());
    EXPECT_TRUE(popup.playButton->ActiveSelf());
    // PreEventOkayButton is for an event that has not begun; the other three buttons stay on
    // together for a running one.
    EXPECT_FALSE(popup.PreEventOkayButton->ActiveSelf());
}

// All three due on one return: the congratulations first, since rating never competes with an event's good news;
// then the rating prompt; the question of notifications after every other popup.
TEST_F(RunningEventScreens, TheLadderWonTheRatingPromptAndTheQuestionOfNotificationsComeInTheirOrder) {
    player::LocalUser::SetHasCompletedTutorial(true);
    player::LocalUser::SetHasPlayedFirstGame(true);
    // The limits are lowered so that the one OnGameEnd below is enough for the rating prompt. The
    // order matters: the values are overwritten, the update is announced, and then the game end is
    // counted.
    app::SharedAppConfig::LocalConfig()->Overwrite(
        R"({"GameConfig": {"RateMeInitial": 1, "MinMassForRateMe": 0, "RateMeSecondsInitial": -1}})");
    app::SharedAppConfig::LocalConfig()->OnConfigUpdated();
    engagement::RateMeController::OnGameEnd();
    player::GlobalGameMetricManager::Instance->IncreaseMetricTotalValue(player::MetricType::GamesAI, 10);
    ASSERT_TRUE(RunUntil([this] { return event->IsDoneLoading(); }, 20)) << "the event's theme never came";
    // Unlocking each skin of the event is what makes the congratulations due.
    for (const int skin : event->SkinIDs) skins::SkinController::Current->UnlockSkin(skin, "test");
    // This is the one return to the menu on which all three are due, so it comes after everything
    // that makes them so.
    SetState(onEndMenu);
    std::vector<std::string> order;
    // Looks every half second, at most 40 times, which makes up to 20 seconds of waiting. It stops
    // early once three entries are noted.
    for (int tries = 0; tries < 40 && order.size() < 3; ++tries) {
        RunSeconds(0.5f);
        const std::vector<std::string> texts = Texts();
        const auto shows = [&](std::string_view text) {
            return std::ranges::any_of(texts, [&](const std::string& shown) { return shown.find(text) != shown.npos; });
        };
        // The congratulations are a state of the game, while the other two are recognised by words
        // on the screen. The state is asked first, so it wins if both apply.
        std::string seen = Probe("state") == "onAllEventSkinsUnlockedUI" ? "all skins won"
                           : shows("Having fun?")                        ? "rate me"
                           : shows("Nice run!")                          ? "notifications"
                                                                         : "";
        // A popup that stays for several rounds is noted once. One that came back after another
        // would be noted again and spoil the expected order.
        if (!seen.empty() && (order.empty() || order.back() != seen)) order.push_back(seen);
        // The back key declines an alert and puts a screen away.
        if (engine::Alert::IsShowing() || Probe("state") != "onEndMenu") Play("key Escape");
    }
    EXPECT_THAT(order, testing::ElementsAre("all skins won", "rate me", "notifications"));
}

TEST_F(RunningEventScreens, WithTheLadderWonEveryPlayStartsTheBoardsMatch) {
    player::LocalUser::SetHasCompletedTutorial(true);
    player::LocalUser::SetHasPlayedFirstGame(true);
    player::LocalUser::SetHasShownKillableReaperTutorial(true);
    liveevents::LiveEventManager& events = *liveevents::LiveEventManager::Current;
    for (const skins::SkinPtr& skin : events.ActiveLiveEventSkins()) {
        skins::SkinController::Current->UnlockSkin(skin->ID, "test");
    }
    // These three conditions are asserted first, so that a wrong game type further down points to
    // the play buttons and not to the set-up.
    ASSERT_TRUE(events.AllEventSkinsUnlocked());
    ASSERT_TRUE(events.ActiveLeaderboardEvent());
    ASSERT_TRUE(leaderboards::EventLeaderboardManager::ShouldEnableEventLeaderboardUI());

    const UImanager& router = *UImanager::current;
    // The three popups each start a match through their own handler. The functions refer to the
    // local router and are called while it is still in scope.
    const std::pair<const char*, std::function<void()>> plays[] = {
        {"info popup", [&] { router.NewLiveEventInfoUI->OnPlayButtonPress(); }},
        {"start popup", [&] { router.NewLiveEventStartUI->OnPlayButtonPress(); }},
        {"tutorial popup",
         [&] { router.newLiveEventTutorialUI->GetComponent<LiveEventTutorialPopup>()->OnNextButtonPressed(); }},
    };
    for (const auto& [popup, play] : plays) {
        SCOPED_TRACE(popup);
        play();
        Play("until state inGame");
        EXPECT_EQ(Probe("gametype"), "Leaderboard");
        // Holds Left until the snake dies, then lets go of the key so that it does not carry into
        // the next match. TapThrough leads back to the end menu, where the next row starts.
        Play("keydown Left\n until state onDeath 60\n keyup Left");
        TapThrough("onEndMenu", {"Close", "Continue", "Ok", "AlertCancel"});
    }
}

TEST_F(RunningEventScreens, InfoCardsPastTheLadderAreHiddenAndTheRestShowItsSkins) {
    // With several events at once the boss is not among the cards, so the single event's layout has one card spare.
    ASSERT_TRUE(liveevents::LiveEventManager::MultipleEventsEnabled());
    const LiveEventInfoPopup& popup = *UImanager::current->NewLiveEventInfoUI;
    popup.Owner().SetActive(true);
    const skins::SkinList& ladder = liveevents::LiveEventManager::Current->ActiveLiveEventSkins();
    ASSERT_GT(ladder.size(), 0u);
    // There must be strictly fewer skins than cards, or no hidden card would be checked. With four
    // skins and five cards, say, cards 0 to 3 are on and card 4 is off.
    ASSERT_LT(ladder.size(), popup.eventSkinObjects.size());
    for (std::size_t i = 0; i < popup.eventSkinObjects.size(); ++i) {
        SCOPED_TRACE(i);
        const LiveEventSkinObject& card = *popup.eventSkinObjects[i];
        EXPECT_EQ(card.Owner().ActiveSelf(), i < ladder.size());
        if (i < ladder.size()) {
            EXPECT_EQ(card.skinID(), ladder[i]->ID);
        }
    }
}

// The info popup is filled in while it waits hidden in the queue; its close button is still placed once it shows, as
// it is for a popup filled in while shown.
TEST_F(RunningEventScreens, AnInfoPopupFilledInWhileHiddenPlacesItsCloseButtonWhenItShows) {
    LiveEventInfoPopup& popup = *UImanager::current->LiveEventInfoUI;
    // Fills the popup either hidden or shown, makes sure it is shown, and returns where its close
    // button ends up after two frames. The popup is hidden again at the end, so both calls leave
    // it in the same state.
    const auto shownAfter = [&](bool fillHidden) {
        popup.Owner().SetActive(!fillHidden);
        popup.UpdateWithLiveEvent(event);
        popup.Owner().SetActive(true);
        RunFrames(2);
        const Vec2 place = popup.CloseButton->AnchoredPosition();
        popup.Owner().SetActive(false);
        return place;
    };
    // Started after the launch, so the errors it gathers are those of the two fillings.
    const test::LogRecorder log;
    // The filling while shown sets the measure, so the test needs no fixed coordinates that a
    // change of layout would break.
    const Vec2 filledShown = shownAfter(false);
    EXPECT_EQ(shownAfter(true), filledShown);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(RunningEventScreens, APopupTextTakesTheEventsColourAndItsShadowOnlyWhereTheColourNeedsIt) {
    // The alpha of 138 out of 255, about 0.54, differs from both 0 and 1. The three outcomes,
    // shadow removed, left alone and made full, can therefore be told apart.
    const Color shadow = Color::FromBytes({0, 0, 0, 138});
    struct Row {
        const char* colour;
        Color text;
        float shadowAlpha;
    };
    const Row rows[] = {
        {"#FF0000FF", Color::FromBytes({255, 0, 0, 255}), 0},  // a colour of the event's own: no shadow
        {"#FFFFFFFF", Color::White, shadow.a},                 // white: the shadow as the popup has it
        {"no colour", Color::White, 1},                        // unreadable: white, with the shadow to read it by
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.colour);
        // Starts from the event's present look, or a default one if it has none, and changes the
        // text colour alone.
        app::LiveEventUIConfigSet look = event->UI.Config.value_or(app::LiveEventUIConfigSet{});
        look.LiveEventPopupTextColor = row.colour;
        event->UI.SetConfig(look);

        engine::SceneObject& object = engine::SceneObject::Create("Detail");
        // The object stays off while it is put together, so that CustomEventPopupText first
        // becomes active with its text field set and the row's colour already in the event.
        object.SetActive(false);
        auto& text = object.AddComponent<engine::Text>();
        text.shadowColor = shadow;
        text.outlineColor = Color::Black;
        object.AddComponent<CustomEventPopupText>().text = &text;
        object.SetActive(true);

        EXPECT_EQ(text.color, row.text);
        EXPECT_FLOAT_EQ(text.shadowColor.a, row.shadowAlpha);
        // Removes the object so that the next row begins with a fresh text, whose shadow has not
        // been changed yet.
        engine::Destroy(&object);
    }
}

}  // namespace
}  // namespace ui
