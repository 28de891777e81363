#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/net/service.h"
#include "app/threading/future.h"
#include "core/json/json.h"
#include "engine/base/object.h"

namespace liveevents {

/// One request for the live events' own configuration. The reply is read on a worker, and each request that is sent
/// ends in exactly one of its three handlers; one asked for while another is under way is dropped unanswered.
class LiveEventFlightRequest : public engine::Object {
public:
    using Failed = std::function<void(const std::string& error)>;
    /// The tables, as FlightsServerResponseParser gives them.
    using Succeeded = std::function<void(const core::Json& tables)>;
    using Skipped = std::function<void()>;

    LiveEventFlightRequest(app::Service* service, std::string lastUpdateHashKey);

    void RequestForData(const std::string& appName, const std::string& udid, const std::string& version,
                        const std::string& flight, Failed failedRequest, Succeeded successRequest,
                        Skipped skippedRequest);
    bool IsRequesting() const { return _isRequesting; }

    /// The server's hash of the configuration held; empty when none is.
    const std::string& LastUpdateHash();
    void SetLastUpdateHash(std::string hash);
    /// Forgets the copy in memory, so that the next read takes the stored one.
    void ResetLastUpdateHash() { _lastUpdateHash.reset(); }

private:
    struct Verdict {
        std::string error;
        bool shouldSkip = false;
        core::Json tables;
    };

    static Verdict ReadReply(const std::string& reply);
    void OnRequestComplete(const app::Service::ServiceRequestInfo& info);
    void OnReplyRead(const app::Future<Verdict>& read);
    void Finish(const Verdict& verdict);

    Ref<app::Service> _service;
    std::string _lastUpdateHashKey;
    std::optional<std::string> _lastUpdateHash;
    bool _isRequesting = false;
    Failed _onFailed;
    Succeeded _onSuccess;
    Skipped _onSkipped;
};

}  // namespace liveevents
