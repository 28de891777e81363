#include <nlohmann/json.hpp>

#include "engine/app/settings.h"
#include "engine/net/web_request.h"
#include "support/test_backend.h"

namespace backend {
namespace {

using engine::Settings;
using Json = nlohmann::json;

class MessagingTest : public test::EngineTest {
protected:
    MessagingTest() { Settings::Set("messaging.accessCode", "console"); }

    /// The reply's code and body.
    std::pair<int, Json> Post(const std::string& call, const Json& body) {
        const auto request = engine::WebRequest::Post(Settings::Get("backend.url") + "/messaging/" + call + ".php",
                                                      body.dump(), "application/json");
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return {static_cast<int>(request->ResponseCode()), Json::parse(request->Text(), nullptr, false)};
    }

    test::TestBackend backend;
};

TEST_F(MessagingTest, OnlyTheDeviceThatHoldsTheKeyReadsWhatWaitsForItsToken) {
    const auto [registered, device] = Post("register", Json::object());
    ASSERT_EQ(registered, 200);
    const std::string token = device["token"];
    const std::string key = device["key"];
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(Post("send", {{"password", "console"}, {"token", token}, {"title", "Hi"}}).second["devices"], 1);

    // Knowing the address is not enough: a sender or another device knows it too.
    const auto other = Post("register", Json::object()).second;
    for (const Json& stranger :
         {Json{{"token", token}}, Json{{"token", token}, {"key", ""}}, Json{{"token", token}, {"key", other["key"]}},
          Json{{"token", other["token"]}, {"key", key}}}) {
        const auto [code, reply] = Post("receive", stranger);
        EXPECT_EQ(code, 404) << stranger.dump();
        EXPECT_FALSE(reply.contains("messages")) << stranger.dump();
    }

    const auto [code, reply] = Post("receive", {{"token", token}, {"key", key}});
    EXPECT_EQ(code, 200);
    ASSERT_EQ(reply["messages"].size(), 1u);
    EXPECT_EQ(reply["messages"][0]["title"], "Hi");
    EXPECT_TRUE(Post("receive", {{"token", token}, {"key", key}}).second["messages"].empty());
}

TEST_F(MessagingTest, NothingIsSentWithoutTheAccessCode) {
    const Json device = Post("register", Json::object()).second;
    for (const Json& password : {Json(), Json(""), Json("guessed")}) {
        EXPECT_EQ(Post("send", {{"password", password}, {"token", device["token"]}, {"title", "Hi"}}).first, 401);
    }
    const auto [code, reply] = Post("receive", {{"token", device["token"]}, {"key", device["key"]}});
    EXPECT_EQ(code, 200);
    ASSERT_TRUE(reply["messages"].is_array());
    EXPECT_TRUE(reply["messages"].empty()) << "a refused message waits for nobody";
}

}  // namespace
}  // namespace backend
