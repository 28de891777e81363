/*
 * Exercises what the rest of the app leans on: the start of features in the context, work passed
 * to the main thread, futures, the two kinds of events and the merging of database tables. Helper
 * features and components append to one shared trace, and a test compares that text to check both
 * which calls came and in what order. Much of the work is delivered by a later frame, so the
 * number of frames run before an expectation is part of what is tested.
 */
#include <thread>

#include "app/config/dynamic_database_helper.h"
#include "app/config/skin_rows.h"
#include "app/context/log.h"
#include "app/context/snake_bootstrap.h"
#include "app/device/display.h"
#include "app/events/game_event.h"
#include "app/features/database.h"
#include "app/features/features.h"
#include "app/threading/future.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/storage/json.h"
#include "game/ai/profiles/ai_profile.h"
#include "skins/packs/skin_pack.h"
#include "support/app_test.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ContextTest : public test::AppTest {};

// Shared by all tests here and not reset between them: a test that reads it clears it first,
// directly or through ListOf.
std::string trace;

struct TracedFeature : Feature, IFeaturePause, IFeatureResume {
    IFeature* Init(IContext*) override {
        // Thrown before the trace is written, so a broken feature leaves no mark of its own.
        if (Name() == "broken") throw std::runtime_error("cannot start");
        trace += "init " + Name() + ";";
        return this;
    }
    void OnPause() override { trace += "pause " + Name() + ";"; }
    void OnResume() override { trace += "resume " + Name() + ";"; }
};

FeatureList& ListOf(std::initializer_list<const char*> names) {
    // Building a list clears the trace. Lists must therefore be built before the first call that
    // is to be seen.
    trace.clear();
    auto& list = engine::AssetObject::Create<FeatureList>();
    for (const char* name : names) {
        list.Features.push_back(&engine::AssetObject::Create<TracedFeature>());
        list.Features.back()->SetName(name);
    }
    return list;
}

TEST_F(ContextTest, FeaturesStartOnceInOrderAndNestedOnesAtTheirOwnersPlace) {
    auto& nested = engine::AssetObject::Create<GameFeature>();
    nested.GameFeatures = &ListOf({"b"});
    FeatureList& list = ListOf({"a", "c"});
    // Puts the nested list between a and c, followed by an empty slot that the list has to step
    // over.
    list.Features.insert(list.Features.begin() + 1, {&nested, nullptr});

    list.OnAwake();
    list.Init(nullptr);
    // The second Init must not start anything again: each init appears once in the trace.
    list.Init(nullptr);
    list.Pause();

    EXPECT_EQ(trace, "init a;init b;init c;pause a;pause b;pause c;");
}

TEST_F(ContextTest, AFeatureThatFailsStopsTheListAndLeavesItDeaf) {
    FeatureList& list = ListOf({"a", "broken", "c"});
    list.OnAwake();

    EXPECT_THROW(list.Init(nullptr), std::runtime_error);
    // Though a had started, it hears neither pause nor resume, because the list as a whole did not
    // finish its start. The feature after the broken one is not started at all.
    list.Pause();
    list.Resume();

    EXPECT_EQ(trace, "init a;");
}

TEST_F(ContextTest, TheShippedContextStartsEverythingAndASecondOneGoes) {
    LoadObjects(R"(<object name="First" template="app/context"/>)");
    IContext* first = GlobalContext::Get();
    LoadObjects(R"(<object name="Second" template="app/context"/>)");
    // Gives the second context the frame in which its object is removed; the first stays the
    // global one.
    RunFrames();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GlobalContext::Get(), first);
    EXPECT_EQ(engine::SceneObject::Find("Second"), nullptr);
    // The controller lives in the kept scene, so loading another scene does not take it away.
    EXPECT_EQ(engine::SceneObject::Find("SYS_GameController")->GetScene(), &engine::Scenes::Kept());
    EXPECT_NE(ApplicationInfo::VersionCode, 0);
    EXPECT_NE(BuildInfo::BuildNumber(), "0");
    EXPECT_TRUE(SharedAppConfig::IsFeatureOn(EnableFeatureConstants::CloudSaveEnabled));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // Closing the runtime must also clear the global pointer, or later code would find a context
    // that is gone.
    runtime->Close();
    EXPECT_EQ(GlobalContext::Get(), nullptr);
}

TEST_F(ContextTest, TheShippedServicesRunWithoutABackEnd) {
    StartApp();
    LoadObjects(R"(<object template="app/services"/>)");
    // Long enough for the sign-in to fail for want of a connection. That failure is expected in
    // the log, an exception is not.
    RunSeconds(1);

    const auto* databases = Features::GetFeature<DatabaseFeature>();
    ASSERT_NE(databases, nullptr);
    EXPECT_TRUE(databases->IsEnabled());
    EXPECT_NE(databases->Get<game::AIProfileDatabase>(), nullptr);
    EXPECT_NE(databases->Get<skins::LocalSkinPack>(), nullptr);
    EXPECT_THAT(log.Text(), HasSubstr("OnAuthenticationFailedBecauseOfNoInternet error_code: 0"));
    EXPECT_THAT(log.Text(), Not(HasSubstr("Exception")));
}

TEST_F(ContextTest, TheFrameRateIsChosenWhenTheMainSceneLoads) {
    StartApp();
    WriteAsset("scenes/main.xml", "<scene/>");
    SnakeBootstrap::Starter();
    // Loading objects alone does not choose a frame rate; only the load of the main scene does.
    LoadObjects("");
    EXPECT_NE(engine::Application::TargetFrameRate(), 61);

    engine::Scenes::LoadNow("main");
    EXPECT_EQ(engine::Application::TargetFrameRate(), 61);
    // The screen's rate is divided by a whole number and one is added: 90 gives 91, 120 / 2 + 1 =
    // 61, 144 / 2 + 1 = 73 and 165 / 3 + 1 = 56.
    for (const auto& [hertz, target] : {std::pair{72, 73}, {90, 91}, {96, 97}, {120, 61}, {144, 73}, {165, 56}}) {
        EXPECT_EQ(FrameRateHelper::TargetFrameRateFor(hertz), target) << hertz;
    }
}

TEST_F(ContextTest, WorkFromAnotherThreadWaitsForTheDrainAndAFailureLeavesTheRest) {
    StartApp();
    std::vector<int> done;
    // Joined at once, so all three actions are queued before the main thread adds its own.
    std::jthread([&] {
        GlobalDispatcher::InvokeAsync([&] { done.push_back(1); });
        GlobalDispatcher::InvokeAsync([] { throw std::runtime_error("broken"); });
        GlobalDispatcher::InvokeAsync([&] { done.push_back(2); });
    }).join();
    // On the main thread the action runs during the call, ahead of the three that are still
    // waiting.
    GlobalDispatcher::InvokeAsync([&] { done.push_back(0); });

    EXPECT_THAT(done, ElementsAre(0));
    RunFrames();
    // The exception ends this frame's drain after the first action. The failed action is gone from
    // the queue, and the one behind it runs in the next frame.
    EXPECT_THAT(done, ElementsAre(0, 1));
    RunFrames();
    EXPECT_THAT(done, ElementsAre(0, 1, 2));
}

TEST_F(ContextTest, ABlockedCallerGetsTheActionsFailure) {
    MainQueueDispatcher dispatcher;
    std::atomic<bool> hasReturned = false;
    // Invoke blocks its thread until the action has run, so the queue must be drained from here
    // until the caller is through. The failure must come out of Invoke on the calling thread and
    // not out of RunQueue. The thread is declared last, so it is joined before the flag and the
    // dispatcher it uses are destroyed.
    const std::jthread caller([&] {
        EXPECT_THROW(dispatcher.Invoke([] { throw std::runtime_error("broken"); }), std::runtime_error);
        hasReturned = true;
    });
    while (!hasReturned) dispatcher.RunQueue();
}

TEST_F(ContextTest, DeferredActionsNeedAContextAndCountFrames) {
    GlobalDispatcher::Init();
    int calls = 0;
    EXPECT_THROW(GlobalDispatcher::InvokeAfterEndOfFrame([&] { ++calls; }), std::logic_error);
    // Without a context this action is dropped without a word, whereas the call above throws:
    // calls is still 0 after two frames of the started app.
    GlobalDispatcher::InvokeAfterDelay(0, [&] { ++calls; });

    StartApp();
    // Three frames means the third one: nothing after two, one call after the next.
    GlobalDispatcher::InvokeAfterNumberOfFrames(3, [&] { ++calls; });
    RunFrames(2);
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_EQ(calls, 1);
}

struct Waiter : engine::Component {
    void OnDone(const Future<int>& future) { trace += fmt::format("member {};", future.Value()); }
};

TEST_F(ContextTest, AFutureCallsEachFittingCallbackOnceOnTheMainThread) {
    StartApp();
    trace.clear();
    auto& waiter = Spawn<Waiter>();
    auto& leaver = Spawn<Waiter>();
    const auto note = [](const char* what) {
        return [what](const Future<int>& future) {
            // Checked inside the callback, where it counts, since the thread that delivers is what
            // matters.
            EXPECT_TRUE(GlobalDispatcher::IsMainThread());
            trace += what + future.Error() + ";";
        };
    };

    const Future<int> good;
    // Registered before there is a result, for an object that is destroyed before the result
    // comes. The callback must go with it.
    good.OnSuccess(&leaver, &Waiter::OnDone);
    engine::Destroy(&leaver);
    RunFrames();
    // The same member is registered for success and for completion but runs once, hence a single
    // "member 7;".
    good.Process([] { return 7; }).OnSuccess(&waiter, &Waiter::OnDone).OnComplete(&waiter, &Waiter::OnDone);
    good.OnError(note("never"));
    // A future takes one result; a second one is refused even though the callbacks have not all
    // been delivered.
    EXPECT_THROW(good.Assign(1), std::logic_error);
    RunFrames(2);
    EXPECT_EQ(std::exchange(trace, ""), "member 7;");

    const Future<int> bad = Future<int>().Process([]() -> int { throw std::runtime_error("broken"); });
    bad.OnSuccess(note("never")).OnComplete(note("early "));
    RunFrames(2);
    // The result has been delivered by now, so the late callback runs during registration: the
    // trace is read without another frame.
    bad.OnSuccess(note("never")).OnComplete(note("late "));
    EXPECT_EQ(trace, "early broken;late broken;");
}

struct Ping : BasicObservable<Ping> {};
struct LoudPing : Ping {};

struct Hearer : engine::Component {
    void OnPing(const Ping&) { trace += Name(); }
};

TEST_F(ContextTest, TheBusWalksASnapshotOfExactlyThatTypeAndSkipsTheDead) {
    trace.clear();
    auto& a = Spawn<Hearer>("a");
    auto& b = Spawn<Hearer>("b");
    auto& c = Spawn<Hearer>("c");
    // Registered first, so it runs before the others and changes the list while it is being
    // walked. The walk goes over a copy: b, though removed, still hears this ping, and c, though
    // added, does not.
    const engine::ListenerId swapper = Ping::AddObserver(&a, [&](const Ping&) {
        Ping::RemoveObserver(&b, &Hearer::OnPing);
        Ping::AddObserver(&c, &Hearer::OnPing);
    });
    Ping::AddObserver(&a, &Hearer::OnPing);
    Ping::AddObserver(&b, &Hearer::OnPing);

    // Listeners are found by the exact type, so a derived event reaches none of those registered
    // for its base.
    GlobalObserver::NotifyObservers(LoudPing());
    Ping::NotifyObservers();
    EXPECT_EQ(std::exchange(trace, ""), "ab");

    Ping::RemoveObserver(swapper);
    // Destroying a is enough to silence it. With b removed and the swapper gone, c alone is left.
    engine::Destroy(&a);
    RunFrames();
    Ping::NotifyObservers();
    EXPECT_EQ(trace, "c");
}

TEST_F(ContextTest, AGameEventSurvivesListenersLeavingWhileItIsRaised) {
    trace.clear();
    auto& event = engine::AssetObject::Create<GameEvent>();
    std::array<GameEventInfo, 4> entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].Event = &event;
        entries[i].Response.Add([i](engine::AssetObject*) { trace += std::to_string(i); });
        entries[i].Register();
    }
    // A second response of the last entry, which is called first because the event walks its
    // listeners from the end. It takes out itself and entry 1, so the trace reads 3, 2, 0: nobody
    // is skipped by the shift and the removed one is not called.
    entries[3].Response.Add([&](engine::AssetObject*) {
        entries[3].Unregister();
        entries[1].Unregister();
    });

    event.Raise();
    EXPECT_EQ(trace, "320");
}

TEST_F(ContextTest, TheRegistryKeepsOneFeatureOfEachClassAndIsGivenTheDatabases) {
    ResetStatics();
    auto& listener = Spawn<Hearer>();
    int added = 0;
    GlobalObserver::AddObserver<FeatureAddedEvent>(&listener, [&](const FeatureAddedEvent&) { ++added; });
    const auto first = std::make_shared<DatabaseFeature>();
    Features::AddFeature(first);
    // A second feature of the same class is ignored: no event is sent and the first stays
    // registered.
    Features::AddFeature(std::make_shared<DatabaseFeature>());
    // The registry component hands its database to the feature that is already there. A type that
    // was not handed over is answered with null.
    LoadObjects(R"(<object name="R"><DatabaseRegistry Databases="@objects/PlayerSettings"/></object>)");
    RunFrames();

    EXPECT_EQ(added, 1);
    EXPECT_EQ(Features::GetFeature<DatabaseFeature>(), first.get());
    EXPECT_NE(first->Get<PlayerSettingsData>(), nullptr);
    EXPECT_EQ(first->Get<FeatureList>(), nullptr);
}

struct Pack : IDatabaseEntry, IDatabaseUpdateable, IClonable {
    SkinPackConfig row;

    int GetID() const override { return row.ID; }
    // The cast is to a reference, so a row of another type throws std::bad_cast instead of being
    // ignored.
    void UpdateData(const IDatabaseEntry& newData) override { row = dynamic_cast<const SkinPackConfig&>(newData); }
    std::shared_ptr<IClonable> Clone() const override { return std::make_shared<Pack>(*this); }
};

struct Packs : IDatabase {
    std::vector<std::shared_ptr<Pack>> entries;
    Rows<SkinPackConfig> rows;

    int GetDatabaseEntriesCount() const override { return static_cast<int>(entries.size()); }
    int GetNewDatabaseEntriesCount() const override { return static_cast<int>(rows.size()); }

    std::string Merge(std::string_view json) {
        // The rows are stored before the merge because the helper asks this object for their
        // count. The Pack passed along is the pattern from which new entries are cloned.
        rows = engine::FromJson<Rows<SkinPackConfig>>(json).value();
        DynamicDatabaseHelper::UpdateDatabase(entries, rows, *this, Pack());
        std::string names;
        for (const auto& entry : entries) names += entry->row.Name;
        return names;
    }
};

TEST(DynamicDatabaseTest, UpdatesInPlaceUnlessTheTableShrank) {
    Packs packs;
    EXPECT_EQ(packs.Merge(R"([{"ID":1,"Name":"a"},{"ID":2,"Name":"b"}])"), "ab");
    const auto second = packs.entries[1];
    // Two rows against two entries is no shrinking, so the merge works in place: 2 takes its new
    // name in the same object, 3 is added at the end, and 1 stays although the table no longer has
    // it.
    EXPECT_EQ(packs.Merge(R"([{"ID":3,"Name":"c"},{"ID":2,"Name":"B"}])"), "aBc");
    EXPECT_EQ(packs.entries[1], second);
    // One row against three entries is fewer, so the old entries go and only the table's row
    // remains.
    EXPECT_EQ(packs.Merge(R"([{"ID":3,"Name":"C"}])"), "C");
}

TEST_F(ContextTest, TheDevelopersLogIsSilentInARelease) {
    Log::Warning("Tag", "quiet");
    // The setting is read at each call and not once at the start, so the same process goes from
    // silent to logging.
    engine::Settings::Set("developmentBuild", "true");
    Log::Warning("Tag", "loud", "red");

    EXPECT_THAT(log.Text(), Not(HasSubstr("quiet")));
    EXPECT_THAT(log.Text(), HasSubstr("<color=red><b>Tag:</b> loud</color>"));
}

}  // namespace
}  // namespace app
