/*
 * Checks when the dot on the banner tab shows: until the player opens the running event, and again
 * a server day later. SetUp brings the game to onEndMenu with an event active. From there the test
 * steers by scripted input and state changes, and reads the dot from the scene.
 */
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "game/match/core_game_controller.h"
#include "liveevents/theme/live_event_ui_manager.h"
#include "player/profile/local_user.h"
#include "support/game_test.h"

namespace liveevents {
namespace {

/// The menu of banners, with the running event's page in its carousel.
class EventCarouselTab : public test::GameTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        Play("until eventphase Active");
        player::LocalUser::SetHasCompletedTutorial(true);
        player::LocalUser::SetHasPlayedFirstGame(true);
        game::CoreGameController::current->SetState(game::gameState::onEndMenu);
        TapThrough("onEndMenu", {"Close", "Ok", "AlertCancel"});
    }

    static void ReturnToMenu() {
        // Passing through another state makes the game enter onEndMenu anew rather than stay in
        // it.
        game::CoreGameController::current->SetState(game::gameState::onSkinMenu);
        game::CoreGameController::current->SetState(game::gameState::onEndMenu);
    }
    static bool DotShown() {
        const BannerTabButton* tab = engine::Scenes::FindComponent<BannerTabButton>();
        // A missing tab counts as no dot, and so does a dot whose parent is hidden.
        return tab && tab->Notification->Owner().ActiveInHierarchy();
    }
};

TEST_F(EventCarouselTab, ItsDotShowsOnceAServerDayUntilThePlayerOpensTheEvent) {
    // Without a tab DotShown would be false too, and could pass for a dot that was put out.
    ASSERT_NE(engine::Scenes::FindComponent<BannerTabButton>(), nullptr);
    EXPECT_TRUE(DotShown());
    engine::Scenes::FindComponent<BannerTabButton>()->Select(false);
    EXPECT_TRUE(DotShown()) << "a pick by the game's own code leaves it";

    Play("tap LiveEventCell/Info\n frames 30");
    EXPECT_EQ(Probe("state"), "onEventInfoPopup");
    TapThrough("onEndMenu", {"Close"});
    ReturnToMenu();
    RunFrames(2);
    EXPECT_FALSE(DotShown()) << "seen today";

    // 86400 seconds are one day, added while the game is paused.
    Play("event pause\n clock +86400\n event resume\n frames 60");
    ReturnToMenu();
    TapThrough("onEndMenu", {"Close", "Ok", "AlertCancel"});
    EXPECT_TRUE(DotShown()) << "a new day";
}

}  // namespace
}  // namespace liveevents
