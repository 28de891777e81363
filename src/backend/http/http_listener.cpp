#include "backend/http/http_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "backend/http/envelope.h"
#include "backend/http/request_reader.h"
#include "engine/base/log.h"

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t Workers = 4;
/// How long a reply may take to leave, and how long a refused client may go on sending before it is cut off.
constexpr auto WriteTime = std::chrono::seconds(10);
constexpr auto DrainTime = std::chrono::seconds(1);
/// How long a client on this machine may take to send a request at once. Only one that has been sending for longer
/// gives its place up to a new client.
constexpr auto SendingTime = std::chrono::milliseconds(20);
constexpr std::size_t ReadChunk = 64 << 10;
/// What one client's turn reads at most, so that a large request comes in a few turns while others wait little.
constexpr std::size_t ChunksPerRead = 16;

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 413: return "Payload Too Large";
        case 415: return "Unsupported Media Type";
        case 431: return "Request Header Fields Too Large";
        case 503: return "Service Unavailable";
        default: return status < 500 ? "Refused" : "Internal Server Error";
    }
}

/// Waits for the socket as long as the deadline allows. False once that has passed.
bool Await(int socket, short events, Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd watched{.fd = socket, .events = events};
    return poll(&watched, 1, static_cast<int>(left)) > 0;
}

/// A reply to a HEAD request has the head that a GET would have, and no body.
std::string ReplyText(const Reply& reply, bool headOnly = false) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                       reply.status, Reason(reply.status), reply.contentType, reply.body.size()) +
           (headOnly ? "" : reply.body);
}

void Write(int socket, const Reply& reply, bool headOnly) {
    const std::string text = ReplyText(reply, headOnly);
    const Clock::time_point deadline = Clock::now() + WriteTime;
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t written = send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
        } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        } else if (!Await(socket, POLLOUT, deadline)) {
            return;
        }
    }
}

int Listen(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, Loopback, &address.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket, SOMAXCONN) != 0) {
        const int error = errno;
        close(socket);
        errno = error;
        return -1;
    }
    return socket;
}

/// Why a port could not be had, in words that say what to do about it.
std::string WhyNotListening(int error) {
    switch (error) {
        case EADDRINUSE: return "the port is in use; choose another, or 0 for any free one";
        case EACCES: return "this user is not permitted to use that port; choose one above 1023, or 0 for any free one";
        default: return std::generic_category().message(error);
    }
}

int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

/// The reading thread, the workers, and the queue of whole requests between them.
class HttpListener::Loop {
public:
    Loop(int socket, std::function<Reply(const Request&)> answer, std::chrono::seconds requestTime)
        : _socket(socket),
          _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
          _answer(std::move(answer)),
          _requestTime(requestTime) {
        for (std::size_t i = 0; i < Workers; ++i) _workers.emplace_back([this] { Work(); });
        _reader = std::thread([this] { ReadAll(); });
    }

    ~Loop() {
        {
            const std::lock_guard lock(_mutex);
            _isStopping = true;
            // A reply on its way to a client that reads slowly would hold its worker for the whole write time.
            for (const int socket : _writing) shutdown(socket, SHUT_RDWR);
        }
        _ready.notify_all();
        Wake();
        _reader.join();
        for (std::thread& worker : _workers) worker.join();
        for (const Incoming& client : _reading) close(client.socket);
        for (const Job& job : _jobs) close(job.socket);
        close(_wake);
        close(_socket);
    }

private:
    struct Incoming {
        int socket;
        Clock::time_point since;
        Clock::time_point deadline;
        RequestReader reader = {};
        /// What the reader held when last counted in the budget.
        std::size_t counted = 0;
        /// Refused, and read on only until the client stops sending: closing on unread bytes would reset the
        /// connection before the client has read why.
        bool isRefused = false;
    };
    struct Job {
        int socket;
        Request request;
        /// Its share of the budget, given back once it has been answered.
        std::size_t bytes;
    };

    /// Counts the clients that wait for a worker or are being answered too, since each holds an open file.
    bool IsFull() const { return _reading.size() + _answering >= MaxClients; }
    bool IsOverBudget() const { return _held >= MaxHeldBytes; }

    /// Closes a client that is being read, and gives back what it held. Gives the next client.
    std::list<Incoming>::iterator Drop(std::list<Incoming>::iterator client) {
        close(client->socket);
        _held -= client->counted;
        return _reading.erase(client);
    }

    void Recount(Incoming& client) {
        const std::size_t held = client.reader.HeldBytes();
        _held += held;
        _held -= client.counted;
        client.counted = held;
    }

    void Wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
    }

    /// Takes the wake-up: true when it was to stop, false when a worker let go of a client.
    bool IsStopping() {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t got = read(_wake, &count, sizeof count);
        const std::lock_guard lock(_mutex);
        return _isStopping;
    }

    void ReadAll() {
        std::vector<pollfd> watched;
        while (true) {
            watched.assign({{.fd = _wake, .events = POLLIN}, {.fd = _socket, .events = POLLIN}});
            const auto room = RoomAt();
            if (!room || *room > Clock::now()) watched.back().events = 0;
            // Beyond the budget only a refused client is read on, since what it sends is thrown away.
            for (const Incoming& client : _reading) {
                const bool isRead = client.isRefused || !IsOverBudget();
                watched.push_back({.fd = client.socket, .events = static_cast<short>(isRead ? POLLIN : 0)});
            }
            if (poll(watched.data(), watched.size(), NextDeadlineMilliseconds()) < 0 && errno != EINTR) {
                engine::LogError("The back end stops listening: {}", std::strerror(errno));
                return;
            }
            if (watched[0].revents && IsStopping()) return;
            auto client = _reading.begin();
            for (std::size_t i = 2; i < watched.size(); ++i) {
                if (!watched[i].revents) {
                    client = std::next(client);
                } else {
                    // A client that was not to be read has hung up or failed.
                    client = watched[i].events ? Receive(client) : Drop(client);
                }
            }
            DropLate();
            Shed();
            if (watched[1].revents) Accept();
        }
    }

    /// Until the next client is late, or the next may be let in.
    int NextDeadlineMilliseconds() const {
        if (_reading.empty()) return -1;
        Clock::time_point first = _reading.front().deadline;
        for (const Incoming& client : _reading) first = std::min(first, client.deadline);
        if (const auto room = RoomAt(); room && *room > Clock::now()) first = std::min(first, *room);
        if (const auto holder =
                std::ranges::find_if(_reading, [](const Incoming& client) { return client.counted > 0; });
            IsOverBudget() && holder != _reading.end()) {
            first = std::min(first, holder->since + SendingTime);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(first - Clock::now()).count();
        return static_cast<int>(std::clamp<std::int64_t>(left + 1, 0, 60'000));
    }

    /// From when a new client may be let in, if ever while every slot is being answered.
    std::optional<Clock::time_point> RoomAt() const {
        if (!IsFull()) return Clock::now();
        if (_reading.empty()) return std::nullopt;
        return _reading.front().since + SendingTime;
    }

    /// With every slot taken, a new client takes the place of the one that has been sending its request longest, once
    /// that one has had the time to send it whole: an honest client sends it at once, so clients that trickle theirs
    /// cannot keep the others waiting. A round lets in at most half the slots' worth, so that those it lets in are
    /// read before their places go in turn.
    void Accept() {
        for (std::size_t accepted = 0; accepted < MaxClients / 2; ++accepted) {
            const auto room = RoomAt();
            if (!room || *room > Clock::now()) return;
            if (accepted > 0 && !IsWaiting(_socket)) return;
            // Room is made before the new client is let in: a client whose request turns out whole keeps its slot,
            // and the bound on open files holds at every moment.
            MakeRoom();
            if (IsFull()) return;
            const int client = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0) return;
            const int yes = 1;
            setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            const Clock::time_point now = Clock::now();
            _reading.push_back({client, now, now + _requestTime});
        }
    }

    static bool IsWaiting(int socket) {
        pollfd watched{.fd = socket, .events = POLLIN};
        return poll(&watched, 1, 0) > 0;
    }

    /// Drops the clients that have been sending longest until a slot is free, or every slot is being answered. What
    /// each has sent is read first, since it may be the rest of its request.
    void MakeRoom() {
        while (IsFull() && !_reading.empty()) {
            const int socket = _reading.front().socket;
            Receive(_reading.begin());
            if (!_reading.empty() && _reading.front().socket == socket) Drop(_reading.begin());
        }
    }

    /// Reads what has come, up to a few chunks, and hands a whole request on. Gives the next client.
    std::list<Incoming>::iterator Receive(std::list<Incoming>::iterator client) {
        char buffer[ReadChunk];
        Reading reading;
        for (std::size_t chunk = 0; chunk < ChunksPerRead && std::holds_alternative<std::monostate>(reading); ++chunk) {
            if (!client->isRefused && IsOverBudget()) break;
            const ssize_t got = recv(client->socket, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR)) return std::next(client);
            if (got <= 0) return Drop(client);
            if (client->isRefused) return std::next(client);
            reading = client->reader.Add(std::string_view(buffer, got));
            Recount(*client);
            if (static_cast<std::size_t>(got) < sizeof buffer) break;
        }
        if (std::holds_alternative<std::monostate>(reading)) return std::next(client);
        if (auto* refusal = std::get_if<Reply>(&reading)) {
            Refuse(*client, *refusal);
            Recount(*client);
            return std::next(client);
        }
        {
            const std::lock_guard lock(_mutex);
            _jobs.push_back({client->socket, std::move(std::get<Request>(reading)), client->counted});
            ++_answering;
        }
        _ready.notify_one();
        return _reading.erase(client);
    }

    /// Here rather than on a worker, so that refused clients cannot hold the workers. A refusal is short enough to fit
    /// into the socket's empty buffer at once.
    static void Refuse(Incoming& client, const Reply& refusal) {
        const std::string text = ReplyText(refusal);
        [[maybe_unused]] const ssize_t sent = send(client.socket, text.data(), text.size(), MSG_NOSIGNAL);
        shutdown(client.socket, SHUT_WR);
        client.isRefused = true;
        client.reader = {};
        client.deadline = Clock::now() + DrainTime;
    }

    void DropLate() {
        const Clock::time_point now = Clock::now();
        for (auto client = _reading.begin(); client != _reading.end();) {
            client = client->deadline > now ? std::next(client) : Drop(client);
        }
    }

    /// While the requests hold more than the budget, the clients that have been sending longest give up their place,
    /// once they have had the time to send their request whole, as they do for a new client when every slot is taken.
    void Shed() {
        const Clock::time_point now = Clock::now();
        for (auto client = _reading.begin();
             IsOverBudget() && client != _reading.end() && client->since + SendingTime <= now;) {
            client = client->counted > 0 ? Drop(client) : std::next(client);
        }
    }

    void Work() {
        while (true) {
            std::unique_lock lock(_mutex);
            _ready.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
            if (_isStopping) return;
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();

            const Reply reply = Answer(job.request);
            lock.lock();
            if (_isStopping) shutdown(job.socket, SHUT_RDWR);
            _writing.insert(job.socket);
            lock.unlock();
            Write(job.socket, reply, job.request.method == "HEAD");
            lock.lock();
            _writing.erase(job.socket);
            lock.unlock();
            close(job.socket);
            _held -= job.bytes;
            --_answering;
            Wake();
        }
    }

    Reply Answer(const Request& request) const {
        try {
            return _answer(request);
        } catch (const std::exception& failure) {
            engine::LogError("The back end failed on {}: {}", request.path, failure.what());
            return Refusal(500, InternalError, "Internal error");
        }
    }

    const int _socket;
    const int _wake;
    const std::function<Reply(const Request&)> _answer;
    const std::chrono::seconds _requestTime;
    /// Only the reading thread touches these.
    std::list<Incoming> _reading;

    std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<Job> _jobs;
    /// The sockets that workers are writing replies to.
    std::set<int> _writing;
    std::atomic<std::size_t> _answering = 0;
    /// The bytes that the requests being read or answered hold.
    std::atomic<std::size_t> _held = 0;
    bool _isStopping = false;

    std::vector<std::thread> _workers;
    std::thread _reader;
};

HttpListener::HttpListener(int port, std::function<Reply(const Request&)> answer, std::chrono::seconds requestTime) {
    const int socket = Listen(port);
    if (socket < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", Loopback, port, WhyNotListening(errno)));
    }
    _url = fmt::format("http://{}:{}", Loopback, PortOf(socket));
    _loop = std::make_unique<Loop>(socket, std::move(answer), requestTime);
}

HttpListener::~HttpListener() = default;

}  // namespace backend
