#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <latch>
#include <thread>

#include <fmt/format.h>

#include "backend/http/http_listener.h"
#include "backend/http/request_reader.h"
#include "engine/base/strings.h"

namespace backend {
namespace {

using namespace std::chrono_literals;

/// A field of this process's status, such as "VmRSS", in bytes.
std::size_t StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(field + ":")) continue;
        return engine::ParseNumber<std::size_t>(
                   engine::Trim(line.substr(field.size() + 1, line.size() - field.size() - 4)))
                   .value_or(0) *
               1024;
    }
    return 0;
}

/// Starts the count of the most memory resident again from now.
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
}

/// The largest body, one byte short, so that nothing is answered and each is held for as long as the back end keeps
/// it. Every other one comes in chunks, which the back end once kept twice.
std::string Payload(bool isChunked) {
    if (!isChunked) {
        return fmt::format("POST / HTTP/1.1\r\nContent-Length: {}\r\n\r\n", HttpListener::MaxBodyBytes) +
               std::string(HttpListener::MaxBodyBytes - 1, 'x');
    }
    constexpr std::size_t ChunkBytes = 64 << 10;
    std::string payload = "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", ChunkBytes, std::string(ChunkBytes, 'x'));
    for (std::size_t body = 0; body + ChunkBytes <= HttpListener::MaxBodyBytes; body += ChunkBytes) payload += chunk;
    return payload;
}

struct Sender {
    int socket;
    const std::string* payload;
    std::size_t sent = 0;
    bool isOver = false;
};

/// Sends as much as the back end takes, until no client can send more. The most memory resident on the way.
std::size_t SendWhileTaken(std::vector<Sender>& senders) {
    std::size_t peak = 0;
    while (true) {
        std::vector<pollfd> watched;
        for (const Sender& sender : senders) {
            if (!sender.isOver) watched.push_back({.fd = sender.socket, .events = POLLOUT});
        }
        if (watched.empty() || poll(watched.data(), watched.size(), 2000) <= 0) return peak;
        for (Sender& sender : senders) {
            if (sender.isOver) continue;
            const std::size_t left = std::min<std::size_t>(sender.payload->size() - sender.sent, 1 << 20);
            const ssize_t written =
                send(sender.socket, sender.payload->data() + sender.sent, left, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written > 0) sender.sent += written;
            sender.isOver = (written < 0 && errno != EAGAIN) || sender.sent == sender.payload->size();
        }
        peak = std::max(peak, StatusBytes("VmRSS"));
    }
}

TEST(RequestReader, AChunkedBodyComesWholeHoweverItIsSplitAndIsNotKeptTwice) {
    const std::string request =
        "POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2;x=y\r\nde\r\n0\r\nT: 1\r\n\r\n";
    RequestReader reader;
    Reading reading;
    for (const char byte : request) {
        ASSERT_TRUE(std::holds_alternative<std::monostate>(reading));
        reading = reader.Add(std::string_view(&byte, 1));
    }
    ASSERT_TRUE(std::holds_alternative<Request>(reading));
    EXPECT_EQ(std::get<Request>(reading).body, "abcde");

    // Chunks of 64 KB as a client sends them, in pieces that cut across their framing.
    RequestReader large;
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 64 << 10, std::string(64 << 10, 'x'));
    std::string sent = "POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int i = 0; i < 64; ++i) sent += chunk;
    for (std::size_t at = 0; at < sent.size(); at += 10'000) {
        ASSERT_TRUE(std::holds_alternative<std::monostate>(large.Add(std::string_view(sent).substr(at, 10'000))));
    }
    EXPECT_LT(large.HeldBytes(), 2 * (4 << 20) + (64 << 10)) << "the body, with its room to grow, and no copy";
    const Reading whole = large.Add("0\r\n\r\n");
    ASSERT_TRUE(std::holds_alternative<Request>(whole));
    EXPECT_EQ(std::get<Request>(whole).body, std::string(4 << 20, 'x'));
}

TEST(HttpListenerMemory, EverySlotSendingTheLargestBodyHoldsNoMoreThanTheBudget) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer holds memory of its own, so the resident size says nothing here";
#endif
    HttpListener listener(
        0, [](const Request&) { return Reply{"{}"}; }, 600s);
    const int port = std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1));
    const std::string plain = Payload(false);
    const std::string chunked = Payload(true);
    const bool isPeakReset = ResetPeak();
    const std::size_t before = StatusBytes("VmRSS");

    std::vector<Sender> senders;
    for (std::size_t i = 0; i < HttpListener::MaxClients; ++i) {
        senders.push_back({Connect(port), i % 2 ? &chunked : &plain});
    }
    std::size_t peak = SendWhileTaken(senders);
    if (isPeakReset) peak = std::max(peak, StatusBytes("VmHWM"));

    // Room for the threads' stacks and the reads of one turn beyond the budget; without one it was several GB.
    EXPECT_LT(peak - before, HttpListener::MaxHeldBytes + (48 << 20)) << "resident before: " << before;
    for (const Sender& sender : senders) close(sender.socket);

    // What the dropped clients held has been given back: a new one is answered.
    const int client = Connect(port);
    const std::string request = "GET /any HTTP/1.1\r\n\r\n";
    ASSERT_EQ(send(client, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
    pollfd watched{.fd = client, .events = POLLIN};
    ASSERT_GT(poll(&watched, 1, 10'000), 0);
    char reply[64] = {};
    ASSERT_GT(recv(client, reply, sizeof reply - 1, 0), 0);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200"));
    close(client);
}

TEST(HttpListenerMemory, RequestsReadWholeKeepTheirShareUntilAnswered) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer holds memory of its own, so the resident size says nothing here";
#endif
    // Every worker is held up, so the requests read whole wait in the back end for one. Each is read in one turn, so
    // the budget alone stops the reading.
    std::latch answering(1);
    HttpListener listener(
        0,
        [&](const Request&) {
            answering.wait();
            return Reply{"{}"};
        },
        600s);
    const int port = std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1));
    constexpr std::size_t BodyBytes = 1000 << 10;
    const std::string whole =
        fmt::format("POST / HTTP/1.1\r\nContent-Length: {}\r\n\r\n", BodyBytes) + std::string(BodyBytes, 'x');
    const bool isPeakReset = ResetPeak();
    const std::size_t before = StatusBytes("VmRSS");

    std::vector<Sender> senders;
    for (int i = 0; i < 256; ++i) senders.push_back({Connect(port), &whole});
    std::size_t peak = SendWhileTaken(senders);
    // What the sockets took, the back end reads on its own time.
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(100ms);
        peak = std::max(peak, StatusBytes("VmRSS"));
    }
    if (isPeakReset) peak = std::max(peak, StatusBytes("VmHWM"));
    answering.count_down();
    EXPECT_LT(peak - before, HttpListener::MaxHeldBytes + (48 << 20)) << "resident before: " << before;
    for (const Sender& sender : senders) close(sender.socket);
}

}  // namespace
}  // namespace backend
