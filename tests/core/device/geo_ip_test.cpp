/*
 * Checks the country lookup by IP address against a local server, and the request promises beneath
 * it. A test sets the reply, starts a fetch and runs frames until it is no longer in flight, then
 * looks at the promise, the stored country and the number of requests that arrived. While no
 * answer is stored, the country comes from the device's locale, which the fixture sets to Austria
 * so that it differs from the server's NZ.
 */
#include "core/device/geo_ip.h"

#include <atomic>

#include "core/io/web_requests.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/net/loopback_server.h"
#include "engine/net/web_request.h"
#include "support/core_test.h"

namespace core {
namespace {

using GeoIP = DeviceSpy::GeoIP;

class GeoIPTest : public test::CoreTest {
protected:
    GeoIPTest() {
        // The handler uses reply and requests of the fixture. Both are declared before the server,
        // so the server is destroyed first.
        server.Post("/orvanePlatform2/getCountryWithIP.php", [this](const auto& request, auto& response) {
            // The hash has to arrive from the geoip.hash setting, which is set below before a test
            // can fetch.
            EXPECT_EQ(request.body, "appName=&ipAddress=&timestamp=&hash=0123abcd");
            ++requests;
            response.set_content(reply, "application/json");
        });
        engine::Settings::Set("backend.url", server.Url());
        engine::Settings::Set("geoip.hash", "0123abcd");
        engine::Settings::Set("device.locale", "de_AT");
    }

    std::string reply = R"({"result":{"countryCode":"NZ"}})";
    std::atomic<int> requests = 0;
    test::LoopbackServer server;
};

TEST_F(GeoIPTest, AnAnswerIsStoredWithoutBeingAwaitedAndServesUntilStale) {
    std::string heard;
    DeviceSpy::LittleBirdie::OnCheepCheep.Add(&Spawn<Komponent>(), [&](std::string_view name, const Json& value) {
        heard += fmt::format("{}={};", name, value.ToText());
    });
    const auto promise = GeoIP::FetchIfStale(TimeInterval::Minute);
    // A second call during the fetch returns the same promise and sends no further request.
    EXPECT_TRUE(promise == GeoIP::FetchIfStale(TimeInterval::Minute));
    promise.Succeeded([&](const std::string& text) { heard += text; });
    ASSERT_TRUE(RunUntil([] { return !GeoIP::IsFetching(); }));
    // The country is announced before the promise's own listener runs, and that listener gets the
    // raw reply, not the code.
    EXPECT_EQ(heard, "CountryISOString=NZ;" + reply);

    RunSeconds(3);
    // An answer three seconds old is fresh enough for a minute, so it comes at once as "NZ". For a
    // limit of one second it is stale and a new fetch starts, which is why requests are counted
    // before that.
    EXPECT_EQ(GeoIP::FetchIfStale(TimeInterval::Minute).Value(), "NZ");
    EXPECT_TRUE(GeoIP::IsUsed());
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(GeoIP::FetchIfStale(TimeInterval::Second).IsCompleted());

    // Reset arrives while the second fetch is under way. It also forgets the earlier promise and
    // the stored answer, so the country falls back to the "AT" of the locale.
    GeoIP::Reset();
    RunFrames(3);
    EXPECT_TRUE(promise.IsForgotten());
    EXPECT_FALSE(GeoIP::HasFetched() || GeoIP::CachedValue());
    EXPECT_EQ(DeviceSpy::CountryISOString(), "AT");
}

TEST_F(GeoIPTest, AUselessReplyFailsAndStoresNothing) {
    // Codes of one and of six letters are refused, a broken escape fails in parsing, and an error
    // field spoils even a valid code.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"result":{"countryCode":"N"}})", "GeoIP: funky geo returned? \"N\""},
        {R"({"result":{"countryCode":"TOOBIG"}})", "GeoIP: funky geo returned? \"TOOBIG\""},
        {R"({"result":"\uzzzz"})", "Either server returned funky json... or we forgot how to parse it."},
        {R"({"result":{"countryCode":"NZ"},"error":1})", ""},
    };
    for (const auto& [text, message] : cases) {
        reply = text;
        // The optional stays empty if the failure is never reported, which differs from a failure
        // without an exception, recorded as an empty text.
        std::optional<std::string> failure;
        GeoIP::Fetch().Failed([&](const std::exception_ptr& error) {
            failure = error ? Exceptions::Message(Exceptions::As<Exception>(error)->Inner()) : "";
        });
        ASSERT_TRUE(RunUntil([] { return !GeoIP::IsFetching(); }));
        EXPECT_EQ(failure, message);
        // Nothing may be stored, or a later case would start with the country of an earlier one.
        EXPECT_FALSE(GeoIP::CachedValue());
    }
}

TEST_F(GeoIPTest, RequestPromisesFailOnErrorsAndAreForgottenOffline) {
    // The server has no handler for this path, so the request completes with an HTTP error and the
    // promise takes over its text.
    const auto request = engine::WebRequest::Get(server.Url("/missing"));
    const auto missing = WebRequests::PromiseText(request);
    ASSERT_TRUE(RunUntil([&] { return missing.IsFailed(); }));
    EXPECT_EQ(missing.Value(), request->Error());
    EXPECT_THAT(WebRequests::GetErrorInfo(*request), testing::StartsWith("result=ProtocolError, error=\""));
    EXPECT_TRUE(WebRequests::PromiseText(request).IsFailed()) << "it cannot be sent twice";

    // Being offline counts as forgotten, not failed, and the server sees no request.
    engine::Application::SendReachability(engine::Reachability::NotReachable);
    const auto offline = GeoIP::Fetch();
    RunFrames(2);
    EXPECT_TRUE(offline.IsForgotten());
    EXPECT_EQ(offline.Value(), "NotReachable");
    EXPECT_EQ(requests, 0);
}

}  // namespace
}  // namespace core
