/*
 * Puts the HTTP listener and the services behind it under misuse: trickled and malformed requests,
 * unread replies, floods of connections, oversized or deeply nested bodies, and claims made with
 * another account's token. Bytes that a proper client would not send go through a bare blocking
 * socket, whose reply counts as complete only once the server closes the connection. Well-formed
 * calls are signed, posted through the engine's own WebRequest and waited for with RunUntil.
 * Server and clients share one process, which lets a test hold the site busy, read its tables or
 * count open descriptors while requests are under way.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include <nlohmann/json.hpp>

#include "backend/http/http_listener.h"
#include "backend/keys.h"
#include "backend/services/accounts.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "support/test_backend.h"

namespace backend {
namespace {

using engine::FormFields;
using engine::Settings;
using std::chrono::steady_clock;
using test::Sign;
using namespace std::chrono_literals;

constexpr const char* App = "com.orvane.snakehalvaneandroid";
constexpr const char* LoginPath = "/orvaneAuthentication/loginWithUdid.php";
constexpr const char* CreatePath = "/orvaneAuthentication/createWithUdid.php";
constexpr const char* TimePath = "/orvaneServerTime/getTime.php";
constexpr const char* ClaimPath = "/orvaneCredits/getClaimableCredits.php";

// The app's name doubles as the password, so two accounts with one udid differ by app alone.
FormFields Account(const std::string& udid) {
    return {{"udid", udid}, {"appName", App}, {"password", App}};
}

// Each chunk spends six bytes on the wire to carry one byte of body, so a count of 2 gives 12
// bytes for a body of 2. No closing zero chunk follows: the body stays unfinished.
std::string OneByteChunks(std::size_t count) {
    std::string chunks;
    chunks.reserve(count * 6);
    for (std::size_t i = 0; i < count; ++i) chunks += "1\r\nx\r\n";
    return chunks;
}

int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// A connection on a bare socket, to send what no well-behaved client would.
class RawClient {
public:
    // A failed connect does not throw; it leaves isConnected false for the test to check.
    explicit RawClient(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        isConnected = connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    // The destructor closes the descriptor, so a copy would close it a second time. Tests that
    // need many clients keep them behind unique_ptr for this reason.
    RawClient(const RawClient&) = delete;
    ~RawClient() { close(_socket); }

    // True only when the socket took every byte. Without MSG_NOSIGNAL, writing to a connection the
    // server has closed would raise SIGPIPE and end the whole test run instead of returning false.
    bool Send(std::string_view bytes) const {
        return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }
    /// Until the server closes the connection, or empty when it has not within `wait`.
    std::optional<std::string> ReceiveAll(std::chrono::milliseconds wait) const {
        std::string received;
        for (const auto deadline = steady_clock::now() + wait; steady_clock::now() < deadline;) {
            pollfd watched{.fd = _socket, .events = POLLIN};
            // Waiting in slices of 50 ms brings the loop back to its deadline even when nothing
            // arrives.
            if (poll(&watched, 1, 50) <= 0) continue;
            char buffer[4096];
            const ssize_t got = recv(_socket, buffer, sizeof buffer, 0);
            // Zero is an orderly close and a negative result an error such as a reset; both end
            // the reply. The text may be empty, yet the optional then still holds a value, which
            // is how callers tell a drop from a timeout.
            if (got <= 0) return received;
            received.append(buffer, got);
        }
        // What had arrived by the deadline is discarded, so a reply on a connection left open
        // counts as none.
        return std::nullopt;
    }

    bool isConnected = false;

private:
    int _socket;
};

// GoogleTest builds a new fixture for each test, so each one starts with its own back end, and
// accounts or rows from one do not reach the next.
class HostileClientsTest : public test::EngineTest {
protected:
    int Port() const { return PortOf(backend.server->Url()); }

    // Returns without waiting, so that a test can have several requests under way; Finish does the
    // waiting.
    std::shared_ptr<engine::WebRequest> Start(const std::string& path, const FormFields& fields) {
        auto request = engine::WebRequest::Post(Settings::Get(UrlSetting) + path, engine::EncodeForm(Sign(fields)),
                                                "application/x-www-form-urlencoded");
        request->Send();
        return request;
    }
    Json Finish(const std::shared_ptr<engine::WebRequest>& request) {
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        // With exceptions turned off, text that is not JSON gives a discarded value instead of
        // throwing.
        return Json::parse(request->Text(), nullptr, false);
    }
    Json Call(const std::string& path, const FormFields& fields) { return Finish(Start(path, fields)); }

    // The same signed form that Start would post, but as raw bytes for RawClient. Content-Length
    // is taken from the encoded form, so the request is complete as it stands.
    static std::string TimeRequest() {
        const std::string form = engine::EncodeForm(Sign({{"appName", App}}));
        return fmt::format(
            "POST {} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
            TimePath, form.size(), form);
    }

    // For statements whose first row holds the number in its first column, as COUNT(*) gives;
    // at(0) throws if there is no row.
    std::size_t Count(Sql statement) const { return backend.Query(statement).at(0).Integer(0); }

    test::TestBackend backend;
};

TEST(HttpListenerStop, AClientThatReadsNoReplyDoesNotHoldUpTheStop) {
    // Set on the listener's side and read by the test's own thread, hence atomic.
    std::atomic<bool> isAnswering = false;
    auto listener = std::make_unique<HttpListener>(0, [&](const Request&) {
        isAnswering = true;
        // Far more than the socket's buffers take, so that the reply waits for the client.
        return Reply{.body = std::string(64 << 20, 'x')};
    });
    const RawClient client(PortOf(listener->Url()));
    ASSERT_TRUE(client.Send("GET /big HTTP/1.1\r\n\r\n"));
    for (const auto giveUp = steady_clock::now() + 5s; !isAnswering && steady_clock::now() < giveUp;) {
        std::this_thread::sleep_for(10ms);
    }
    // Without a reply under way, the stop below would meet an idle listener and prove nothing.
    ASSERT_TRUE(isAnswering);
    // The flag goes up before the reply is even built, so this pause lets the sending start and
    // fill the buffers.
    std::this_thread::sleep_for(200ms);

    // The stop runs on a thread of its own so that the wait for it can be bounded. The client
    // stays connected, and reads nothing, all the while.
    auto stopped = std::async(std::launch::async, [&] { listener.reset(); });
    EXPECT_EQ(stopped.wait_for(3s), std::future_status::ready) << "the stop waits for the client";
}

TEST_F(HostileClientsTest, ClientsThatTrickleTheirRequestAreDroppedAndHoldUpNobody) {
    constexpr int SlowClients = 8;
    std::atomic<int> dropped = 0;
    // Gives true once the server has dropped the client, false when it could not connect or was
    // still being served after 15 seconds.
    const auto trickle = [port = Port(), &dropped] {
        const RawClient client(port);
        if (!client.isConnected || !client.Send("POST /orvaneServerTime/getTime.php HTTP/1.1\r\nX-Slow: "))
            return false;
        // One byte every 100 ms passes any check of silence between reads, and never ends the headers.
        for (const auto giveUp = steady_clock::now() + 15s; steady_clock::now() < giveUp;) {
            // Either sign of a drop counts: the send fails, or ReceiveAll sees the connection
            // close, even with no text. Its 100 ms wait also sets the pace of the bytes.
            if (!client.Send("a") || client.ReceiveAll(100ms)) {
                ++dropped;
                return true;
            }
        }
        return false;
    };
    std::vector<std::future<bool>> slow;
    // The async policy gives each client a thread at once; a deferred one would not start until
    // get() is called.
    for (int i = 0; i < SlowClients; ++i) slow.push_back(std::async(std::launch::async, trickle));
    // Lets all eight get into their headers before the honest request goes out.
    std::this_thread::sleep_for(500ms);

    EXPECT_EQ(Call(TimePath, {{"appName", App}})["status"], "ok");
    // An answer alone would not do, as it might have come after the slow clients were cleared
    // away; a count still at zero shows they were connected at the same time.
    EXPECT_EQ(dropped, 0) << "the honest client was answered only once the slow ones were gone";
    for (auto& client : slow) EXPECT_TRUE(client.get()) << "a slow client was never dropped";
}

TEST(HttpListenerSlots, ClientsThatTrickleBeyondEverySlotDoNotKeepAnHonestOneWaiting) {
    // Slow clients are dropped for lateness only long after the honest one gives up, so only a slow client giving up
    // its place can let it in.
    const HttpListener listener(
        0, [](const Request&) { return Reply{.body = "{}"}; }, std::chrono::minutes(10));
    const int port = PortOf(listener.Url());
    // The head is complete and promises 100 bytes of body, of which one is sent, so the listener
    // is left waiting in the body.
    const std::string half = "POST /orvaneServerTime/getTime.php HTTP/1.1\r\nContent-Length: 100\r\n\r\nx";
    std::vector<std::unique_ptr<RawClient>> slow;
    // More clients than there are slots, and the vector keeps them all open until the test ends,
    // so no place comes free by a client leaving.
    for (std::size_t i = 0; i < HttpListener::MaxClients + 200; ++i) {
        slow.push_back(std::make_unique<RawClient>(port));
        // Odd clients stall in the body and even ones in an unfinished header line, so both stages
        // of reading a request are held up.
        ASSERT_TRUE(slow.back()->isConnected && slow.back()->Send(i % 2 ? half : "GET /status HTTP/1.1\r\nX: "));
    }
    std::this_thread::sleep_for(200ms);

    const RawClient honest(port);
    ASSERT_TRUE(honest.Send("GET /status HTTP/1.1\r\n\r\n"));
    // A timeout becomes the text "no reply", which fails the match with a readable message.
    EXPECT_THAT(honest.ReceiveAll(5s).value_or("no reply"), testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(HostileClientsTest, SixtyFourClientsAtOnceAreAllAnswered) {
    const std::string request = TimeRequest();
    std::vector<std::unique_ptr<RawClient>> clients;
    // All connections are opened, and then all requests sent, before the first reply is read; one
    // loop doing all three would serve the clients one by one.
    for (int i = 0; i < 64; ++i) clients.push_back(std::make_unique<RawClient>(Port()));
    for (const auto& client : clients) ASSERT_TRUE(client->isConnected && client->Send(request));
    for (const auto& client : clients) {
        const auto reply = client->ReceiveAll(5s);
        // Stops here on a timeout, since the next line reads the optional.
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->starts_with("HTTP/1.1 200")) << *reply;
    }
}

TEST_F(HostileClientsTest, ClientsWaitingForABusyBackEndHoldNoMoreThanTheirShareOfOpenFiles) {
    std::promise<void> release;
    // Occupies the site until the promise is set, so that requests needing it pile up with their
    // connections open.
    std::thread busy([&] { backend.server->WithSite([&](Site&) { release.get_future().wait(); }); });
    // Linux lists the process's open descriptors in this folder. The one opened to read the list
    // is in both counts, so it cancels out.
    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const std::ptrdiff_t before = openFiles();
    std::vector<std::unique_ptr<RawClient>> clients;
    for (std::size_t i = 0; i < HttpListener::MaxClients + 16; ++i) {
        clients.push_back(std::make_unique<RawClient>(Port()));
        ASSERT_TRUE(clients.back()->isConnected && clients.back()->Send(TimeRequest()));
    }
    // Each accepted connection costs this process two descriptors, the client's and the server's.
    // With 10 clients all accepted, 20 more are open; taking off the clients' own 10 leaves the 10
    // that the server holds.
    const auto held = [&] { return openFiles() - before - std::ssize(clients); };
    const auto full = static_cast<std::ptrdiff_t>(HttpListener::MaxClients);
    for (const auto giveUp = steady_clock::now() + 5s; held() < full && steady_clock::now() < giveUp;) {
        std::this_thread::sleep_for(50ms);
    }
    // The loop above ends as soon as the limit is reached; this pause gives the listener time to
    // go past it, if it would.
    std::this_thread::sleep_for(200ms);
    EXPECT_LE(held(), full);

    // Must come before the join, since the busy thread ends only once the promise is set.
    release.set_value();
    busy.join();
    // The 16 clients beyond the limit are answered too: they had to wait, but were not turned
    // away.
    for (const auto& client : clients) {
        EXPECT_THAT(client->ReceiveAll(5s).value_or("no reply"), testing::StartsWith("HTTP/1.1 200"));
    }
}

// The rows with trailers sit on either side of the bound. "X: " is three bytes, so with
// MaxHeadBytes - 3 more the line is exactly MaxHeadBytes long and passes, while MaxHeadBytes - 2
// makes it one byte too long and gives 431.
TEST_F(HostileClientsTest, RequestsThatNoClientSendsAreRefusedWithAReason) {
    // Each request is paired with the start of its answer. The row of one-byte chunks carries only
    // half of MaxBodyBytes as data but three times that limit on the wire, so framing has to count
    // too. The length of 23 digits does not fit in 64 bits and must still give 413, not wrap round
    // to something small.
    const std::pair<std::string, std::string> cases[] = {
        {"GARBAGE\r\n\r\n", "HTTP/1.1 400"},
        {"\r\n\r\n", "HTTP/1.1 400"},
        {"DELETE / HTTP/1.1\r\n\r\n", "HTTP/1.1 405"},
        {fmt::format("GET / HTTP/1.1\r\nX: {}\r\n\r\n", std::string(HttpListener::MaxHeadBytes, 'x')), "HTTP/1.1 431"},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "HTTP/1.1 413"},
        {"POST / HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 1\r\n\r\nx", "HTTP/1.1 415"},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "HTTP/1.1 400"},
        // Where two lengths differ, or a name is spaced from its colon, a proxy on the way may read another request.
        {fmt::format("POST {} HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", TimePath), "HTTP/1.1 400"},
        {fmt::format("POST {} HTTP/1.1\r\nContent-Length : 2\r\n\r\nab", TimePath), "HTTP/1.1 400"},
        {fmt::format("POST {} HTTP/1.1\r\n Content-Length: 2\r\n\r\nab", TimePath), "HTTP/1.1 400"},
        {fmt::format("POST {} HTTP/1.1\r\nContent-Length: 3\r\ncontent-length: 3\r\n\r\nabc", TimePath),
         "HTTP/1.1 200"},
        // A length is digits alone.
        {fmt::format("POST {} HTTP/1.1\r\nContent-Length:\r\n\r\nab", TimePath), "HTTP/1.1 400"},
        {fmt::format("POST {} HTTP/1.1\r\nContent-Length: +2\r\n\r\nab", TimePath), "HTTP/1.1 400"},
        {fmt::format("POST {} HTTP/1.1\r\nContent-Length: 2, 2\r\n\r\nab", TimePath), "HTTP/1.1 400"},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", "HTTP/1.1 413"},
        {fmt::format("POST {} HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", TimePath),
         "HTTP/1.1 200"},
        // A chunked body whose framing or trailers never end would otherwise be kept, and read again, until dropped.
        {fmt::format("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: {}",
                     std::string(HttpListener::MaxHeadBytes + 1, 'x')),
         "HTTP/1.1 431"},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + OneByteChunks(3 * HttpListener::MaxBodyBytes / 6),
         "HTTP/1.1 413"},
        // Trailers are bounded as the headers are, also when they come whole with the empty line that ends them.
        {fmt::format("POST {} HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: {}\r\n\r\n", TimePath,
                     std::string(HttpListener::MaxHeadBytes - 3, 'x')),
         "HTTP/1.1 200"},
        {fmt::format("POST {} HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: {}\r\n\r\n", TimePath,
                     std::string(HttpListener::MaxHeadBytes - 2, 'x')),
         "HTTP/1.1 431"},
        // A chunk's line past its bound is refused also when it comes whole, as when it comes in pieces.
        {fmt::format("POST {} HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3;{}\r\nabc\r\n0\r\n\r\n", TimePath,
                     std::string(100, 'x')),
         "HTTP/1.1 400"},
    };
    for (const auto& [request, answer] : cases) {
        // A connection for each case, because ReceiveAll returns a reply only when the server
        // closes.
        const RawClient client(Port());
        ASSERT_TRUE(client.Send(request));
        // Some requests run to the size limits, so a failure prints only their first 60 bytes.
        EXPECT_THAT(client.ReceiveAll(5s).value_or("no reply"), testing::StartsWith(answer)) << request.substr(0, 60);
    }
}

TEST_F(HostileClientsTest, LinesAndCodingsThatAProxyMayReadOtherwiseAreRefusedAtOnce) {
    // A request for the time that the back end answers, with the header lines given after its first line.
    const auto timeWith = [](std::string_view lines) {
        std::string request = TimeRequest();
        return request.insert(request.find("\r\n") + 2, lines);
    };
    // Holds the request line alone; each case adds the coding headers it is about.
    const std::string chunked = fmt::format("POST {} HTTP/1.1\r\n", TimePath);
    // The first case adds nothing and must give 200, which shows that the refusals after it come
    // from the added lines. Strings with a NUL are built with their length of 8, since a plain
    // literal would be cut off at the NUL.
    const std::pair<std::string, std::string> cases[] = {
        {timeWith(""), "HTTP/1.1 200"},
        {timeWith(std::string("X\0Y: 1\r\n", 8)), "HTTP/1.1 400"},
        {timeWith(std::string("X: a\0b\r\n", 8)), "HTTP/1.1 400"},
        {timeWith("X\rY: 1\r\n"), "HTTP/1.1 400"},
        {timeWith("X: a\rb\r\n"), "HTTP/1.1 400"},
        {timeWith("X: 1\r\r\n"), "HTTP/1.1 400"},
        // Every line ends in CR LF: a head of bare LFs is answered, not left to time out, and so is one LF among them.
        {fmt::format("GET {} HTTP/1.1\nX: 1\n\n", TimePath), "HTTP/1.1 400"},
        {timeWith("X: 1\nY: 2\r\n"), "HTTP/1.1 400"},
        {fmt::format("GET {} HTTP/1.1\r\nX: 1\n\r\n", TimePath), "HTTP/1.1 400"},
        {chunked + "Transfer-Encoding: chunked\r\n\r\n3;x\ny\r\nabc\r\n0\r\n\r\n", "HTTP/1.1 400"},
        {chunked + "Transfer-Encoding: chunked\r\n\r\n0\r\nX: 1\n\n", "HTTP/1.1 400"},
        // A body is chunked once, by one header, or not at all: the order of two codings changes nothing.
        {chunked + "Transfer-Encoding: identity\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 400"},
        {chunked + "Transfer-Encoding: chunked\r\nTransfer-Encoding: identity\r\n\r\n0\r\n\r\n", "HTTP/1.1 400"},
        {chunked + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 400"},
        {chunked + "Transfer-Encoding: identity, chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 400"},
    };
    for (const auto& [request, answer] : cases) {
        const RawClient client(Port());
        ASSERT_TRUE(client.Send(request));
        // Printed with escapes, so that a NUL or a bare CR can be seen in the failure message.
        EXPECT_THAT(client.ReceiveAll(5s).value_or("no reply"), testing::StartsWith(answer))
            << testing::PrintToString(request);
    }
}

TEST_F(HostileClientsTest, AHugeAnalyticsBatchIsRefusedAndAFullOneIsStoredWhole) {
    // Posts that many logs, with uuids u0, u1 and so on, and returns before the answer comes.
    const auto batch = [](std::size_t count) {
        Json logs = Json::array();
        for (std::size_t i = 0; i < count; ++i) logs.push_back({{"uuid", fmt::format("u{}", i)}, {"type", "e"}});
        auto request = engine::WebRequest::Post(Settings::Get(UrlSetting) + "/analytics/sendRawDataBatch",
                                                Json{{"data", logs}}.dump(), "application/json");
        request->SetHeader("x-ashwing-cloud-api-key", Settings::Get(AnalyticsKeySetting));
        request->Send();
        return request;
    };
    // At about 30 bytes a log, this comes to nearly five million bytes of JSON.
    const auto huge = batch(170'000);
    // Sent while the huge batch is still under way, to show that refusing one client does not cost
    // another its login.
    const auto login = Start(LoginPath, Account("a"));
    EXPECT_TRUE(RunUntil([&] { return huge->IsDone() && login->IsDone(); }));
    EXPECT_EQ(huge->ResponseCode(), 413);
    EXPECT_EQ(login->ResponseCode(), 200);
    // The refusal must be complete: no log from the start of the batch may have been stored.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM analytics_logs"), 0u);

    const auto full = batch(500);
    EXPECT_TRUE(RunUntil([&] { return full->IsDone(); }));
    EXPECT_EQ(Json::parse(full->Text())["accepted"], 500);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM analytics_logs"), 500u);
}

/// A JSON object of exactly `bytes` whose "ack" nests lists as deep as the rest of the room allows.
std::string DeepestBody(std::size_t bytes) {
    const std::string head = R"({"token":"x","key":"y","ack":)";
    // One byte is kept for the closing brace, and each level takes two brackets. The head is 29
    // bytes, so 101 bytes give (101 - 29 - 1) / 2 = 35 levels and a body of 100. The subtraction
    // is unsigned, so `bytes` must be at least 30.
    const std::size_t depth = (bytes - head.size() - 1) / 2;
    std::string body = head + std::string(depth, '[') + std::string(depth, ']') + "}";
    // An odd byte left over becomes a trailing space, which JSON allows, so the body meets the
    // limit exactly.
    return body + std::string(bytes - body.size(), ' ');
}

TEST_F(HostileClientsTest, EveryRouteThatReadsJsonTakesTheDeepestBodyItsLimitLetsIn) {
    // None of the expected answers is 413: a body of exactly the limit is let in, and the request
    // is turned down for some other reason.
    const struct {
        const char* path;
        std::size_t limit;
        long answer;
    } routes[] = {
        {"/messaging/receive.php", HttpListener::MaxBodyBytes, 404},
        {"/messaging/send.php", 1 << 20, 401},
        {"/analytics/sendRawData", 1 << 20, 400},
        {"/analytics/sendRawDataBatch", 1 << 20, 400},
        {"/analytics/getBirthdate", 1 << 20, 400},
    };
    for (const auto& route : routes) {
        const auto request = engine::WebRequest::Post(Settings::Get(UrlSetting) + route.path, DeepestBody(route.limit),
                                                      "application/json");
        request->SetHeader("x-ashwing-cloud-api-key", Settings::Get(AnalyticsKeySetting));
        request->Send();
        ASSERT_TRUE(RunUntil([&] { return request->IsDone(); })) << route.path;
        EXPECT_EQ(request->ResponseCode(), route.answer) << route.path;
        // Code that recurses once per level of nesting could run out of stack on such a body, so
        // an ordinary request has to work after each one.
        EXPECT_EQ(Call(TimePath, {{"appName", App}}).value("status", ""), "ok") << "after " << route.path;
    }
}

TEST_F(HostileClientsTest, LoginsOverAndOverKeepAFewTokensAndFindThemByIndex) {
    Call(CreatePath, Account("a"));
    const Json other = Call(LoginPath, Account("a"))["result"];
    std::vector<Json> logins;
    for (int i = 0; i < 40; ++i) logins.push_back(Call(LoginPath, Account("a"))["result"]);

    // CheckToken reports a token it refuses by throwing ServiceError, turned into false here; any
    // other exception still fails the test.
    const auto accepts = [&](const Json& login) {
        try {
            backend.server->WithSite([&](Site& site) {
                CheckToken(site, login["ovUserId"].get<std::string>(), login["token"].get<std::string>());
            });
            return true;
        } catch (const ServiceError&) {
            return false;
        }
    };
    // Of the 41 logins above only the newest eight keep a token: logins[32] to logins[39]. The
    // checks below take both ends of that range, and the very first login, which is gone.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tokens"), 8u);
    EXPECT_TRUE(accepts(logins.back()));
    EXPECT_TRUE(accepts(logins[logins.size() - 8]));
    EXPECT_FALSE(accepts(other));
    for (const Row& plan : backend.Query("EXPLAIN QUERY PLAN DELETE FROM tokens WHERE expires <= 0")) {
        // The fourth column of SQLite's query plan is its description of the step, which names an
        // index when one is used.
        EXPECT_THAT(plan.Text(3), testing::HasSubstr("INDEX")) << "each login would read every token";
    }
}

TEST_F(HostileClientsTest, CreditsGoOnlyToTheLoginOfTheirOwner) {
    // The grant below sends this same code as its password.
    Settings::Set("credits.accessCode", "code");
    for (const char* udid : {"victim", "thief"}) Call(CreatePath, Account(udid));
    const auto grant = [&] {
        return Call("/orvaneCredits/grantCredit.php", {{"password", "code"},
                                                       {"appNameType", std::string(App) + "_score"},
                                                       {"amount", "5000"},
                                                       {"uniqueid", "victim"}});
    };
    ASSERT_EQ(grant()["status"], "ok");
    // The victim's udid under another app: a separate account that shares only the name.
    const FormFields elsewhere = {{"udid", "victim"}, {"appName", "another.app"}, {"password", "another.app"}};
    Call(CreatePath, elsewhere);
    const Json thief = Call(LoginPath, Account("thief"))["result"];
    const Json namesake = Call(LoginPath, elsewhere)["result"];
    const Json victim = Call(LoginPath, Account("victim"))["result"];
    // The uid claimed is always the victim's; only the login that vouches for it changes.
    const auto claim = [&](const Json& login) {
        return Call(ClaimPath, {{"appName", App},
                                {"uid", "victim"},
                                {"ovUserId", login["ovUserId"].get<std::string>()},
                                {"authToken", login["token"].get<std::string>()}});
    };

    // Without a login the claim is a bad request; with a valid login of someone else it is a bad
    // token. Codes come back as text, hence to_string.
    EXPECT_EQ(Call(ClaimPath, {{"appName", App}, {"uid", "victim"}})["error"]["code"], std::to_string(BadRequest));
    EXPECT_EQ(claim(thief)["error"]["code"], std::to_string(BadToken));
    EXPECT_EQ(claim(namesake)["error"]["code"], std::to_string(BadToken));
    // The refused claims must not have used up the credit.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM credits WHERE NOT claimed"), 1u);
    EXPECT_EQ(claim(victim)["result"].at(0)["amount"], 5000);
    // A credit is paid out once: the owner's second claim succeeds but finds an empty list.
    EXPECT_EQ(claim(victim)["result"], Json::array());
}

TEST_F(HostileClientsTest, AnAccountKeepsAFewCloudSavesBesidesTheGamesOwn) {
    Call(CreatePath, Account("a"));
    const Json login = Call(LoginPath, Account("a"))["result"];
    const auto write = [&](const std::string& type) {
        return Call("/orvaneMultiplayer/updateUserShareDataLarge.php",
                    {{"appName", App},
                     {"ovUserId", login["ovUserId"].get<std::string>()},
                     {"authToken", login["token"].get<std::string>()},
                     {"type", type},
                     {"userDataS3", std::string(1000, 'x')}});
    };
    for (int i = 0; i < 3; ++i) ASSERT_EQ(write("type-" + std::to_string(i))["status"], "ok") << i;
    // Three saves of other types fill the account's room, so a fourth type is refused.
    EXPECT_EQ(write("one-too-many")["error"]["code"], std::to_string(TooLarge));
    EXPECT_EQ(write("type-0")["status"], "ok") << "a save that is there is replaced";
    EXPECT_EQ(write("p:cloudSaveData")["status"], "ok") << "the game's own always has its place";
    // Three types and the game's own make four rows: the replaced save added none, nor did the
    // refused one.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM cloud_saves"), 4u);
}

TEST_F(HostileClientsTest, ACloudSaveComesBackByteForByte) {
    Call(CreatePath, Account("a"));
    const Json login = Call(LoginPath, Account("a"))["result"];
    const std::string user = login["ovUserId"];
    const FormFields owner = {
        {"appName", App}, {"ovUserId", user}, {"authToken", login["token"].get<std::string>()}, {"type", "save"}};
    // Mixes a valid UTF-8 letter, three bytes that are not valid UTF-8 where they stand, and a
    // quote, a backslash and a control character, which JSON has to escape.
    const std::string bytes = "caf\xc3\xa9 \xff\xfe\x80 \"quoted\" \\ \x01";

    FormFields write = owner;
    write.emplace_back("userDataS3", bytes);
    ASSERT_EQ(Call("/orvaneMultiplayer/updateUserShareDataLarge.php", write)["status"], "ok");
    FormFields read = owner;
    read.emplace_back("getDataForovUserId", user);
    // Uses Start, not Call, because the raw text is what counts here: Finish would parse it, and
    // the parser rejects bytes that are not UTF-8.
    const auto reply = Start("/orvaneMultiplayer/getUserShareData.php", read);
    ASSERT_TRUE(RunUntil([&] { return reply->IsDone(); }));
    // The bytes above ASCII come back untouched; only the quotes, the backslash and the control
    // character are escaped.
    EXPECT_THAT(reply->Text(),
                testing::HasSubstr("\"userDataS3\":\"caf\xc3\xa9 \xff\xfe\x80 \\\"quoted\\\" \\\\ \\u0001\""));
}

}  // namespace
}  // namespace backend
