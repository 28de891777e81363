#include "app/config/live_event_rows.h"
#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "engine/scene/scene.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/flights/live_event_flights_manager.h"
#include "liveevents/theme/live_event_ui_manager.h"
#include "player/profile/local_user.h"
#include "support/game_test.h"
#include "ui/localization/localization_text_component.h"
#include "ui/menus/live_events/all_event_skins_unlocked_ui.h"
#include "ui/menus/live_events/live_event_info_popup.h"
#include "ui/menus/live_events/new_live_event_start_popup.h"
#include "ui/shell/ui_manager.h"

namespace liveevents {
namespace {

/// The tables of events in force: the separately fetched ones where the game uses them.
app::Rows<app::LiveEventConfig>* ServedRows() {
    const auto& flights = LiveEventFlightsManager::Current;
    app::SharedAppConfig* flight = flights ? flights->LiveEventConfig() : nullptr;
    app::SharedAppConfig* config = flight ? flight : app::SharedAppConfig::LocalConfig();
    return config ? &config->LiveEvents : nullptr;
}

class EventScreensLifetime : public test::GameTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        Play("until eventphase Active");
        ASSERT_TRUE(running = LiveEventManager::RunningEvent());
    }

    /// A configuration comes in in which `change` has rewritten the rows; the ones in force stay as they were.
    static void Serve(const std::function<void(app::LiveEventConfig&)>& change) {
        app::Rows<app::LiveEventConfig>* rows = ServedRows();
        ASSERT_TRUE(rows);
        for (std::shared_ptr<app::LiveEventConfig>& row : *rows) {
            auto changed = std::make_shared<app::LiveEventConfig>(*row);
            change(*changed);
            row = changed;
        }
        app::SharedAppConfig::LocalConfig()->OnConfigUpdated();
    }
    /// A configuration comes in whose row of that event switches it off.
    void ServeDisabled(int id) {
        Serve([id](app::LiveEventConfig& row) { row.Enabled = row.Enabled && row.ID != id; });
        RunSeconds(1);
    }

    SnakeLiveEvent* running = nullptr;
};

TEST_F(EventScreensLifetime, ScreensOpenOnAnEventThatAServedRowDisablesKeepItWholeUntilTheyLetGo) {
    const int id = running->ID;
    const std::int64_t endsIn = running->EndDate - app::GameTime::ServerTimeStamp();
    const std::weak_ptr<const SnakeLiveEvent> event = Hold(static_cast<const SnakeLiveEvent*>(running));
    ui::UImanager& router = *ui::UImanager::current;
    ASSERT_TRUE(router.NewLiveEventStartUI && router.LiveEventInfoUI && router.allEventSkinsUnlockedUIModel);
    // Put up by hand, past the router, which would put away screens that the event's end has overtaken.
    router.LiveEventInfoUI->Owner().SetActive(true);
    router.LiveEventInfoUI->UpdateWithLiveEvent(running);
    ui::NewLiveEventStartPopup& start = *router.NewLiveEventStartUI;
    start.CurrentLiveEvent = Hold(running);
    start.Owner().SetActive(true);
    ui::AllEventSkinsUnlockedUI& allSkins = *router.allEventSkinsUnlockedUIModel;
    allSkins.UpdateWithSnakeLiveEvent(running);
    BannerTabButton* tab = engine::Scenes::FindComponent<BannerTabButton>();
    RunSeconds(0.5f);
    running = nullptr;

    ServeDisabled(id);
    for (const SnakeLiveEvent* enabled : LiveEventManager::Current->EnabledLiveEvents())
        ASSERT_NE(enabled->ID, id) << "the row took the event away";
    // Once its days are over nothing of the game's own keeps it.
    Play(fmt::format("event pause\n clock +{}\n event resume\n frames 60", endsIn + 60));
    ASSERT_NE(LiveEventManager::RunningEvent(), event.lock().get());
    ASSERT_FALSE(event.expired()) << "the open screens still show it";

    // Every screen goes on reading the event it shows: texts that change, a new pick, a new layout.
    app::GlobalObserver::NotifyObservers(ui::OnLocalizationTextChanged{});
    start.SetupPopupType();
    start.SetupLiveEventUI();
    router.LiveEventInfoUI->SetSelectedSkinId(0);
    // Shown again with no new event, it draws the one it holds and counts that one as shown.
    player::LocalUser::Update([] { player::LocalUser::SetLastShownAllSkinsUnlockedEventID(0); });
    allSkins.Owner().SetActive(false);
    allSkins.Owner().SetActive(true);
    RunSeconds(0.1f);
    EXPECT_EQ(player::LocalUser::LastShownAllSkinsUnlockedEventID(), id);
    allSkins.UpdateWithSnakeLiveEvent(nullptr);
    if (tab) tab->Select(false);
    EXPECT_EQ(start.CurrentLiveEvent->ID, id);

    game::CoreGameController::current->SetState(game::gameState::onEndMenu);
    RunSeconds(0.5f);
    EXPECT_EQ(start.CurrentLiveEvent, nullptr) << "a closed start popup lets go of it";
}

TEST_F(EventScreensLifetime, AConfigurationThatComesInAsTheEventEndsStartsTheNextOneAndDropsTheEndedOne) {
    LiveEventManager& events = *LiveEventManager::Current;
    const SnakeLiveEvent* next = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        next = events.NextPreEventSnakeLiveEvent();
        return next && next->IsReady();
    }));
    const int endedId = running->ID;
    const int nextId = next->ID;
    const std::int64_t endsIn = running->EndDate - app::GameTime::ServerTimeStamp();
    const std::weak_ptr<const SnakeLiveEvent> ended = Hold(static_cast<const SnakeLiveEvent*>(running));
    running = nullptr;
    // A player who has had its last chance, so that nothing of the game's keeps the event once its row goes.
    player::LocalUser::Update([endedId] { player::LocalUser::AddShownLastChanceEventID(endedId); });
    // The next event is put off for now, so that the end finds nothing to follow it; as the end is told, the
    // configuration that comes in brings it back and switches the ended one off.
    constexpr std::int64_t PutOff = 400 * 86400;
    const auto shift = [nextId](std::int64_t by) {
        return [nextId, by](app::LiveEventConfig& row) {
            if (row.ID != nextId) return;
            row.StartDate += by;
            row.EndDate += by;
        };
    };
    Serve(shift(PutOff));
    RunSeconds(1);
    int ends = 0;
    int starts = 0;
    struct Listening {
        engine::ListenerId ended, started;
        ~Listening() {
            app::GlobalObserver::RemoveObserver<OnLiveEventEndedEvent>(ended);
            BaseLiveEvent::OnLiveEventStartedEvent.Remove(started);
        }
    } listening{app::GlobalObserver::AddObserver<OnLiveEventEndedEvent>([&](const OnLiveEventEndedEvent&) {
                    if (++ends > 1) return;
                    Serve([&](app::LiveEventConfig& row) {
                        shift(-PutOff)(row);
                        row.Enabled = row.Enabled && row.ID != endedId;
                    });
                }),
                BaseLiveEvent::OnLiveEventStartedEvent.Add([&] { ++starts; })};

    Play(fmt::format("clock +{}\n frames 60", endsIn + 60));
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(LiveEventManager::RunningEvent());
    EXPECT_EQ(LiveEventManager::RunningEvent()->ID, nextId);
    EXPECT_TRUE(events.IsEventActive()) << "the end of the old event leaves the new one running";
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(ended.expired()) << "the ended event goes with its row";
}

}  // namespace
}  // namespace liveevents
