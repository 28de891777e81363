/*
 * Checks that push messages waiting at a backend reach the game's listener once each, and that
 * malformed ones do not hold up the rest. Leave puts a message into the test backend's database,
 * the service fetches it by polling, and the listener collects the titles. Messages are addressed
 * by token, so the constructor waits for one before a test begins. The callbacks and the test
 * share the token and titles under one mutex, and the accessors return copies.
 */
#include "platform/android_host.h"

#include <atomic>

#include "backend/http/http_listener.h"
#include "engine/app/settings.h"
#include "support/test_backend.h"

namespace platform {
namespace {

using engine::Java;
using engine::JavaArguments;
using engine::JavaObject;
using testing::ElementsAre;

class PushServiceTest : public test::EngineTest {
protected:
    PushServiceTest() {
        engine::Settings::Set("messaging.accessCode", "console");
        Messaging().Call("setListener", JavaObject::Implement("com.google.firebase.messaging.MessagingListener")
                                            .Define("onMessageReceived", [this](const JavaArguments& call) {
                                                const std::lock_guard lock(_mutex);
                                                _titles.push_back(call.Object(0).Get<std::string>("title"));
                                            }));
        Messaging().Call("getToken", JavaObject::Implement("com.google.android.gms.tasks.OnCompleteListener")
                                         .Define("onComplete", [this](const JavaArguments& call) {
                                             const std::lock_guard lock(_mutex);
                                             _token = call[0].As<std::optional<std::string>>().value_or("");
                                         }));
        // The wait goes through Token, which takes the lock, because the callback may be writing
        // at that moment.
        EXPECT_TRUE(RunUntil([this] { return !Token().empty(); }));
    }

    static JavaObject Messaging() { return Java::Class("com.google.firebase.messaging.FirebaseMessaging"); }
    std::string Token() const {
        const std::lock_guard lock(_mutex);
        return _token;
    }
    std::vector<std::string> Titles() const {
        const std::lock_guard lock(_mutex);
        return _titles;
    }
    /// Leaves a message for this device as the service keeps it, whatever it holds.
    void Leave(const std::string& message) {
        backend.server->WithSite([&](backend::Site& site) {
            // Both values are bound as parameters, so the quotes in a message need no escaping of
            // their own.
            site.database.Execute("INSERT INTO messaging_messages (token, message) VALUES (?, ?)", {Token(), message});
        });
    }

    // Members are built in this order and destroyed in reverse, so the backend is up before the
    // host starts and outlives it.
    test::TestBackend backend;
    AndroidHost host;

private:
    mutable std::mutex _mutex;
    std::string _token;
    std::vector<std::string> _titles;
};

TEST_F(PushServiceTest, OneMalformedMessageCostsNoneOfTheOthersAndNoneComesTwice) {
    Leave(R"({"messageId": "a", "title": "First", "data": {}})");
    // The fields have the wrong types, such as a number for the id and a list for the title. The
    // message is still delivered, with a title that reads as empty, and so keeps its place between
    // its neighbours.
    Leave(R"({"messageId": 5, "title": ["odd"], "notification": "yes", "data": "none", "sent": "now"})");
    Leave(R"({"messageId": "c", "title": "Third", "data": {"showInForeground": "true"}})");
    ASSERT_TRUE(RunUntil([this] { return Titles().size() >= 3; }));
    EXPECT_THAT(Titles(), ElementsAre("First", "", "Third"));

    // The next poll acknowledges them, and the service lets go.
    ASSERT_TRUE(
        RunUntil([this] { return backend.Query("SELECT COUNT(*) FROM messaging_messages").at(0).Integer(0) == 0; }));
    // The rows are gone by now; the extra ten seconds give a repeated delivery time to show up.
    RunSeconds(10);
    EXPECT_EQ(Titles().size(), 3u);
}

// `more` asks for another page at once while `last` never advances, so a service that went by
// `more` alone would poll without pause. The counter is atomic because the listener may answer on
// a thread of its own.
TEST_F(PushServiceTest, AServiceThatSaysThereIsMoreWithoutMovingOnIsNotAskedEveryFrame) {
    // The same page again and again, as a faulty service might answer.
    std::atomic<int> polls = 0;
    const backend::HttpListener faulty(0, [&](const backend::Request&) {
        ++polls;
        return backend::Reply{R"({"messages": [{"messageId": "same", "title": "Again"}], "last": 0, "more": true})"};
    });
    // The token was already obtained from the test backend in the constructor; from here on the
    // polls go to the faulty listener.
    engine::Settings::Set("backend.url", faulty.Url());
    RunSeconds(10);
    // Ten seconds hold far more than five frames, so this bound fails if each frame polls. The
    // title arrives once although every page repeats it, as its id stays the same.
    EXPECT_LE(polls, 5);
    EXPECT_THAT(Titles(), ElementsAre("Again"));
}

TEST_F(PushServiceTest, AReplyNestedPastAnyMessagesDepthIsPassedOverAndTheGameGoesOn) {
    constexpr int Depth = 200'000;
    // Doubled braces are literal ones in the format, and the two `{}` become 200,000 opening and
    // closing brackets around the 1. A parser that recurses for each level could run out of stack
    // on this.
    Leave(fmt::format(R"({{"messageId": "deep", "title": "Deep", "data": {{"x": {}1{}}}}})", std::string(Depth, '['),
                      std::string(Depth, ']')));
    RunSeconds(7);
    EXPECT_TRUE(Titles().empty());

    // The row is deleted by hand so that the next reply carries only the new message, which then
    // shows that polling survived the unreadable one.
    backend.server->WithSite([](backend::Site& site) { site.database.Execute("DELETE FROM messaging_messages"); });
    Leave(R"({"messageId": "next", "title": "Next", "data": {}})");
    ASSERT_TRUE(RunUntil([this] { return !Titles().empty(); }));
    EXPECT_THAT(Titles(), ElementsAre("Next"));
}

}  // namespace
}  // namespace platform
