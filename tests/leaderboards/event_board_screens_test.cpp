/*
 * Checks the event leaderboard's menu screens in the running game: the banner with its rank and
 * countdown, the progress popup and the drop warning. The fixture waits until the player has a
 * score object, and the tests then change that object or call the managers and read texts, active
 * flags and the game state. Frames or seconds must pass between an action that opens or closes a
 * popup and its check, and a test that opens several screens goes back to the end menu in between.
 */
#include "core/time/time_span.h"
#include "engine/base/clock.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_drop_warning.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "support/game_test.h"
#include "ui/menus/leaderboards/event_leaderboard_center_banner.h"
#include "ui/menus/leaderboards/event_leaderboard_drop_warning_ui.h"
#include "ui/menus/leaderboards/event_leaderboard_progress_popups.h"
#include "ui/menus/main_menu/end_menu_ui.h"
#include "ui/shell/ui_manager.h"

namespace ui {
namespace {

using enum game::gameState;
using leaderboards::EventLeaderboardManager;
using leaderboards::GlobalLeaderboardObject;

game::gameState State() {
    return game::CoreGameController::CurrentState();
}

TEST(EventLeaderboardCountdownTimer, ShowsDaysHoursMinutesAndSecondsInTwoDigits) {
    const auto span = [](int days, int hours, int minutes, int seconds) {
        return core::TimeSpan::FromSeconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds);
    };
    EXPECT_EQ(EventLeaderboardCountdownTimer::Shown(span(2, 5, 7, 9)), "02d 05hr 07m 09s");
    EXPECT_EQ(EventLeaderboardCountdownTimer::Shown(span(0, 0, 1, 30)), "00d 00hr 01m 30s");
    EXPECT_EQ(EventLeaderboardCountdownTimer::Shown(span(0, 0, 0, 0)), "00d 00hr 00m 00s");
}

/// The game on its main menu, with the running event's board joined.
class EventBoardScreens : public test::GameTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        // HoldRank writes through this object, so no test may start before the board has supplied
        // it.
        ASSERT_TRUE(RunUntil([] { return EventLeaderboardManager::current->playerScoreObject != nullptr; }));
    }

    /// A banner of the board on a canvas of its own, as the menu's carousel would show it.
    EventLeaderboardCenterBanner& Banner() {
        engine::SceneObject& canvas = engine::Instantiate(engine::LoadTemplate("ui/canvas"));
        auto* banner = engine::Instantiate(engine::LoadTemplate("menus/parts/event_board_banner"), &canvas)
                           .GetComponent<EventLeaderboardCenterBanner>();
        // This throws because the method returns a reference, and a fatal gtest assertion can only
        // be used in a function that returns void.
        if (!banner) throw std::runtime_error("no banner");
        RunFrames(2);
        // ShownText looks below this object, so a test has to call Banner() before it reads any
        // text.
        bannerObject = &banner->Owner();
        return *banner;
    }
    std::string ShownText(std::string_view path) const {
        const engine::SceneObject* object = bannerObject->FindChild(path);
        if (!object) throw std::runtime_error("no " + std::string(path));
        return object->GetComponent<engine::Text>()->ShownText();
    }
    engine::SceneObject* bannerObject = nullptr;

    static void HoldRank(const std::string& rank, const std::string& score) {
        EventLeaderboardManager& board = *EventLeaderboardManager::current;
        board.playerScoreObject->rank = rank;
        board.playerScoreObject->score = score;
        // Sends the notice that scores were fetched, so that the banner redraws from the values
        // just written without a request to the back end.
        app::GlobalObserver::NotifyObservers(leaderboards::OnEventLeaderboardScoresFetched());
    }
};

TEST_F(EventBoardScreens, TheBannerShowsTheRankAsTheBoardDoesWithAStarInsideTheRewardZone) {
    Banner();
    const auto star = [this] { return bannerObject->FindChild("Details/Star")->ActiveSelf(); };
    struct Case {
        std::string rank, score, shownRank, shownScore;
        bool qualified;
    };
    // The rows stand on both sides of the limit: 200 still has the star and its exact rank, while
    // 250 loses the star and is shown as "200+", not as its own number.
    for (const Case& row :
         {Case{"150", "1 234", "Rank 150", "Score: 1 234", true}, Case{"200", "90", "Rank 200", "Score: 90", true},
          Case{"250", "12", "Rank 200+", "Score: 12", false}}) {
        SCOPED_TRACE(row.rank);
        HoldRank(row.rank, row.score);
        EXPECT_EQ(ShownText("Details/Rank"), row.shownRank);
        EXPECT_EQ(ShownText("Details/Score"), row.shownScore);
        EXPECT_EQ(star(), row.qualified);
        EXPECT_THAT(ShownText("Details/Goal"), testing::StartsWith(row.qualified ? "You are in the top 200" : "Reach"));
    }
}

TEST_F(EventBoardScreens, TheBannersInfoOffersOneGameToAPlayerWithoutPointsAndTheBoardToOneWithThem) {
    EventLeaderboardCenterBanner& banner = Banner();
    // A score of "0" is what marks a player without points here; the second half holds "75" and
    // gets the board itself.
    HoldRank("200+", "0");
    banner.OnInfoButtonPressed();
    EXPECT_EQ(State(), onEventLeaderboardPlayOneGamePopup);
    EXPECT_TRUE(UImanager::current->eventLeaderboardPlayOneGameUI->ActiveSelf());

    // The first press left the game in the popup's state, so the menu is restored before the
    // second press.
    game::CoreGameController::current->SetState(onEndMenu);
    HoldRank("180", "75");
    banner.OnInfoButtonPressed();
    EXPECT_EQ(State(), onEventLeaderboard);
}

TEST_F(EventBoardScreens, TheCountdownTicksOncePerSecondToTheEndOfTheBoardsEvent) {
    Banner();
    const std::string first = ShownText("Countdown/Time");
    // The pattern must match the whole text, and it allows no more than six full days to be left.
    EXPECT_THAT(first, testing::MatchesRegex("0[0-6]d [0-2][0-9]hr [0-5][0-9]m [0-5][0-9]s"));
    RunSeconds(3);
    const std::string later = ShownText("Countdown/Time");
    EXPECT_NE(later, first);
    // The first eight characters are the days and hours, as "02d 05hr" is in "02d 05hr 07m 09s".
    EXPECT_EQ(later.substr(0, 8), first.substr(0, 8)) << "the days and hours stay, three seconds on";
}

/// As a copy in the menu's carousel is, which no file leads to the menu's cycler.
TEST_F(EventBoardScreens, ABannerMadeAtRunTimeTakesItsTurnInTheMenusButtonCycle) {
    EventLeaderboardCenterBanner& banner = Banner();
    const EndMenuUI* menu = UImanager::current->GetActiveEndMenu();
    ASSERT_TRUE(menu);
    // This is a reference to the cycler's own list, so the second count below sees whatever hiding
    // and showing the banner did to it.
    const auto& buttons = menu->Owner().FindChild("Cycler")->GetComponent<AnimationButtonCycler>()->buttonsToAnimate;
    EXPECT_EQ(std::ranges::count_if(buttons, [&](const auto& button) { return button.Get() == &banner.Owner(); }), 1);
    EXPECT_TRUE(banner.ShouldIncludeButtonInCycle());
    banner.Owner().SetActive(false);
    banner.Owner().SetActive(true);
    EXPECT_EQ(std::ranges::count_if(buttons, [&](const auto& button) { return button.Get() == &banner.Owner(); }), 1)
        << "once, however often it shows";
}

TEST_F(EventBoardScreens, TheCountdownCatchesUpWithADeviceThatSlept) {
    Banner();
    const auto days = [this] { return std::stoi(ShownText("Countdown/Time").substr(0, 2)); };
    const int before = days();
    // Two days are skipped below, so at least two must be left for the difference to show.
    ASSERT_GE(before, 2);
    // Only the wall clock jumps, by 172,800 seconds. The countdown has to work from that clock to
    // lose two days, as counting its own ticks would take off a single second.
    engine::WallClock::Skip(2 * 86'400);
    RunSeconds(1);
    EXPECT_EQ(days(), before - 2);
}

TEST_F(EventBoardScreens, TheProgressPopupHandsOnToWhatFollowsItOnceOrGoesBackToTheMenu) {
    engine::SceneObject& holder = *UImanager::current->eventLeaderboardProgressUI;
    auto& popup = *holder.GetComponent<EventLeaderboardProgressPopup>();
    std::vector<bool> handed;
    // Records every call, so the size of the list tells how often the popup handed on, and its
    // values tell with what flag.
    popup.MenuButtonPressedHandler = [&](bool shown) { handed.push_back(shown); };
    UImanager::current->NotifyLEProgressPopupShown();
    RunFrames(2);
    ASSERT_EQ(State(), onEventLeaderboardProgressPopup);
    ASSERT_TRUE(holder.ActiveSelf());
    popup.OnMenuButtonPressed();
    // Back is pressed while the popup is already on its way out. The handler must have run once
    // all the same, with true.
    popup.OnBackButtonPressed();
    RunSeconds(1);
    EXPECT_EQ(handed, std::vector<bool>{true});
    EXPECT_FALSE(holder.ActiveSelf());

    game::CoreGameController::current->SetState(onEndMenu);
    UImanager::current->NotifyLEProgressPopupShown();
    RunFrames(2);
    ASSERT_TRUE(holder.ActiveSelf());
    popup.OnBackButtonPressed();
    RunSeconds(1);
    EXPECT_EQ(State(), onEndMenu);
    EXPECT_FALSE(holder.ActiveSelf());
    // The second showing ended in the end menu without another call to the handler.
    EXPECT_EQ(handed.size(), 1u);
}

/// The last paid rank is inside the reward zone, as everywhere else, and a player who falls out of it again in the same
/// run is warned again.
TEST_F(EventBoardScreens, EveryDropFromTheRewardZoneWarnsAndTheLastPaidRankIsInsideIt) {
    using leaderboards::EventLeaderboardDropWarningManager;
    const int lastPaid = EventLeaderboardManager::current->GetRewardIntForLatestEvent();
    const liveevents::SnakeLiveEvent* event = liveevents::LiveEventManager::Current->ActiveLeaderboardEvent();
    ASSERT_NE(event, nullptr);
    engine::SceneObject& holder = *UImanager::current->eventLeaderboardDropWarningUI;
    // Someone who has never played is not warned.
    player::LocalUser::Update([] { player::LocalUser::SetHasCompletedTutorial(true); });
    // Reports a rank, notes whether the warning appeared and closes it if so. Each call thus ends
    // on the end menu with the popup hidden, and the next one starts from the same place.
    const auto warns = [&](int rank) {
        EventLeaderboardDropWarningManager::OnPlayerRankUpdated(rank, event->ID);
        RunSeconds(1);
        const bool shown = holder.ActiveSelf();
        if (shown) holder.GetComponent<EventLeaderboardDropWarningUI>()->OnBackButtonPressed();
        RunSeconds(1);
        EXPECT_FALSE(holder.ActiveSelf());
        EXPECT_EQ(State(), onEndMenu);
        return shown;
    };
    // This first report puts the player inside the zone, which the first fall below needs.
    EXPECT_FALSE(warns(lastPaid));
    // With a last paid rank of 200, each round reports 201, 201 and 200: the first warns, the
    // second is no new fall, and the third brings the player back inside, so that the next round
    // can warn again.
    for (int drop = 1; drop <= 2; ++drop) {
        SCOPED_TRACE(drop);
        EXPECT_TRUE(warns(lastPaid + 1));
        EXPECT_FALSE(warns(lastPaid + 1)) << "only a fall from inside warns";
        EXPECT_FALSE(warns(lastPaid)) << "the last paid rank is inside";
    }
}

}  // namespace
}  // namespace ui
