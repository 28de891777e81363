/*
 * Drives the launched game from state to state and checks what the router makes of each: which
 * screen is active, which popups wait or are dropped, and which offers come up in the menu. States
 * are set through the core game controller, and the outcome is read from the shared managers.
 * Popups are tied to scene objects, so putting a screen away can dismiss a popup and start the
 * next one in the middle of a state change. Several tests depend on that nesting.
 */
#include "app/time/game_time.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/alert/alert.h"
#include "game/match/core_game_controller.h"
#include "player/profile/local_user.h"
#include "player/reset/game_reset_helper.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "support/game_test.h"
#include "ui/menus/live_events/live_event_info_popup.h"
#include "ui/menus/live_events/live_event_start_popup.h"
#include "ui/menus/live_events/new_live_event_start_popup.h"
#include "ui/shell/global_game_controller.h"
#include "ui/shell/popups/insufficient_storage_popup_helper.h"
#include "ui/shell/popups/popups_manager.h"
#include "ui/shell/ui_manager.h"

namespace ui {
namespace {

using enum game::gameState;
using testing::ElementsAre;

class RouterTest : public test::GameTest {
protected:
    /// Closes with its object, as the game's popups do.
    struct Notice : engine::Component, IPopup {
        PopupType Type() const override { return type; }
        void Show() override { ++shown; }
        // Disabling is the dismissal, so a test ends a notice by deactivating its object, and a
        // screen that is put away takes the notices under it along.
        void OnDisable() override { app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true)); }

        PopupType type{};
        int shown = 0;
    };

    void SetUp() override {
        LaunchToMenu();
        player::LocalUser::SetHasCompletedTutorial(true);
    }

    static void SetState(game::gameState state) { game::CoreGameController::current->SetState(state); }

    // With a screen given, the notice becomes its child and is dismissed when that screen goes.
    // Without one, it has to be deactivated itself.
    static Notice& QueueNotice(PopupType type, engine::SceneObject* screen = nullptr) {
        auto& notice = engine::SceneObject::Create("Notice", screen).AddComponent<Notice>();
        // Set before the request, because the manager learns the type through Type(); a later
        // assignment would leave the request made under the default value.
        notice.type = type;
        PopupsManager::Instance->ShowOrAddToQueue(&notice);
        return notice;
    }

    static std::vector<std::string> Screens() {
        std::vector<std::string> names;
        // Looks at the direct children of the router's object, so an active panel deeper inside a
        // screen does not add a name.
        for (const engine::SceneObject* screen : UImanager::current->Owner().Children()) {
            if (screen->ActiveSelf()) names.push_back(screen->Name());
        }
        return names;
    }
};

TEST_F(RouterTest, EachStateShowsItsScreenAndNoOther) {
    const UImanager& router = *UImanager::current;
    const std::pair<game::gameState, const engine::SceneObject*> rows[] = {
        {onSkinMenu, router.skinMenuUI},           {onSettingsMenu, router.updatedSettingsMenu},
        {onControlModeMenu, router.controlModeUI}, {onChangeLanguagePopup, router.changeLanguageUI},
        {onLoadingMenu, router.loadingUI},         {onStatsMenu, router.statsMenu},
    };
    for (const auto& [state, screen] : rows) {
        SCOPED_TRACE(engine::EnumName(state));
        ASSERT_TRUE(screen);
        SetState(state);
        // Gives the change of screens time to finish, since the previous screen must be gone from
        // the list as well.
        RunSeconds(1);
        EXPECT_THAT(Screens(), ElementsAre(screen->Name()));
        EXPECT_EQ(Access().IsButtonShown(), state == onSettingsMenu);
    }
    // This state has no screen among the router's children, so the previous one has to go without
    // a successor.
    SetState(onHelpFixBugsPopup);
    EXPECT_THAT(Screens(), testing::IsEmpty());
}

TEST_F(RouterTest, TheReviveOfferWaitsForAnotherPopupInsteadOfBeingLost) {
    // Holds the display first, so the revive offer made by the next state has to queue.
    Notice& notice = QueueNotice(PopupType::ErrorPopup);
    SetState(onRescueMenu);
    EXPECT_FALSE(UImanager::current->reviveUI->ActiveSelf());
    // Sends the dismissed event from OnDisable, and the revive screen comes up within this very
    // call, with no frame in between.
    notice.Owner().SetActive(false);
    EXPECT_TRUE(UImanager::current->reviveUI->ActiveSelf());
}

TEST_F(RouterTest, APopupThatComesUpAsTheLastOneIsPutAwayStaysOnScreen) {
    // Like the event's start popup: shown, it calls for its own state.
    struct Opener : Notice {
        void Show() override {
            ++shown;
            // Enters the router a second time, from inside the SetState call that is still hiding
            // screens.
            SetState(onEventStartPopup);
        }
    };
    const UImanager& router = *UImanager::current;
    PopupsManager::Instance->ShowOrAddToQueue(router.NewLiveEventInfoUI.Get());
    engine::SceneObject& info = router.NewLiveEventInfoUI->Owner();
    // Activated by hand so that hiding it later really disables it; an object that was inactive
    // already would send no dismissal.
    info.SetActive(true);
    auto& opener = engine::SceneObject::Create("Opener").AddComponent<Opener>();
    opener.type = PopupType::EventStartPopup;
    PopupsManager::Instance->ShowOrAddToQueue(&opener);

    // Leaving the information puts its screen away, which brings up the start popup among the screens still to hide.
    SetState(onEndMenu);
    EXPECT_GT(opener.shown, 0);
    // The state set from inside outlasts the onEndMenu that the outer call asked for.
    EXPECT_EQ(game::CoreGameController::CurrentState(), onEventStartPopup);
    // Either start screen will do; what counts is that the outer call, going on with its hiding,
    // does not put it away again.
    const bool isShown =
        router.LiveEventStartUI->Owner().ActiveSelf() || router.NewLiveEventStartUI->Owner().ActiveSelf();
    EXPECT_TRUE(isShown);
    EXPECT_FALSE(info.ActiveSelf());
}

TEST_F(RouterTest, AMatchDropsTheWaitingPopupsAndAFirstOneCountsAsAHighScore) {
    // This notice hangs under the menu that the match puts away, so it is dismissed on the way
    // into the game. The one queued next would then get its turn, unless the queue is emptied
    // first; its count of 0 shows that it did not.
    QueueNotice(PopupType::WhatsNew, engine::SceneObject::Find("ClassicMenu"));
    const Notice& waiting = QueueNotice(PopupType::RateMePopup);
    SetState(inGame);
    EXPECT_EQ(waiting.shown, 0);
    EXPECT_FALSE(PopupsManager::Instance->IsDisplayingPopup());
    EXPECT_TRUE(engine::Input::IsMultiTouchEnabled());
    EXPECT_TRUE(GlobalGameController::current->reachedHighScore);

    // Entering the match state again while in it must leave the in-game menu up.
    SetState(inGame);
    RunSeconds(1);
    EXPECT_TRUE(UImanager::current->inGameMenu->ActiveSelf());

    // Switched on by hand, so that the return to the menu has something to clear.
    skins::DailySkinChallengeManager::Current->taskEnabled = true;
    SetState(onEndMenu);
    EXPECT_FALSE(GlobalGameController::current->reachedHighScore);
    EXPECT_FALSE(skins::DailySkinChallengeManager::Current->taskEnabled);
}

TEST_F(RouterTest, AfterAResetTheAccessButtonIsLeftOutOnce) {
    SetState(onSkinMenu);
    // Works for one arrival in the menu: the first onEndMenu leaves the button out and uses the
    // flag up, the second shows the button again.
    player::GameResetHelper::SuppressHalvaneButtonInLandingPage = true;
    SetState(onEndMenu);
    EXPECT_FALSE(Access().IsButtonShown());
    SetState(onEndMenu);
    EXPECT_TRUE(Access().IsButtonShown());
}

TEST_F(RouterTest, NotificationsAreOfferedAfterTenGamesAndOutsideTheCooldown) {
    // In seconds, which makes three days: 3 * 86,400.
    constexpr std::int64_t Cooldown = 259'200;
    // The notification controller answers each offer, which retires the step; each check starts afresh.
    const auto isOffered = [this](const std::string& lastRequest, bool wasOfferedBefore = false) {
        engine::Preferences::DeleteKey("HasShownNormalGamesNotifConsent");
        if (wasOfferedBefore)
            app::PrefsManager::SetHasShownNotifConsentBefore(NotificationRequestPopupStep::NormalGame);
        engine::Preferences::SetString("RequestNotificationPermissionTimestampKey", lastRequest);
        bool wasRaised = false;
        const test::ScopedListener listener(GlobalGameController::OnNotificationPermissionRequestConditionSatisfied,
                                            [&](NotificationRequestPopupStep) { wasRaised = true; });
        SetState(onEndMenu);
        // The question is put away, as the menu's popups come one at a time.
        if (engine::Alert::IsShowing()) Play("key Escape");
        return wasRaised;
    };
    auto& metrics = *player::GlobalGameMetricManager::Instance;
    // Nine games stay below the threshold, and the single one added further down reaches it at
    // exactly ten.
    metrics.IncreaseMetricTotalValue(player::MetricType::GamesAI, 9);
    EXPECT_FALSE(isOffered("1"));
    metrics.IncreaseMetricTotalValue(player::MetricType::GamesAI, 1);
    EXPECT_TRUE(isOffered("1"));

    const std::int64_t now = app::GameTime::EpochTicksInSecond();
    // The cooldown's last second still counts as inside: an age of 259,200 seconds is refused,
    // 259,201 is accepted.
    EXPECT_FALSE(isOffered(std::to_string(now - Cooldown)));
    EXPECT_TRUE(isOffered(std::to_string(now - Cooldown - 1)));
    // A stored time that is not a number blocks the offer instead of passing for a request made
    // long ago.
    EXPECT_FALSE(isOffered("never"));

    EXPECT_FALSE(isOffered("1", true));
}

TEST_F(RouterTest, TheFullStorageNoticeComesOnceARunAndOnlyInTheMenu) {
    using Notice = InsufficientStoragePopupHelper;
    // Refused, yet its sizes are kept: the notice that comes up later reports these 2048 KB and 3
    // MB, although no later call passes them.
    Notice::ShowInsufficientStoragePopup(2048, 3);
    EXPECT_FALSE(engine::Alert::IsShowing()) << "nothing asked for it";

    Notice::ShouldShowInsufficientStoragePopup = true;
    SetState(onSettingsMenu);
    Notice::ShowInsufficientStoragePopup();
    EXPECT_FALSE(engine::Alert::IsShowing());

    // Arriving in the menu brings up the notice by itself, without another call to the helper.
    SetState(onEndMenu);
    RunFrames();
    ASSERT_TRUE(engine::Alert::IsShowing());
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Storage full", "OK"}));
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("Download Size: 2048 KB\n Available Space: 3 MB")));
    Play("tap AlertAccept");
    EXPECT_FALSE(engine::Alert::IsShowing());

    // The request flag is still set here, so it is the notice already shown in this run that keeps
    // a second one away.
    SetState(onEndMenu);
    RunFrames();
    EXPECT_FALSE(engine::Alert::IsShowing());
    // The flag is static and would carry over into later tests in the same process.
    Notice::ShouldShowInsufficientStoragePopup = false;
}

}  // namespace
}  // namespace ui
