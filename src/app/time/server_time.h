#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/events/global_observer.h"
#include "app/net/service.h"

namespace app {

/// Posted after each successful fetch of the server's time.
struct OnServerTimeRequestCompleteEvent : Observable {};

/// Asks the back end for its Unix time, one request at a time. Each request ends in one of the two events.
class ServerTimeInternal : public engine::Object {
public:
    engine::Event<std::int64_t> Complete;
    engine::Event<const std::string&> Failed;

    explicit ServerTimeInternal(Service* service) : _service(service) {}

    void RequestForServerTime();
    void OnRequestCompleteHandler(const Service::ServiceRequestInfo& info);

private:
    Ref<Service> _service;
    bool _isRequesting = false;
};

/// The app's one client of the server's clock.
class ServerTime {
public:
    /// With the server's Unix seconds, or -1 when the fetch failed.
    static inline engine::Event<std::int64_t> OnServerTimeFetched;

    static void Init(Service* service);
    /// Does nothing before Init.
    static void RequestForServerTime();

    static void OnRequestComplete(std::int64_t serverTime);
    static void OnRequestFailed(const std::string& error);

    /// Whether that many seconds after 1970 is a date at all.
    static bool IsPlausible(std::int64_t unixSeconds);

private:
    static inline std::unique_ptr<ServerTimeInternal> _serverTime;
};

}  // namespace app
