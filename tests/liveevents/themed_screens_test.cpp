/*
 * Checks which look the screens wear: the game's own, the running event's, or that of an event
 * that has ended but still offers a last chance. The fixture waits for an active event and keeps
 * its play button sprite as the mark of the event's look; FirstPicture reads what a screen really
 * shows for comparison. OfferLastChance moves the game on to the point where one event has ended,
 * the next one runs and the offer is open, which the last two tests start from.
 */
#include "app/time/game_time.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/image.h"
#include "game/match/core_game_controller.h"
#include "game/pellets/eatable_object_sprite_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/changeable_texture.h"
#include "liveevents/theme/live_event_ui_manager.h"
#include "player/profile/load_local_user_command.h"
#include "player/profile/local_user.h"
#include "support/game_test.h"
#include "ui/menus/live_events/event_last_chance_popup.h"
#include "ui/menus/live_events/live_event_info_popup.h"
#include "ui/shell/screens.h"
#include "ui/shell/ui_manager.h"

namespace liveevents {
namespace {

using game::GameType;

class ThemedScreens : public test::GameTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        Play("until eventphase Active");
        ASSERT_TRUE(running = LiveEventManager::RunningEvent());
        eventButton = running->Sprites.GetSpriteOfType(LiveEventSpriteType::MainPlayButtonBackground);
        // Without a sprite here the later comparisons could hold between two empty pointers.
        ASSERT_TRUE(eventButton);
    }
    /// What the first picture of the screen's list of themed pictures shows.
    template <class Manager>
    static const engine::SpritePtr& FirstPicture(const engine::SceneObject& screen) {
        const auto& widget = screen.GetComponent<Manager>()->changeableTextures.front();
        // The cast is unchecked, so the first entry of the screen's list has to be an image
        // widget, and the list must not be empty.
        return static_cast<const ChangeableImageTexture&>(*widget).image->sprite;
    }

    /// The running event ends, and its last chance is offered while the next one runs.
    void OfferLastChance() {
        SnakeLiveEvent* ended = running;
        LiveEventManager& events = *LiveEventManager::Current;
        // The clock moves to one minute past the end: with 600 seconds left it jumps by 660.
        Play(fmt::format("clock +{}\n frames 60", ended->EndDate - app::GameTime::ServerTimeStamp() + 60));
        // Both conditions are needed: the ended event has become the last chance, and another
        // event is active by then.
        ASSERT_TRUE(RunUntil([&] { return events.LastChanceEvent() == ended && events.IsEventActive(); }));
        const LastChanceStep step = events.GetLastChanceStep();
        // The setup has to succeed for the current step before the popup is shown with that same
        // step.
        ASSERT_EQ(events.TryToSetupLastChanceGame(step), LastChancePopupShowResult::Ok);
        events.ShowLastChancePopup(ended, step);
        Play("until state OnLiveEventLastChancePopup\n frames 30");
        ASSERT_EQ(events.LastChanceEvent(), ended);
        ASSERT_NE(LiveEventManager::RunningEvent(), ended) << "the next event runs behind the offer";
    }

    SnakeLiveEvent* running = nullptr;
    engine::SpritePtr eventButton;
};

TEST_F(ThemedScreens, APopupsPicturesFollowTheMenusLook) {
    const engine::SceneObject& popup = ui::UImanager::current->NewLiveEventInfoUI->Owner();
    ui::UImanager::current->NewLiveEventInfoUI->Owner().SetActive(true);
    // Sends the update that the menus react to, with the two values that decide the look. An
    // event's game or an active event is enough for the event's look; the stock button returns
    // only when both are absent.
    const auto dress = [](GameType type, bool isEventActive) {
        app::GlobalObserver::NotifyObservers(
            UpdateUIEvent{.gameType = type, .isEventActive = isEventActive, .liveEventUI = nullptr});
    };
    dress(GameType::Normal, true);
    EXPECT_EQ(FirstPicture<ChangeableManager>(popup), eventButton) << "the menus wear the event's look";
    dress(GameType::Normal, false);
    EXPECT_EQ(FirstPicture<ChangeableManager>(popup), engine::Sprite::Load("ui/button_primary"));
    dress(GameType::Event, false);
    EXPECT_EQ(FirstPicture<ChangeableManager>(popup), eventButton) << "an event's game";
}

TEST_F(ThemedScreens, AnEventsLookComesBeforeItsIntroductionOnlyToWhoHasMetAnEventBefore) {
    const struct {
        int shown;
        // With 0 no event has been introduced yet, so the look waits. The id before the running
        // one counts as much as its own, so an introduction to an earlier event is enough.
        bool dresses;
    } cases[] = {{0, false}, {running->ID, true}, {running->ID - 1, true}};
    // The profile is put past the tutorial and the first game, so the stored event id is the only
    // thing that differs between the cases.
    player::LocalUser::Update([] {
        player::LocalUser::SetHasCompletedTutorial(true);
        player::LocalUser::SetHasPlayedFirstGame(true);
    });
    for (const auto& [shown, dresses] : cases) {
        engine::Preferences::SetInt("HasShownEvent", shown);
        EXPECT_EQ(LiveEventUIManager::ShouldUpdateUI(), dresses) << "introduced last: " << shown;
    }
}

TEST_F(ThemedScreens, PlayingAgainWearsTheLookOfTheMatchJustPlayed) {
    game::CoreGameController& match = *game::CoreGameController::current;
    const engine::SceneObject& results = *ui::UImanager::current->statsMenu;
    for (const auto& [type, sprite] : {std::pair{GameType::Event, eventButton},
                                       std::pair{GameType::Normal, engine::Sprite::Load("ui/button_positive")}}) {
        SCOPED_TRACE(engine::EnumName(type));
        // The type is set before the results open, so that they open with it already in place.
        // Leaving for onEndMenu afterwards makes the second pass enter the results anew.
        match.SetGameType(type);
        match.SetState(game::gameState::onStatsMenu);
        EXPECT_EQ(FirstPicture<ChangeableTextureManagerWithGameMode>(results), sprite);
        match.SetState(game::gameState::onEndMenu);
    }
}

TEST_F(ThemedScreens, TheLastChanceOfferWearsTheEndedEventsLookWhileTheNextEventRuns) {
    SnakeLiveEvent* ended = running;
    // A failed assertion inside the helper only returns from the helper; this wrapper ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(OfferLastChance());
    EXPECT_EQ(LiveEventManager::Sprites(), &ended->Sprites);

    const auto& popup =
        *ui::screens::PartOf<ui::EventLastChancePopup>(ui::UImanager::current->LiveEventLastChancePopup.Get());
    int themed = 0;
    for (const auto& widget : popup._ImageTextures) {
        const engine::SpritePtr own = ended->Sprites.GetSpriteOfType(widget->spriteType);
        // A widget whose type has no sprite in the ended event is passed over. The count makes
        // sure that the loop compared at least one picture.
        if (!own) continue;
        ++themed;
        EXPECT_EQ(widget->image->sprite, own) << engine::EnumName(widget->spriteType);
    }
    EXPECT_GT(themed, 0);
    const engine::SpritePtr pellet = game::eatableObjectSpriteManager::current->GetRandomPellet();
    // The pellet is drawn at random, so the test asks whether it belongs to the ended event's list
    // and not which one it is.
    EXPECT_EQ(std::ranges::count(ended->Sprites.Pellets, pellet), 1) << "the arena behind the offer";
}

TEST_F(ThemedScreens, TheOfferStandsWhenTheSignInOnWakingReadsTheSamePlayersRecordAgain) {
    SnakeLiveEvent* ended = running;
    ASSERT_NO_FATAL_FAILURE(OfferLastChance());
    // Raises the event of a finished load by hand, while the offer is open. The frames after it
    // give the observers time to react before the offer is checked.
    player::LoadLocalUserCommand::OnUserLoadedEvent.Invoke(true);
    RunFrames(30);
    LiveEventManager& events = *LiveEventManager::Current;
    EXPECT_TRUE(events.IsLastChanceActive());
    EXPECT_EQ(LiveEventManager::Sprites(), &ended->Sprites) << "the arena and the corners behind the offer";
    EXPECT_TRUE(game::CoreGameController::IsInState(game::gameState::OnLiveEventLastChancePopup));
}

}  // namespace
}  // namespace liveevents
