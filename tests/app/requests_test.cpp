/*
 * Checks that a request ends in one callback whatever the server does, and that error reports and
 * network changes are passed on once. Tests put a scripted server or the test back end behind the
 * configured address, send requests, and run frames so that the outcomes can arrive. Three kinds
 * of client are sent off together, and their endings are gathered in one collection that is
 * compared as a whole. The rest covers signing, reading replies, requests that are cancelled or
 * refused, and reports that wait on disk.
 */
#include <future>
#include <set>

#include "app/errors/error_log.h"
#include "app/flights/flights.h"
#include "app/net/http_request.h"
#include "app/net/network_availability_manager.h"
#include "app/net/ov_server_request.h"
#include "app/scripted_server.h"
#include "app/storage/object_serializer.h"
#include "app/storage/paths.h"
#include "app/threading/dispatcher.h"
#include "app/time/server_time.h"
#include "engine/app/application.h"
#include "engine/app/project.h"
#include "game/match/match_events.h"
#include "support/app_test.h"
#include "support/test_backend.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RequestsTest : public test::AppTest {
protected:
    // Loads a GameContext alone, so a test has a context without starting the whole app.
    void StartBareContext() { LoadObjects(R"(<object name="Context"><GameContext/></object>)"); }

    static Service& MakeService() {
        auto& service = engine::AssetObject::Create<Service>();
        service.Config.ServicePath = "probe.php";
        return service;
    }

    /// Sends one call of each kind of client, and notes how each ended.
    void CallWithEveryClient(int timeout = 15) {
        outcomes.clear();
        // The clock and the flights client below are both given this one service, while the first
        // call goes out without it.
        Service& service = MakeService();
        service.Timeout = timeout;
        OVServerRequest(BackendUrl("probe.php"), nullptr, "", {}, timeout)
            .Execute([this](const core::JsonMap&) { outcomes.insert("call done"); },
                     [this](const std::string&, std::int64_t) { outcomes.insert("call failed"); });

        // Kept in a member because the outcome arrives in later frames, after this method has
        // returned. A new round replaces the client of the round before.
        clock = std::make_unique<ServerTimeInternal>(&service);
        clock->Complete.Add([this](std::int64_t) { outcomes.insert("time done"); });
        clock->Failed.Add([this](const std::string&) { outcomes.insert("time failed"); });
        clock->RequestForServerTime();

        flights = std::make_unique<FlightsInternal>(&service, "hash");
        flights->Complete.Add([this](const SharedJson&) { outcomes.insert("flight done"); });
        flights->Skipped.Add([this] { outcomes.insert("flight skipped"); });
        flights->Failed.Add([this](const std::string&) { outcomes.insert("flight failed"); });
        flights->RequestForData("app", "1", "udid", "live");
        // No callback may run inside the call that sends the request, even where the failure could
        // be known at once. Callers can rely on having finished their own set-up first.
        EXPECT_THAT(outcomes, IsEmpty());
    }

    // A multiset keeps duplicates, so a client that failed twice would not compare equal to this.
    // It is also sorted, which is why the expected lists in the tests are in alphabetical order.
    const std::multiset<std::string> allFailed{"call failed", "flight failed", "time failed"};
    std::multiset<std::string> outcomes;
    std::unique_ptr<ServerTimeInternal> clock;
    std::unique_ptr<FlightsInternal> flights;
};

std::string FormOf(const std::vector<QueryItem>& items) {
    return engine::EncodeForm(UrlComponents{"", {items}}.GetFormData());
}

TEST_F(RequestsTest, SignsTheSortedValuesWithTheKeysOrElseWithTheSeedField) {
    auto& signer = engine::AssetObject::Create<HashCalculator>();
    const std::vector<QueryItem> fields{{"version", "v"}, {"udid", "u"}, {"appName", "a"}, {"appid", "i"}};
    const auto md5 = &HashCalculator::MD5Hash;

    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The fields are sorted by name without regard to case, which puts "appid" before "appName".
    // With no keys the hash covers the MD5 of the seed field's value, here "u", followed by the
    // sorted values "iauv".
    EXPECT_EQ(FormOf(signer.GetHashedQueryItems("udid", fields)),
              "appid=i&appName=a&udid=u&version=v&hash=" + md5(md5("u") + "iauv"));

    signer.PublicKey = "P";
    signer.PrivateKey = "S";
    // With keys, the public key becomes a field of its own and is sorted in with the others. The
    // values then read "iaPuv", the private key "S" is put at the end, and the seed field plays no
    // special part. The private key goes into the hash but not into the form.
    EXPECT_EQ(FormOf(signer.GetHashedQueryItems("udid", fields)),
              "appid=i&appName=a&publicKey=P&udid=u&version=v&hash=" + md5("iaPuvS"));
}

TEST(ReplyTest, EveryReplyEndsInExactlyOneCallback) {
    // Each reply stands beside the expected "ok" with the result, or the code with the reason. An
    // array gives its first element, and an empty array or a plain number gives an empty object.
    // An error object wins over an "ok" status, and its code may be text or a number. The text
    // form counts only at the start of the reply, its message ends at ";;;", and a code that is
    // not a number becomes -1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"status":"ok","result":{"a":1}})", R"(ok {"a":1})"},
        {R"({"status":"ok","result":[{"a":1},{"a":2}]})", R"(ok {"a":1})"},
        {R"({"status":"ok","result":[]})", "ok {}"},
        {R"({"status":"ok","result":5})", "ok {}"},
        {R"({"status":"ok","error":{"code":"500024","message":"none","details":""}})", "500024 none"},
        {R"({"error":{"code":7,"message":"numeric"}})", "7 numeric"},
        {R"({"error":"text"})", "-1 Unknown Error"},
        {R"({"status":true,"result":{}})", "-1 Unknown Error"},
        {R"({"result":{}})", "-1 Unknown Error"},
        {R"({"status":"ok"})", "-1 Unknown Error"},
        {"Error::500023::exists;;;more", "500023 exists"},
        {"Error::x::odd", "-1 odd"},
        {"Error::12", "-1 Unknown Error"},
        {"an Error::5::later", "-1 Unknown Error"},
        {"", "-1 Unknown Error"},
    };
    for (const auto& [reply, expected] : cases) {
        // Both callbacks append, so two of them would give a longer text and none would leave it
        // empty. Either way the comparison fails.
        std::string outcome;
        OVServerRequest::ParseData(
            {reply}, {}, [&](const core::JsonMap& result) { outcome += "ok " + core::Json(result).Dump(); },
            [&](const std::string& reason, std::int64_t code) { outcome += fmt::format("{} {}", code, reason); });
        EXPECT_EQ(outcome, expected) << reply;
    }
}

TEST_F(RequestsTest, EachRequestFailsOnceWithoutAContextOrABackEndOrAConnection) {
    GlobalDispatcher::Init();
    // No context is loaded yet, but the failures still have to arrive in the frames that follow.
    CallWithEveryClient();
    RunFrames(5);
    EXPECT_EQ(outcomes, allFailed) << "no context";

    StartBareContext();
    CallWithEveryClient();
    RunFrames(5);
    EXPECT_EQ(outcomes, allFailed) << "off";

    test::TestBackend backend;
    // The back end was built and then stopped, so this round has an address to call with nothing
    // answering there.
    backend.Stop();
    CallWithEveryClient();
    RunFrames(5);
    EXPECT_EQ(outcomes, allFailed) << "refusing";
}

TEST_F(RequestsTest, EachRequestFailsOnceOnGarbageAndTheClientIsFreeAgain) {
    test::ScriptedServer server;
    StartBareContext();
    // Replies that are empty, not JSON, JSON of the wrong type, not valid UTF-8 or cut short, then
    // an error and a status of the wrong type. The last one nests 5000 arrays, which could exhaust
    // the stack of a parser that recurses without a limit.
    const std::string garbage[] = {"",
                                   "<html>",
                                   "[1]",
                                   "null",
                                   "\xff\xfe{",
                                   R"({"status":"ok","result":{"time)",
                                   R"({"error":5})",
                                   R"({"status":5,"result":"x"})",
                                   std::string(5000, '[')};
    for (const std::string& reply : garbage) {
        server.AnswerWith(reply);
        CallWithEveryClient();
        RunFrames(5);
        EXPECT_EQ(outcomes, allFailed) << reply;
    }

    // The envelope is right in all three, so the plain call succeeds, but the other two clients
    // must refuse the contents. The timestamps are a text, a number far beyond 64 bits, and the
    // largest 64-bit integer. The flight data has a number for a text, a summary entry that is no
    // object, and no hash.
    for (const char* result : {R"({"timestamp":"5","flight":1,"lastUpdateHash":"h"})",
                               R"({"timestamp":1e99,"flight":"1","lastUpdateHash":"h","summaryData":[5]})",
                               R"({"timestamp":9223372036854775807,"flight":"1","summaryData":[]})"}) {
        server.AnswerWith(fmt::format(R"({{"status":"ok","result":{}}})", result));
        CallWithEveryClient();
        RunFrames(5);
        EXPECT_THAT(outcomes, ElementsAre("call done", "flight failed", "time failed")) << result;
        // Two of these replies did carry a hash, but a refused reply must leave nothing of itself
        // behind.
        EXPECT_EQ(flights->LastUpdateHash(), "");
    }

    outcomes.clear();
    server.AnswerWith(R"({"status":"ok","result":{"timestamp":5,"flight":"1","lastUpdateHash":"h"}})");
    // These are the same two clients that have just failed, so this shows that a failure does not
    // leave them busy.
    clock->RequestForServerTime();
    flights->RequestForData("app", "1", "udid", "live");
    RunFrames(5);
    EXPECT_THAT(outcomes, ElementsAre("flight done", "time done"));
}

TEST_F(RequestsTest, FramesGoOnWhileTheServerHangsAndEachRequestTimesOutOnce) {
    // The server really blocks in this test and the timeout has to run out on the real clock. The
    // restart applies the changed option.
    options.virtualTime = false;
    Restart();
    test::ScriptedServer server;
    std::promise<void> release;
    // The future is shared because std::function needs a callable that can be copied, and because
    // several requests wait on it at the same time.
    server.AnswerWith([released = release.get_future().share()](auto&, auto&) { released.wait(); });
    StartBareContext();

    CallWithEveryClient(1);
    int framesWhileWaiting = 0;
    for (; outcomes.size() < allFailed.size(); ++framesWhileWaiting) RunFrames();
    // Lets the late replies go after the timeouts have been reported. The frames that follow would
    // show a second outcome if one of them still got through.
    release.set_value();
    RunFrames(5);

    EXPECT_EQ(outcomes, allFailed);
    // Frames kept running while the requests hung, so waiting for a reply does not block the main
    // loop.
    EXPECT_GT(framesWhileWaiting, 2);
}

TEST_F(RequestsTest, ASingleFlightServiceIsNeverLeftBusy) {
    test::ScriptedServer server;
    server.AnswerWith("body", 503);
    StartBareContext();
    Service& service = MakeService();
    service.MultipleExecution = false;
    std::vector<std::string> replies;
    const auto note = [&](const Service::ServiceRequestInfo& info) {
        replies.push_back(fmt::format("{} {}", info.Error->Code, info.ResponseString));
    };

    EXPECT_NE(service.Execute(note), Service::Refused);
    // The first call is still waiting, so this one is refused. A refusal runs no callback, which
    // is why there is a single reply below.
    EXPECT_EQ(service.Execute(note), Service::Refused);
    RunFrames(3);
    EXPECT_THAT(replies, ElementsAre("503 body"));

    auto& asker = Spawn<engine::Component>();
    // Stopping the routine before its reply must free the service, or the next routine would be
    // refused. The stopped one adds no reply, so the total comes to two.
    asker.StartRoutine(service.AsyncExecute(note)).Stop();
    RunFrames(3);
    asker.StartRoutine(service.AsyncExecute(note));
    RunFrames(3);
    EXPECT_EQ(replies.size(), 2u);

    // The request has no field of that name to use as the seed, so it is refused before it is
    // sent. The service must not count as running afterwards.
    service.HashKey = "missing";
    service.OverrideHashCalculator(&engine::AssetObject::Create<HashCalculator>());
    EXPECT_EQ(service.Execute(note), Service::Refused);
    EXPECT_FALSE(service.IsRunning());
}

TEST_F(RequestsTest, NoReplyReachesACancelledRequestOrADeadOwner) {
    test::ScriptedServer server;
    StartBareContext();
    const auto request = HttpRequest::Create(15);
    // Both callbacks fail the test if they run at all. The five frames at the end are needed to
    // give the replies the chance to arrive.
    request->Post({BackendUrl("probe.php")}, [](auto&&...) { ADD_FAILURE(); });
    request->Cancel();
    auto owner = std::make_unique<engine::Object>();
    MakeService().Execute(WhileAlive(owner.get(), [](const auto&) { ADD_FAILURE(); }));
    // The owner dies after the request was sent and before a frame has run, so the reply finds it
    // gone.
    owner.reset();
    RunFrames(5);
}

TEST_F(RequestsTest, AnErrorIsReportedOncePerVersionAndWaitsOnDiskForTheBackEnd) {
    test::TestBackend backend;
    const auto reported = [&] {
        std::vector<std::string> descriptions;
        for (const auto& row : backend.Query("SELECT description FROM error_reports ORDER BY id")) {
            descriptions.push_back(row.Text(0));
        }
        return descriptions;
    };
    const auto relaunch = [&](const char* version) {
        Restart();
        backend.Connect();
        // The address and the version are set between the restart and the start, so that the
        // launch already works with both.
        engine::Project::Current().version = version;
        StartApp();
        RunFrames(12);
    };

    relaunch("2.0");
    backend.Stop();
    ErrorLog::LogErrorMessage("a<b", "first");
    // The same description with other details counts as the same error. Together with "second"
    // that makes two files on disk, not three.
    ErrorLog::LogErrorMessage("a<b", "again");
    ErrorLog::LogError("second");
    RunFrames(3);
    EXPECT_EQ(FileUtils::GetFiles(dataFolder / "Errors").size(), 2u);
    // A store that a crash cut short before its file took the log's name.
    ASSERT_TRUE(ObjectSerializer::WriteText(dataFolder / "Errors/5.log.ovs",
                                            R"({"ID":5,"DeviceModel":"","Description":"torn","AdditionalInfo":""})"));

    backend.Start();
    relaunch("2.0");
    ErrorLog::LogError("second");
    RunFrames(3);
    // The waiting reports go out at the next launch with their text escaped. "second" is not sent
    // again within the same version, and the torn store is never reported.
    EXPECT_THAT(reported(), ElementsAre("a&lt;b", "second"));
    // The details are those of the first report, so the repeated one did not overwrite them.
    EXPECT_THAT(backend.Query("SELECT details FROM error_reports")[0].Text(0), HasSubstr("message=first; udid="));
    EXPECT_THAT(FileUtils::GetFiles(dataFolder / "Errors"), IsEmpty());

    relaunch("2.1");
    // A new version counts afresh, so the same error gives a third row.
    ErrorLog::LogError("second");
    RunFrames(3);
    EXPECT_EQ(reported().size(), 3u);
}

TEST_F(RequestsTest, ANetworkChangeIsPostedOnceAndNotDuringAMatch) {
    using engine::Application;
    using engine::Reachability;
    auto& watch = Spawn<NetworkAvailabilityManager>();
    std::vector<bool> changes;
    GlobalObserver::AddObserver<OnNetworkConnectionChangedEvent>(
        &watch, [&](const OnNetworkConnectionChangedEvent& event) { changes.push_back(event.IsConnected); });
    RunFrames();

    Application::SendReachability(Reachability::NotReachable);
    RunSeconds(3);
    EXPECT_THAT(changes, ElementsAre(false));

    GlobalObserver::NotifyObservers(game::OnGameStartEvent());
    Application::SendReachability(Reachability::CarrierData);
    RunSeconds(3);
    EXPECT_THAT(changes, ElementsAre(false));
    GlobalObserver::NotifyObservers(game::OnGameEndEvent());
    // No frame has run since the match ended, so the change that was held back is posted from
    // within the end event itself.
    EXPECT_THAT(changes, ElementsAre(false, true));
}

}  // namespace
}  // namespace app
