/*
 * Sends web requests to a real HTTP server on a loopback port and checks their results, bodies,
 * limits, order and end. Many tests go through Finish, which sends a request and runs the few
 * frames in which it must complete; two restart the engine on real time instead. Handlers run on
 * the server's threads, so they share only a semaphore and atomics with the tests.
 */
#include "engine/net/web_request.h"

#include <atomic>
#include <chrono>
#include <semaphore>

#include "engine/app/application.h"
#include "engine/net/loopback_server.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using enum WebRequest::Result;
using Request = std::shared_ptr<WebRequest>;

class WebRequestTest : public test::EngineTest {
protected:
    WebRequestTest() {
        server.Post("/echo", [](const httplib::Request& in, httplib::Response& out) {
            out.body = in.get_param_value("a b") + "|" + in.get_header_value("x-key");
        });
        server.Get("/teapot", [](auto&, httplib::Response& out) {
            out.status = 418;
            out.body = "short and stout";
        });
        server.Get("/long", [](auto&, httplib::Response& out) { out.body.assign(100'000, 'x'); });
        server.Get("/moved", [](auto&, httplib::Response& out) { out.set_redirect("/long"); });
        server.Get("/silent", [this](auto&, auto&) { mayAnswer.acquire(); });
        server.Post("/keep", [this](auto&, auto&) { ++kept; });
        server.Get("/slow", [this](auto&, auto&) {
            [[maybe_unused]] const bool released = mayAnswer.try_acquire_for(std::chrono::seconds(1));
            hasAnsweredSlowly = true;
        });
    }
    // Lets go of a handler still waiting in /silent or /slow before the members are destroyed. The
    // server is declared last and so goes first, joining its thread while the semaphore and
    // counters its handlers use still exist.
    ~WebRequestTest() override { mayAnswer.release(); }

    /// Also checks that the completion comes once, and not at once.
    Request Finish(Request request) {
        int completions = 0;
        // The listener counts into a local, so the request has to complete within the frames run
        // here.
        request->completed.Add([&](WebRequest&) { ++completions; });
        request->Send();
        EXPECT_FALSE(request->IsDone());
        RunFrames(3);
        EXPECT_EQ(completions, 1);
        return request;
    }

    Request Get(const std::string& path) { return WebRequest::Get(server.Url(path)); }

    std::counting_semaphore<> mayAnswer{0};
    std::atomic<int> kept = 0;
    std::atomic<bool> hasAnsweredSlowly = false;
    test::LoopbackServer server;
};

TEST_F(WebRequestTest, AFormAndItsHeadersArriveIntactAndPastAnyProxy) {
    // Nothing is expected to answer as a proxy at this port, so a request that obeyed the variable
    // would fail.
    const test::ScopedEnvironment proxy("http_proxy", "http://127.0.0.1:1");
    const test::ScopedEnvironment noProxy("no_proxy", "");
    const Request request = WebRequest::PostForm(server.Url("/echo"), {{"first", ""}, {"a b", "1+1 & é=%"}});
    request->SetHeader("x-key", "secret");
    EXPECT_TRUE(Finish(request)->Succeeded()) << request->Error();
    EXPECT_EQ(request->Text(), "1+1 & é=%|secret");
    EXPECT_EQ(UnescapeUrl(EscapeUrl("1+1 é") + "+%2%"), "1+1 é %2%");
    // Here %41 becomes A and + a space, while %4g, the % before %41 and the last % start no valid
    // escape and stay as they are.
    EXPECT_EQ(UnescapeUrl("a%41%4g+%%41%"), "aA%4g %A%");
}

TEST_F(WebRequestTest, AnErrorStatusKeepsItsBody) {
    const Request request = Finish(Get("/teapot"));
    EXPECT_EQ(request->GetResult(), ProtocolError);
    EXPECT_EQ(request->ResponseCode(), 418);
    EXPECT_EQ(request->Text(), "short and stout");
}

TEST_F(WebRequestTest, WithoutAReplyItIsAConnectionError) {
    const Request silent = Get("/silent");
    silent->timeout = 0.05f;
    const Request smuggling = Get("/long");
    smuggling->SetHeader("a", "b\r\nc: d");
    // Four ways to get no reply: the time limit passes, a header value has a line break in it, the
    // scheme is not HTTP, or nothing answers at the port.
    for (const Request& request :
         {silent, smuggling, WebRequest::Get("file:///etc/passwd"), WebRequest::Get("http://127.0.0.1:1/")}) {
        EXPECT_EQ(Finish(request)->GetResult(), ConnectionError) << request->url;
        EXPECT_EQ(request->ResponseCode(), 0);
    }
    Application::SendReachability(Reachability::NotReachable);
    EXPECT_EQ(Finish(Get("/long"))->GetResult(), ConnectionError);
}

TEST_F(WebRequestTest, RepliesAreBoundedAndKeysFollowNoRedirect) {
    EXPECT_EQ(Finish(Get("/moved"))->Text().size(), 100'000u);
    const Request bounded = Get("/long");
    bounded->maxReplySize = 99'999;
    EXPECT_EQ(Finish(bounded)->GetResult(), DataProcessingError);
    const Request keyed = Get("/moved");
    // The same redirect was followed above without the header; with it, the redirect itself is the
    // outcome.
    keyed->SetHeader("x-key", "secret");
    EXPECT_EQ(Finish(keyed)->GetResult(), ProtocolError);
}

TEST_F(WebRequestTest, CompletionsComeInTheOrderSentEvenWhenNobodyHoldsTheRequest) {
    std::vector<int> codes;
    for (const char* path : {"/long", "/teapot", "/missing"}) {
        // This handle goes at the end of each turn, so the request has to be kept alive elsewhere
        // until it completes.
        const Request request = Get(path);
        request->completed.Add([&](WebRequest& done) { codes.push_back(done.ResponseCode()); });
        request->Send();
    }
    RunFrames();
    EXPECT_THAT(codes, testing::ElementsAre(200, 418, 404));
}

TEST_F(WebRequestTest, OnRealTimeASilentServerHoldsUpNothingAndCanBeAbandoned) {
    options.virtualTime = false;
    Restart();
    const Request silent = Get("/silent");
    const Request quick = Get("/teapot");
    silent->Send();
    quick->Send();
    while (!quick->IsDone()) RunFrames();
    EXPECT_FALSE(silent->IsDone());
    silent->Abort();
    RunFrames();
    EXPECT_EQ(silent->GetResult(), ConnectionError);
}

TEST_F(WebRequestTest, AtTheQuitWhatWasSentStillArrivesButNoDownloadIsWaitedFor) {
    options.virtualTime = false;
    Restart();
    Get("/slow")->Send();
    for (int count = 0; count < 2; ++count) WebRequest::Post(server.Url("/keep"), "outcome", "text/plain")->Send();
    // Both posts must have been handled when Close returns, though /slow, sent before them, may
    // hold back its answer for up to a second.
    runtime->Close();
    EXPECT_EQ(kept, 2);
    EXPECT_FALSE(hasAnsweredSlowly) << "the quit waited for a download";
}

}  // namespace
}  // namespace engine
