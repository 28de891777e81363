/*
 * Drives the messaging calls of a running test back end over HTTP: a device registers for a token
 * and a key, a sender posts to one token or to all devices, and a device reads with its token and
 * key. The tests chain the replies: what a registration returns is needed for reading, and the
 * "last" of one reading is the acknowledgement sent with the next. Where a reply can't show
 * enough, the tests query the database, write rows into it or shift the back end's clock.
 */
#include <nlohmann/json.hpp>

#include "backend/keys.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "support/test_backend.h"

namespace backend {
namespace {

using engine::Settings;
using Json = nlohmann::json;

constexpr std::int64_t Day = 86400;

class MessagingTest : public test::EngineTest {
protected:
    // Members are constructed before this body runs, so the access code is set when the back end
    // already exists. Every test that sends relies on this value as its password.
    MessagingTest() { Settings::Set("messaging.accessCode", "console"); }

    /// The reply's code and body; the body is null when the reply did not come whole.
    std::pair<int, Json> Send(const std::string& call, std::string body, const std::string& type) {
        const auto request = engine::WebRequest::Post(Settings::Get("backend.url") + "/messaging/" + call + ".php",
                                                      std::move(body), type);
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        // With exceptions off, text that isn't JSON gives a discarded value, for which is_object()
        // and contains() are false, so a test can report it as a failed check.
        return {static_cast<int>(request->ResponseCode()), Json::parse(request->Text(), nullptr, false)};
    }
    std::pair<int, Json> Post(const std::string& call, const Json& body) {
        return Send(call, body.dump(), "application/json");
    }
    // Registers over a form signed with the MD5 of device, public key and private key, in that
    // order. Unsigned, the form has the same shape and only the key in the digest differs. Each
    // signed call for the same device asks for a further token; the status code is dropped, so
    // callers look for "token" in the body.
    Json Register(const std::string& device = "device-1", bool isSigned = true) {
        engine::FormFields fields = {{"device", device}, {"publicKey", Settings::Get(PublicKeySetting)}};
        const std::string key = isSigned ? Settings::Get(PrivateKeySetting) : "guessed";
        fields.emplace_back("hash", engine::ToHex(engine::Md5(device + fields[1].second + key)));
        return Send("register", engine::EncodeForm(fields), "application/x-www-form-urlencoded").second;
    }
    // Copies just the two fields a reading needs, so a test can add "ack" to the result.
    static Json Reader(const Json& device) { return {{"token", device["token"]}, {"key", device["key"]}}; }

    test::TestBackend backend;
};

TEST_F(MessagingTest, OnlyTheDeviceThatHoldsTheKeyReadsWhatWaitsForItsToken) {
    const Json device = Register();
    const std::string token = device["token"];
    const std::string key = device["key"];
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(Post("send", {{"password", "console"}, {"token", token}, {"title", "Hi"}}).second["devices"], 1);

    // Knowing the address is not enough: a sender or another device knows it too.
    const Json other = Register("device-2");
    // No key, an empty key, the valid key of another device, and this device's key with the
    // other's token: a key counts only together with the token it was issued with.
    for (const Json& stranger :
         {Json{{"token", token}}, Json{{"token", token}, {"key", ""}}, Json{{"token", token}, {"key", other["key"]}},
          Json{{"token", other["token"]}, {"key", key}}}) {
        const auto [code, reply] = Post("receive", stranger);
        EXPECT_EQ(code, 404) << stranger.dump();
        EXPECT_FALSE(reply.contains("messages")) << stranger.dump();
    }

    const auto [code, reply] = Post("receive", Reader(device));
    EXPECT_EQ(code, 200);
    ASSERT_EQ(reply["messages"].size(), 1u);
    EXPECT_EQ(reply["messages"][0]["title"], "Hi");
    // The acknowledgement travels with a reading, and that same reading must already leave out
    // what it acknowledges.
    Json acknowledged = Reader(device);
    acknowledged["ack"] = reply["last"];
    EXPECT_TRUE(Post("receive", acknowledged).second["messages"].empty());
}

TEST_F(MessagingTest, NothingIsSentWithoutTheAccessCode) {
    const Json device = Register();
    // A null, an empty and a wrong password, all refused alike.
    for (const Json& password : {Json(), Json(""), Json("guessed")}) {
        EXPECT_EQ(Post("send", {{"password", password}, {"token", device["token"]}, {"title", "Hi"}}).first, 401);
    }
    const auto [code, reply] = Post("receive", Reader(device));
    EXPECT_EQ(code, 200);
    ASSERT_TRUE(reply["messages"].is_array());
    EXPECT_TRUE(reply["messages"].empty()) << "a refused message waits for nobody";
}

TEST_F(MessagingTest, ADeviceRegistersWithTheAppsSignatureAndKeepsAFewTokensThatLapseUnread) {
    EXPECT_FALSE(Register("device-1", false).contains("token"));
    EXPECT_FALSE(Post("register", Json::object()).second.contains("token"));

    std::vector<Json> tokens;
    // Six tokens for one device, none read with yet: the four latest stay, so the first two are
    // gone and the third is the oldest left.
    for (int i = 0; i < 6; ++i) tokens.push_back(Register());
    const Json elsewhere = Register("device-2");
    // Asking is itself a reading, so each check that succeeds also marks the token as read with
    // and renews it.
    const auto isKnown = [&](const Json& device) { return Post("receive", Reader(device)).first == 200; };
    EXPECT_FALSE(isKnown(tokens[0]));
    EXPECT_FALSE(isKnown(tokens[1]));
    EXPECT_TRUE(isKnown(tokens[2]));
    EXPECT_TRUE(isKnown(tokens[5]));
    EXPECT_TRUE(isKnown(elsewhere));

    // Read now and then, a token stays; one left unread for months goes with what waits for it.
    backend.server->ShiftClock(50 * Day);
    EXPECT_TRUE(isKnown(elsewhere));
    Post("send", {{"password", "console"}, {"token", tokens[5]["token"]}, {"title", "Lost"}});
    // By now tokens[5] was last read 150 days ago and must be gone, while elsewhere was read 100
    // days ago and must remain. The limit therefore lies between the two.
    backend.server->ShiftClock(100 * Day);
    Register("device-3");
    EXPECT_FALSE(isKnown(tokens[5]));
    EXPECT_TRUE(isKnown(elsewhere));
    EXPECT_EQ(backend.Query("SELECT COUNT(*) FROM messaging_messages").at(0).Integer(0), 0);
}

TEST_F(MessagingTest, AStrangerWhoKnowsADevicesNameCannotEndTheTokenItReadsWith) {
    const Json device = Register("victim");
    // This reading is what sets the token apart from the ten registered below; without it, it
    // would be the oldest unread one and the first to go.
    ASSERT_EQ(Post("receive", Reader(device)).first, 200);
    Post("send", {{"password", "console"}, {"token", device["token"]}, {"title", "Waiting"}});

    for (int i = 0; i < 10; ++i) Register("victim");
    const auto [code, reply] = Post("receive", Reader(device));
    ASSERT_EQ(code, 200) << "the device's own token was forgotten";
    ASSERT_EQ(reply["messages"].size(), 1u);
    EXPECT_EQ(reply["messages"][0]["title"], "Waiting");
    EXPECT_EQ(backend.Query("SELECT COUNT(*) FROM messaging_tokens WHERE device = 'victim'").at(0).Integer(0), 5)
        << "the device's own and the four latest that nobody read with";
}

TEST_F(MessagingTest, AFloodOfDevicesNeitherGrowsTheTableNorPushesOutADeviceThatReads) {
    const Json device = Register("reader");
    ASSERT_EQ(Post("receive", Reader(device)).first, 200);
    // Tokens of as many made-up devices as a flood leaves, none of them ever read with.
    const auto flood = [&](int count, int polled) {
        backend.server->WithSite([&](Site& site) {
            site.database.Execute(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                "INSERT INTO messaging_tokens (token, created, key_hash, device, seen, taken, polled) "
                "SELECT 'flood-' || ?2 || '-' || i, ?3, 'x', 'flood-' || i, ?3, 0, ?2 FROM n",
                {std::int64_t{count}, std::int64_t{polled}, site.Now()});
        });
    };
    const auto tokens = [&] { return backend.Query("SELECT COUNT(*) FROM messaging_tokens").at(0).Integer(0); };
    flood(30'000, 0);

    ASSERT_TRUE(Register("newcomer").contains("token"));
    // Taken after a registration has cut the table down, so it is the size the back end keeps to.
    // The 50 registrations that follow must each displace an unread token, leaving the count the
    // same.
    const std::int64_t bound = tokens();
    EXPECT_LT(bound, 30'000);
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(Register("flood-again-" + std::to_string(i)).contains("token"));
    EXPECT_EQ(tokens(), bound);
    EXPECT_EQ(Post("receive", Reader(device)).first, 200);

    // Full of tokens that were read with, it takes no more rather than end one of them.
    flood(bound, 1);
    EXPECT_FALSE(Register("one-too-many").contains("token"));
    EXPECT_EQ(Post("receive", Reader(device)).first, 200);
    EXPECT_LE(tokens(), 2 * bound);
    // Column 3 of a query plan is its description. Every row has to name the device constraint, so
    // a separate sorting step would fail here as well as a full scan.
    for (const Row& plan : backend.Query("EXPLAIN QUERY PLAN SELECT token FROM messaging_tokens WHERE device = 'a' "
                                         "AND polled = 0 ORDER BY created DESC, rowid DESC")) {
        EXPECT_THAT(plan.Text(3), testing::HasSubstr("device=?")) << "each registration would read every unread token";
    }
}

TEST_F(MessagingTest, TheTokensOfAnEarlierVersionCountAsReadWithIfTheyWereSeenSinceTheyWereMade) {
    // The file is rewritten while the back end is down, with a table that lacks the polled column;
    // starting again has to add and fill it. A token seen at 200 but created at 100 was read with,
    // one seen at 100 was not.
    backend.Stop();
    Database(backend.folder / "backend.db").Script(R"(DROP TABLE messaging_tokens;
            CREATE TABLE messaging_tokens (token TEXT PRIMARY KEY, created INTEGER NOT NULL,
            key_hash TEXT NOT NULL DEFAULT '', device TEXT NOT NULL DEFAULT '', seen INTEGER NOT NULL DEFAULT 0,
            taken INTEGER NOT NULL DEFAULT 0);
            INSERT INTO messaging_tokens VALUES ('read', 100, 'x', 'a', 200, 0), ('unread', 100, 'x', 'b', 100, 0))");
    backend.Start();
    const std::vector<Row> rows = backend.Query("SELECT token, polled FROM messaging_tokens ORDER BY token");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text(0), "read");
    EXPECT_EQ(rows[0].Integer(1), 1);
    EXPECT_EQ(rows[1].Integer(1), 0);
}

TEST_F(MessagingTest, MessagesTooLargeForADeviceAreRefusedAndTheRestComeAcrossRepliesUntilTaken) {
    const Json device = Register();
    const std::string huge(7 << 20, 'x');
    EXPECT_EQ(Post("send", {{"password", "console"}, {"token", device["token"]}, {"body", huge}}).first, 413);

    // Each a little under the bound, and together more than a device reads of one reply.
    constexpr int Count = 20;
    // The 300 bytes spared leave room for the rest of the message. Twenty of these come to about
    // 20 MB.
    const std::string large((1 << 20) - 300, 'x');
    for (int i = 0; i < Count; ++i) {
        ASSERT_EQ(
            Post("send",
                 {{"password", "console"}, {"token", device["token"]}, {"title", std::to_string(i)}, {"body", large}})
                .first,
            200);
    }
    Post("send", {{"password", "console"}, {"title", "To all"}});

    std::vector<std::string> titles;
    Json reader = Reader(device);
    // The limit ends the loop even if acknowledging took nothing away.
    for (int replies = 0; replies < 10; ++replies) {
        const auto [code, reply] = Post("receive", reader);
        ASSERT_EQ(code, 200);
        ASSERT_TRUE(reply.is_object()) << "a reply too large for the device";
        if (reply["messages"].empty()) break;
        // Unacknowledged, the same messages come again.
        EXPECT_EQ(Post("receive", reader).second["messages"].front()["messageId"],
                  reply["messages"].front()["messageId"]);
        for (const Json& message : reply["messages"]) titles.push_back(message["title"]);
        // The next request both gives up what was just read and fetches what follows it.
        reader["ack"] = reply["last"];
    }
    ASSERT_EQ(titles.size(), Count + 1u);
    for (int i = 0; i < Count; ++i) EXPECT_EQ(titles[i], std::to_string(i));
    EXPECT_EQ(titles.back(), "To all");
    // Only messages addressed to a token are counted, as the broadcast's row belongs to no single
    // device.
    EXPECT_EQ(backend.Query("SELECT COUNT(*) FROM messaging_messages WHERE token IS NOT NULL").at(0).Integer(0), 0);
}

TEST_F(MessagingTest, ABroadcastIsKeptOnceAndReachesEachDeviceRegisteredBeforeIt) {
    std::vector<Json> devices;
    for (int i = 0; i < 5; ++i) devices.push_back(Register("device-" + std::to_string(i)));
    EXPECT_EQ(Post("send", {{"password", "console"}, {"title", "News"}}).second["devices"], 5);
    const Json later = Register("later");
    EXPECT_EQ(backend.Query("SELECT COUNT(*) FROM messaging_messages").at(0).Integer(0), 1)
        << "a broadcast written for each device costs as much as there are devices";

    for (const Json& device : devices) {
        const Json reply = Post("receive", Reader(device)).second;
        ASSERT_EQ(reply["messages"].size(), 1u);
        EXPECT_EQ(reply["messages"][0]["title"], "News");
        Json acknowledged = Reader(device);
        acknowledged["ack"] = reply["last"];
        EXPECT_TRUE(Post("receive", acknowledged).second["messages"].empty());
    }
    // Registered after the broadcast, this device must not see it, though its row is still the one
    // shared by all.
    EXPECT_TRUE(Post("receive", Reader(later)).second["messages"].empty());
    for (const Row& plan : backend.Query("EXPLAIN QUERY PLAN SELECT id FROM messaging_messages WHERE token = 'a' AND "
                                         "id > 0 UNION ALL SELECT id FROM messaging_messages WHERE token IS NULL")) {
        // The plan of a UNION ALL also has rows that name no table, so the check rules out a scan
        // instead of asking for an index in each row.
        EXPECT_THAT(plan.Text(3), testing::Not(testing::HasSubstr("SCAN messaging_messages")));
    }
}

}  // namespace
}  // namespace backend
