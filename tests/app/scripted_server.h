/*
 * Runs a loopback HTTP server, points the back end address in the settings at it, and records each
 * post before answering it. Requests are handled on the server's own threads while the test
 * changes the answer or reads the posts, so a mutex guards both.
 */
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/settings.h"
#include "engine/net/loopback_server.h"

namespace test {

/// Takes the back end's place in the settings, and answers every post as a test says.
class ScriptedServer {
public:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

    ScriptedServer() {
        _server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            _requests.emplace_back(request.path, request.body);
            const Answer answer = _answer;
            // An answer may block for as long as a test likes. Holding the lock meanwhile would
            // stall other requests and the test's own calls, so a copy of the answer is run
            // unlocked.
            lock.unlock();
            answer(request, response);
        });
        Connect();
    }

    void Connect() const { engine::Settings::Set("backend.url", _server.Url()); }

    void AnswerWith(Answer answer) {
        const std::lock_guard lock(_mutex);
        _answer = std::move(answer);
    }
    void AnswerWith(std::string body, int status = 200) {
        AnswerWith([=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "text/plain");
        });
    }

    /// The bodies of the posts so far whose path has that in it.
    std::vector<std::string> Posts(std::string_view path) const {
        const std::lock_guard lock(_mutex);
        std::vector<std::string> bodies;
        for (const auto& [to, body] : _requests) {
            if (to.find(path) != to.npos) bodies.push_back(body);
        }
        return bodies;
    }

private:
    mutable std::mutex _mutex;
    Answer _answer = [](const httplib::Request&, httplib::Response& response) { response.status = 404; };
    std::vector<std::pair<std::string, std::string>> _requests;
    // Declared last and so destroyed first, while the mutex, answer and list that its handler uses
    // still exist.
    LoopbackServer _server;
};

}  // namespace test
