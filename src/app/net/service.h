#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/events/while_alive.h"
#include "app/net/hash_calculator.h"
#include "app/net/http_response.h"
#include "engine/scene/routine.h"

namespace app {

/// Where a Service posts to.
struct ServiceConfig {
    /// A host name. Left empty, the host and the scheme are those of the setting "backend.url".
    std::string RootUrl;
    std::string ServicePath = "orvaneFlights/getData.php";
    std::string Scheme = "https";

    std::string ToString() const;

    DESCRIBE(ServiceConfig, (), RootUrl, ServicePath, Scheme)
};

/// One end point of the back end, as an asset (see assets/objects/services/). A caller sets its fields and executes it;
/// the reply comes back unread, for ServerRequestResult or OVServerRequest::ParseData.
class Service : public engine::AssetObject {
public:
    struct ServiceRequestInfo {
        Ref<app::Service> Service;
        int RequestID = 0;
        /// The body, also when there is an error.
        std::string ResponseString;
        std::optional<HttpError> Error;
        std::any UserInfo;

        std::string_view ResponseData() const { return ResponseString; }
    };
    using RequestCompleteHandler = std::function<void(const ServiceRequestInfo& requestInfo)>;

    static constexpr int Refused = -1;

    ServiceConfig Config;
    /// Values that a caller sets stay for later calls.
    std::vector<QueryItem> QueryItems;
    /// Seconds.
    int Timeout = 15;
    /// Without it a request is refused while another is under way.
    bool MultipleExecution = true;
    Ref<app::HashCalculator> AndroidHashCalculator;
    Ref<app::HashCalculator> IOSHashCalculator;
    /// The field that seeds the signature of a signer without keys. Left empty, the request is not signed at all.
    std::string HashKey;

    app::HashCalculator* HashCalculator() const { return _calculator ? _calculator : AndroidHashCalculator; }
    void OverrideHashCalculator(app::HashCalculator* calculator) { _calculator = calculator; }
    bool IsRunning() const { return _hasExecuted; }

    /// Sets the first field of that name, or appends one.
    void SetQueryItem(std::string_view name, std::string value);
    /// The fields as they would be sent. Throws std::logic_error when they cannot be signed.
    Query GetQuery() const;

    /// Gives the request's id, after which the handler is called once in a later frame; or Refused, after which it is
    /// not. Wrap a handler in WhileAlive if its owner may be gone by then.
    int Execute(RequestCompleteHandler completionHandler, std::any userInfo = {});
    /// The same for a routine to await. When the request is refused or the routine stopped, `result` is not called.
    Routine AsyncExecute(RequestCompleteHandler result);

private:
    Ref<app::HashCalculator> _calculator;
    bool _hasExecuted = false;

    DESCRIBE(Service, (engine::AssetObject), Config, QueryItems, Timeout, MultipleExecution, AndroidHashCalculator,
             IOSHashCalculator, HashKey)
};

}  // namespace app
