/*
 * Runs the whole game against a local back end and breaks that back end in a different way in each
 * test: a junk reply, a stopped server, failed theme downloads, a failed configuration. A test
 * changes the server through WithSite, Stop or Start, drives the game with launches and scripts,
 * and reads the outcome mostly through RunningId. Handlers that fail for a while share a flag with
 * the test, which clears it and then takes the network offline and back online.
 */
#include "app/net/network_availability_manager.h"
#include "app/net/query.h"
#include "backend/http/router.h"
#include "backend/site.h"
#include "engine/base/files.h"
#include "engine/net/web_request.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/popups/live_event_popup_manager.h"
#include "player/profile/local_user.h"
#include "support/game_test.h"
#include "support/test_backend.h"

namespace liveevents {
namespace {

/// The whole game against a back end that a test can break.
class Outages : public test::GameTest {
protected:
    void SetUp() override {
        // The settings hold the address of this fixture's server, so they have to be on disk
        // before a test launches the game. A true result from WriteFile means failure and ends the
        // test here.
        ASSERT_FALSE(engine::WriteFile(dataFolder / "settings.json",
                                       backend.server->GetKeys().ClientSettings(backend.server->Url())));
    }

    /// The id of the event that runs with its theme, or -1.
    static int RunningId() {
        const LiveEventManager* events = LiveEventManager::Current;
        const SnakeLiveEvent* event = events && events->IsEventActive() ? events->ActiveLiveEvent() : nullptr;
        // An active event that is not ready counts as none, so a wait for an id above 0 also waits
        // for readiness.
        return event && event->IsReady() ? event->ID : -1;
    }
    void PlayAMatch() {
        player::LocalUser::SetHasCompletedTutorial(true);
        player::LocalUser::SetHasPlayedFirstGame(true);
        player::LocalUser::SetHasShownKillableReaperTutorial(true);
        TapThrough("inGame", {"Play", "Close", "AlertCancel"});
        // Left is held until the snake dies and then released, so the key is not still down in the
        // menus that follow.
        Play("keydown Left\n until state onDeath 60\n keyup Left");
        TapThrough("onEndMenu", {"Close", "Continue", "Ok", "AlertCancel"});
    }

    test::TestBackend backend;
};

TEST_F(Outages, AJunkReplyOrABackEndThatGoesAwayLeavesTheEventThatRan) {
    LaunchToMenu();
    ASSERT_TRUE(RunUntil([] { return RunningId() > 0; }));
    const int running = RunningId();

    // The route is replaced after the first launch has fetched a good configuration. The new body
    // begins as JSON but ends in stray text, so it does not parse as one document.
    backend.server->WithSite([](backend::Site& site) {
        site.router.Post("/orvaneLiveEvents/getData.php", [](const backend::Request&) {
            return backend::Reply{.body = R"({"result": {"summaryData": [{"dataType": 7}]}} trailing)"};
        });
    });
    LaunchToMenu();
    ASSERT_TRUE(RunUntil([] { return RunningId() > 0; }));
    EXPECT_EQ(RunningId(), running) << "the cached configuration stands";

    backend.Stop();
    Play("clock +3600\n frames 60");
    EXPECT_EQ(RunningId(), running);
    PlayAMatch();
    EXPECT_EQ(RunningId(), running);
}

TEST_F(Outages, AfterAReturnTheSecondTryHoldsWhatEndedLaterUntilTheBackEndSaysWhichEventItIsFor) {
    LaunchToMenu();
    PlayAMatch();
    ASSERT_TRUE(LiveEventManager::IsLastChanceEventKnown());

    backend.Stop();
    // 1209600 seconds are fourteen days, and the pause and resume around the jump make it a return
    // to the game.
    Play("event pause\n clock +1209600\n event resume\n frames 60");
    EXPECT_FALSE(LiveEventManager::IsLastChanceEventKnown());
    EXPECT_TRUE(LiveEventPopupManager::IsLastChanceOfferWaiting()) << "due, so that the board's result waits behind it";
    EXPECT_FALSE(LiveEventPopupManager::IsLastChanceReady());

    backend.Start();
    EXPECT_TRUE(RunUntil([] { return LiveEventManager::IsLastChanceEventKnown(); }, 60));
    EXPECT_TRUE(RunUntil([] { return LiveEventPopupManager::IsLastChanceReady(); }));
}

TEST_F(Outages, AnEventThatCannotDownloadIsNoneUntilTheNetworkReturns) {
    // A mirror of the content that fails the downloads of the events' themes and skin packs while they are blocked.
    const auto blocked = std::make_shared<std::atomic<bool>>(true);
    backend.server->WithSite([blocked](backend::Site& site) {
        // The handler dispatches into the router it is registered on. That does not recurse,
        // because the path it passes on starts with /content/ and not with /mirror/.
        site.router.Get("/mirror/", [&site, blocked](const backend::Request& request) {
            // For "/mirror/theme_frost" this gives "theme_frost"; a path without a slash would
            // stay whole, since npos + 1 is 0.
            const std::string file = request.path.substr(request.path.rfind('/') + 1);
            const bool isTheEvents = file.starts_with("theme_") || file.ends_with("_skins.zip");
            if (*blocked && isTheEvents) return backend::Reply{.body = "", .status = 404};
            return site.router.Dispatch({.method = "GET", .path = "/content/" + file});
        });
    });
    ASSERT_FALSE(engine::WriteFile(backend.folder / "content_mirror.txt", backend.server->Url() + "/mirror"));

    LaunchToMenu();
    ASSERT_TRUE(RunUntil([] { return Probe("eventphase") == "ShouldEnd"; }));
    EXPECT_EQ(RunningId(), -1);
    PlayAMatch();
    EXPECT_EQ(Probe("gametype"), "Normal");

    *blocked = false;
    Play("event offline\n frames 120\n event online");
    EXPECT_TRUE(RunUntil([] { return RunningId() > 0; }));
    const LiveEventManager& events = *LiveEventManager::Current;
    // RunningId looks at IsReady alone, so the skin pack needs this wait of its own.
    EXPECT_TRUE(RunUntil([&] { return events.IsLiveEventReady(events.ActiveLiveEvent()); })) << "the skin pack too";
}

TEST_F(Outages, AConfigurationMissedAtLaunchIsFetchedWhenTheNetworkReturns) {
    const auto blocked = std::make_shared<std::atomic<bool>>(true);
    backend.server->WithSite([blocked](backend::Site& site) {
        // The router is copied before its route is replaced. Dispatching to site.router from the
        // new handler would call that handler again without end.
        const auto served = std::make_shared<backend::Router>(site.router);
        site.router.Post("/orvaneLiveEvents/getData.php", [blocked, served](const backend::Request& request) {
            return *blocked ? backend::Reply{.body = "", .status = 503} : served->Dispatch(request);
        });
    });
    LaunchToMenu();
    Play("frames 120");
    EXPECT_EQ(RunningId(), -1);

    *blocked = false;
    Play("event offline\n frames 120\n event online");
    EXPECT_TRUE(RunUntil([] { return RunningId() > 0; }));
}

TEST_F(Outages, AnyAnswerAfterAnOutageSaysTheBackEndIsBack) {
    LaunchToMenu();
    int backs = 0;
    // The observer holds a reference to the local counter, so it is removed before the test
    // returns.
    const engine::ListenerId listening = app::GlobalObserver::AddObserver<app::OnBackendAnsweredAgainEvent>(
        [&backs](const app::OnBackendAnsweredAgainEvent&) { ++backs; });
    const auto ask = [this](const std::string& url) {
        static_cast<void>(engine::WebRequest::Get(url)->Send());
        RunFrames(2);
    };
    const std::string missingPage = app::BackendUrl("nothing/here.php");
    ask(missingPage);
    EXPECT_EQ(backs, 0) << "it was never away";
    backend.Stop();
    ask(missingPage);
    ask("http://127.0.0.1:1/elsewhere");
    EXPECT_EQ(backs, 0);
    backend.Start();
    // The back end is up again here but has not been asked yet, so an answer or failure from
    // elsewhere must not count as its return.
    ask("http://127.0.0.1:1/elsewhere");
    EXPECT_EQ(backs, 0) << "another server says nothing of the back end";
    ask(missingPage);
    EXPECT_EQ(backs, 1) << "a missing page is an answer too";
    // Only the first answer after the outage is announced; the second leaves the count at 1.
    ask(missingPage);
    EXPECT_EQ(backs, 1);
    app::GlobalObserver::RemoveObserver<app::OnBackendAnsweredAgainEvent>(listening);
}

}  // namespace
}  // namespace liveevents
