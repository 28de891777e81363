#pragma once

#include <memory>
#include <vector>

namespace engine {

class Transfer;
class WebRequest;

/// Moves the sent requests along every frame and delivers those that have ended, in the order sent. On virtual time
/// they run one after another before the next frame, so that the server too sees the same order in every run. Requests
/// still under way when it is destroyed never complete.
class WebSystem {
public:
    WebSystem();
    WebSystem(const WebSystem&) = delete;
    ~WebSystem();

    /// At the quit: lets the requests sent so far reach their servers, for at most `seconds` of the real clock. Their
    /// answers go to no one, since the game is ending.
    void FinishSent(double seconds);

private:
    friend class WebRequest;

    static void Send(std::shared_ptr<WebRequest> request);
    static void Abort(const WebRequest& request);

    void Settle();
    void Update();
    void Pump();
    void Deliver();

    static inline WebSystem* _current = nullptr;

    /// A curl multi handle.
    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace engine
