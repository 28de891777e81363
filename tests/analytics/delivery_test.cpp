/*
 * Checks that every event reaches the back end once and whole, whatever happens to the network,
 * the server, the spill files or the run. A test typically launches, logs numbered events under
 * some disturbance, and ends in ExpectAllDelivered, which lets an upload period pass and compares
 * the stored numbers with 0 to count - 1. A queue of five logs is sent at once, or spilled to
 * files under awx/logs when it cannot be sent. Intercept puts a server in between, and must come
 * before Launch. The last two tests address the service and the queue directly.
 */
#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <numeric>

#include "analytics/awx/log_queue.h"
#include "client_test.h"
#include "core/foundation/hashing.h"
#include "engine/app/settings.h"
#include "engine/net/loopback_server.h"

namespace test {
namespace {

using analytics::awx::EgressFailurePolicy;
using engine::Application;
using engine::Reachability;
using testing::HasSubstr;
using testing::IsEmpty;

// Running this many seconds gives the periodic upload time to happen, so that logs which never
// filled a queue arrive as well.
constexpr float UploadPeriod = 46;

class DeliveryTest : public ClientTest {
protected:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// Puts a server before the back end that gives posted logs to `handler`, and knows no other end point.
    void Intercept(Handler handler) {
        // The pattern covers both sendRawData and sendRawDataBatch. The handler runs on another
        // thread than the test, so what the two share has to be atomic or otherwise synchronised.
        _front.Post("/analytics/sendRaw.*", std::move(handler));
        engine::Settings::Set("backend.url", _front.Url());
    }

    // Passes on the path, the key and the body. The back end's own reply is dropped, so the
    // handler decides what the client gets to see.
    void Forward(const httplib::Request& request) const {
        httplib::Client(backend.server->Url())
            .Post(request.path, {{"x-ashwing-cloud-api-key", request.get_header_value("x-ashwing-cloud-api-key")}},
                  request.body, "application/json");
    }

    /// Logs `count` events offline and sends the game to the background and back, which spills them to the disk.
    static void SpillOffline(int count) {
        // The network goes first, or the events could be sent before the loss of focus spills
        // them.
        Application::SendReachability(Reachability::NotReachable);
        LogEvents(0, count);
        Application::SendFocus(false);
        Application::SendFocus(true);
    }

    /// Each of the first `count` events is stored once and whole, and nothing is left on the disk.
    void ExpectAllDelivered(int count) {
        RunSeconds(UploadPeriod);
        std::vector<int> numbers;
        for (const core::Json& event : Stored("e")) {
            // An event without a number counts as -1, which is never expected, so it fails the
            // comparison below.
            numbers.push_back(static_cast<int>(event["custom"]["number"].AsInt(-1)));
            EXPECT_NE(event["device_uuid"].AsText(), "");
        }
        std::vector<int> expected(count);
        std::iota(expected.begin(), expected.end(), 0);
        // The order is free, but a lost event or one stored twice fails.
        EXPECT_THAT(numbers, testing::UnorderedElementsAreArray(expected));
        EXPECT_THAT(SpillFiles(), IsEmpty());
        EXPECT_THAT(log.Errors(), IsEmpty());
    }

private:
    LoopbackServer _front;
};

TEST_F(DeliveryTest, AFullQueueGoesAtOnceAndTheRestWithThePeriod) {
    Launch();
    // The start of the session has to be gone first, or it would take one of the five places in
    // the queue.
    ASSERT_EQ(Stored("s").size(), 1u);
    LogEvents(0, 6);
    RunFrames(3);
    EXPECT_EQ(Stored("e").size(), 5u);
    ExpectAllDelivered(6);
}

TEST_F(DeliveryTest, LogsMadeWithoutABackEndAreSentByALaterRun) {
    engine::Settings::Set("backend.url", "");
    engine::Settings::Set(Client::ApiKeySetting, "");
    Launch();
    LogEvents(0, 42);
    // 42 events fill a queue of five eight times, and the rest stay in memory until the run ends.
    EXPECT_EQ(SpillFiles().size(), 8u) << "spills of one millisecond must not replace each other";
    Relaunch();
    ExpectAllDelivered(42);
    // One start from the run without a back end and one from the run that delivers.
    EXPECT_EQ(Stored("s").size(), 2u);
}

TEST_F(DeliveryTest, ABackEndWithoutAKeyGetsNothingAndTheKeyIsMissedOnce) {
    engine::Settings::Set(Client::ApiKeySetting, "");
    Launch();
    LogEvents(0, 5);
    Application::SendFocus(false);
    Application::SendFocus(true);
    RunSeconds(UploadPeriod);
    EXPECT_THAT(backend.Query("SELECT uuid FROM analytics_logs"), IsEmpty());
    EXPECT_THAT(SpillFiles(), testing::Not(IsEmpty()));
    // Exactly one error, although a full queue, a change of focus and the upload period all give
    // reason to send.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr(R"(API key "" is invalid!)")));
}

TEST_F(DeliveryTest, LogsSpilledOfflineAreSentLaterInTheSameRun) {
    Launch();
    SpillOffline(12);
    RunSeconds(1);
    Application::SendFocus(false);
    // The network comes back while the game is in the background, so the focus gained next is the
    // first to find it.
    Application::SendReachability(Reachability::LocalNetwork);
    Application::SendFocus(true);
    ExpectAllDelivered(12);
}

TEST_F(DeliveryTest, ReadingSpillFilesOfflineDoesNotCopyThemAtEveryFocus) {
    Launch();
    Application::SendReachability(Reachability::NotReachable);
    LogEvents(0, 12);
    for (int trip = 0; trip < 6; ++trip) {
        Application::SendFocus(false);
        Application::SendFocus(true);
        RunSeconds(1);
    }
    std::size_t logsOnDisk = 0;
    for (const auto& file : SpillFiles()) {
        core::JsonList logs;
        ASSERT_TRUE(core::Filesystem::TryReadJsonArray(file, logs));
        logsOnDisk += logs.size();
    }
    // Twelve logs may lie there twice, as 24. One more copy on every trip would exceed that well
    // within the six.
    EXPECT_LE(logsOnDisk, 2u * 12u) << "no read may leave its file and also copy its logs to a new one";
    Application::SendFocus(false);
    Application::SendReachability(Reachability::LocalNetwork);
    Application::SendFocus(true);
    ExpectAllDelivered(12);
}

TEST_F(DeliveryTest, LogsSurviveABackEndThatRefusesConnections) {
    backend.Stop();
    Launch();
    LogEvents(0, 7);
    RunSeconds(UploadPeriod);
    // The server has to listen again before Relaunch connects to it.
    backend.Start();
    Relaunch();
    ExpectAllDelivered(7);
}

TEST_F(DeliveryTest, LogsThatArrivedThoughTheReplyWasLostAreStoredOnce) {
    Intercept([this](const httplib::Request& request, httplib::Response& response) {
        Forward(request);
        // Announces 100 bytes and breaks off before the first, so the client sees a failed request
        // although its logs were forwarded.
        response.set_content_provider(100, "application/json", [](auto, auto, auto&) { return false; });
    });
    Launch();
    LogEvents(0, 5);
    RunSeconds(1);
    ASSERT_FALSE(Stored("e").empty()) << "a country lookup that keeps failing must not hold the logs back";
    LogEvents(5, 2);
    // Relaunch connects straight to the back end, past the server in between, and the logs sent
    // again must not make second rows.
    Relaunch();
    ExpectAllDelivered(7);
}

TEST_F(DeliveryTest, LogsInFlightAtQuitAreSpilled) {
    Launch();
    LogEvents(0, 5);
    // The queue has handed its logs to a request, and no frame has run since, so they are neither
    // queued nor stored when the game quits.
    ASSERT_THAT(Client::LogQueue(), IsEmpty());
    ASSERT_THAT(Stored("e"), IsEmpty());
    Relaunch();
    ExpectAllDelivered(5);
}

TEST_F(DeliveryTest, OneRequestsSuccessDoesNotReleaseTheLogsOfAnother) {
    std::atomic<bool> hasFailed = false;
    Intercept([&](const httplib::Request& request, httplib::Response& response) {
        // The exchange returns the old value, so the first request with event7 fails and its
        // repetition goes through.
        if (request.body.find("event7") != std::string::npos && !hasFailed.exchange(true)) {
            response.status = 500;
        } else {
            Forward(request);
        }
    });
    Launch();
    LogEvents(0, 5);
    // Events 0 to 4 leave in a request of their own. These three follow in a second one, which
    // fails while the first succeeds.
    LogEvents(5, 3);
    Client::SendLogsNow(EgressFailurePolicy::KeepInQueue);
    ExpectAllDelivered(8);
    // Without this the test would also pass if no request had ever failed.
    EXPECT_TRUE(hasFailed);
}

TEST_F(DeliveryTest, DamagedSpillFilesAreSkippedWithALogLine) {
    const std::string whole = R"({"uuid":"a","type":"e","device_uuid":"d","custom":{"number":0}})";
    // The third is a sound log but not inside an array, which a spill file must be. The last is
    // whole, so its event is the one delivered.
    const std::string files[] = {"", "\xff\xfe junk", whole, R"([{"uuid":"a","type":"e")", "[" + whole + "]"};
    int name = 0;
    for (const auto& content : files) engine::WriteFile(dataFolder / fmt::format("awx/logs/{}", ++name), content);
    Launch();
    ExpectAllDelivered(1);
    // Files 1 to 4 are the damaged ones. The line break in the pattern keeps logs/1 from matching
    // a longer name.
    for (int damaged = 1; damaged < name; ++damaged)
        EXPECT_THAT(log.Text(), HasSubstr(fmt::format("logs/{}\n", damaged)));
}

TEST_F(DeliveryTest, NothingIsDeletedWrittenOrTouchedThroughALinkedFolder) {
    const std::string spill = R"([{"uuid":"a","type":"e","device_uuid":"d","custom":{"number":0}}])";
    for (const std::string linked : {"awx/logs", "awx"}) {
        SCOPED_TRACE(linked);
        Restart();
        std::filesystem::remove_all(dataFolder / "awx");
        TempFolder elsewhere;
        // Holds what the client would touch in its own folder: a loadable spill file under a
        // number, a foreign file and a session file. The first is in reach when logs is the link,
        // the last when awx is.
        const std::map<std::string, std::string> outside = {{"1", spill}, {"notes", "not analytics"}, {"sm", "{}"}};
        for (const auto& [name, content] : outside) ASSERT_FALSE(engine::WriteFile(elsewhere / name, content));
        // Rewriting the file with equal content would go unnoticed in the comparison of contents,
        // so the time is compared too.
        const auto writtenAt = std::filesystem::last_write_time(elsewhere / "sm");
        std::filesystem::create_directories((dataFolder / linked).parent_path());
        std::filesystem::create_directory_symlink(elsewhere.Path(), dataFolder / linked);

        backend.Connect();
        Launch();
        SpillOffline(6);
        RunSeconds(12);
        Application::SendReachability(Reachability::LocalNetwork);
        RunSeconds(UploadPeriod);

        std::map<std::string, std::string> found;
        for (const auto& file : std::filesystem::directory_iterator(elsewhere.Path()))
            found[file.path().filename()] = engine::ReadFile(file.path()).value_or("");
        // A file or folder added by the client would show up as an extra name, a deleted one as a
        // missing name.
        EXPECT_EQ(found, outside);
        EXPECT_EQ(std::filesystem::last_write_time(elsewhere / "sm"), writtenAt);
        EXPECT_THAT(log.Text(), HasSubstr("leads elsewhere through a link"));
        // Removes the link and not the folder it leads to.
        std::filesystem::remove(dataFolder / linked);
    }
}

TEST_F(DeliveryTest, TheSpillLoaderLeavesFilesOfOtherNamesAlone) {
    ASSERT_FALSE(engine::WriteFile(dataFolder / "awx/logs/notes.txt", "kept"));
    // A name that is a number belongs to the loader, so this damaged file is removed, while
    // notes.txt stays.
    ASSERT_FALSE(engine::WriteFile(dataFolder / "awx/logs/7", "\xff damaged"));
    Launch();
    RunSeconds(UploadPeriod);
    EXPECT_EQ(engine::ReadFile(dataFolder / "awx/logs/notes.txt"), "kept");
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "awx/logs/7"));
}

TEST_F(DeliveryTest, FramesGoOnWhileTheServiceIsSilent) {
    // The test has to wait for a real thread, so it runs on real time; the option takes effect
    // with the restart.
    options.virtualTime = false;
    Restart();
    backend.Connect();
    std::atomic<bool> isAsked = false;
    std::promise<void> answer;
    // The future is shared because std::function needs a handler that can be copied, and because
    // more than one request may wait for it.
    Intercept([&isAsked, answered = answer.get_future().share()](const auto&, auto&) {
        isAsked = true;
        answered.wait();
    });
    Launch();
    bool isSent = false;
    Client::Advanced::AddOnLogsSent([&] { isSent = true; });
    while (!isAsked) RunFrames();
    // These frames run while the handler is still blocked; a client that waited for the reply
    // would hang here.
    RunFrames(100);
    EXPECT_FALSE(isSent);
    answer.set_value();
    while (!isSent) RunFrames();
}

TEST_F(DeliveryTest, TheServiceRefusesInTheStatusAndKeepsNothingOfIt) {
    const std::string key = backend.server->GetKeys().analyticsKey;
    // A wrong key gives 401. Cut-off JSON, nesting 100,000 deep, data that is no list and a birth
    // date that is no number give 400. A batch with some unusable entries gives 200 and keeps the
    // usable ones.
    const struct {
        std::string path, key, body;
        int status;
    } cases[] = {
        {"sendRawData", "wrong", R"({"uuid":"a"})", 401},
        {"sendRawData", key, R"({"uuid":"a")", 400},
        {"sendRawData", key, R"({"uuid":"a","x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", 400},
        {"sendRawDataBatch", key, R"({"data":7})", 400},
        {"sendRawDataBatch", key, R"({"data":[7,{"uuid":3},{"uuid":"good"},{"uuid":"good"}]})", 200},
        {"getBirthdate", key, R"({"device_uuid":"d","birth_date":"x"})", 400},
    };
    httplib::Client client(backend.server->Url());
    for (const auto& test : cases) {
        const auto reply = client.Post("/analytics/" + test.path, {{"X-Ashwing-Cloud-Api-Key", test.key}}, test.body,
                                       "application/json");
        EXPECT_EQ(reply->status, test.status) << test.body.substr(0, 60);
    }
    // The one row is "good", which the batch contained twice.
    EXPECT_EQ(backend.Query("SELECT uuid FROM analytics_logs").size(), 1u);
    EXPECT_EQ(client.Get("/analytics/verifyApiKey")->status, 401);
    EXPECT_EQ(client.Get("/analytics/verifyApiKey", {{"x-ashwing-cloud-api-key", key}})->status, 200);
}

TEST(LogQueueTest, LogsAreKnownAgainByTheirWholeUuid) {
    // Two uuids that a 32-bit hash code cannot tell apart.
    std::unordered_map<int, std::string> seen;
    std::pair<std::string, std::string> twins;
    // Evenly spread 32-bit hashes can be expected to repeat after some 80,000 values, so the
    // search stays short.
    for (int i = 0; twins.first.empty(); ++i) {
        std::string uuid = fmt::format("{:032x}", i);
        const auto [found, isNew] = seen.try_emplace(core::Hashing::SafeGetHashCode(uuid), uuid);
        if (!isNew) twins = {found->second, uuid};
    }
    analytics::awx::LogQueue queue("unused");
    // The second twin must be taken in despite its equal hash, and the repeated first must be
    // dropped, which leaves two.
    for (const std::string& uuid : {twins.first, twins.second, twins.first}) {
        queue.Receive(std::make_shared<core::JsonMap>(core::JsonMap{{"uuid", uuid}}));
    }
    EXPECT_EQ(queue.Logs().size(), 2u);
}

}  // namespace
}  // namespace test
