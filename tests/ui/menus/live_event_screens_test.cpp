#include "game/match/core_game_controller.h"
#include "support/game_test.h"
#include "ui/menus/live_events/live_event_info_popup.h"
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
        {onEventStartPopup, &router.NewLiveEventStartUI->Owner()},
    };
    for (const auto& [state, screen] : rows) {
        SCOPED_TRACE(engine::EnumName(state));
        SetState(state);
        EXPECT_TRUE(screen->ActiveSelf());
        SetState(onEndMenu);
        EXPECT_FALSE(screen->ActiveSelf());
    }
}

TEST_F(LiveEventScreens, ClosingTheStartPopupTellsTheQueueOnceAndAfterTheMenuIsBack) {
    NewLiveEventStartPopup& popup = *UImanager::current->NewLiveEventStartUI;
    SetState(onEventStartPopup);
    ASSERT_TRUE(popup.Owner().ActiveSelf());

    std::vector<game::gameState> statesWhenDismissed;
    const auto listener =
        app::GlobalObserver::AddObserver<OnPopupDismissedEvent>([&](const OnPopupDismissedEvent& event) {
            if (event.Popup == &popup) statesWhenDismissed.push_back(game::CoreGameController::CurrentState());
        });
    popup.GoToNextScreen();
    app::GlobalObserver::RemoveObserver<OnPopupDismissedEvent>(listener);

    EXPECT_EQ(game::CoreGameController::CurrentState(), onEndMenu);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_EQ(statesWhenDismissed, std::vector<game::gameState>{onEndMenu});
}

}  // namespace
}  // namespace ui
