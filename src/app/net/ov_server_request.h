#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/events/while_alive.h"
#include "app/net/hash_calculator.h"
#include "app/net/http_response.h"
#include "core/json/json.h"

namespace app {

/// A signed call to the back end that is set up in code, and whose reply is read for the caller: each Execute ends in
/// exactly one of its two callbacks. The request may be destroyed while calls are under way.
class OVServerRequest {
public:
    using OnRequestSuccess = std::function<void(const core::JsonMap& result)>;
    using OnRequestError = std::function<void(const std::string& reason, std::int64_t code)>;

    /// `host` is the whole URL, as from BackendUrl. Without a signer or a hash key the call is not signed.
    OVServerRequest(std::string host, HashCalculator* hashCalculator, std::string hashKey,
                    std::vector<QueryItem> queryItems, int timeOut);

    void UpdateQuery(std::vector<QueryItem> queryItems) { _queryItems = std::move(queryItems); }
    Query GetQuery() const;
    void Execute(OnRequestSuccess successCompletion, OnRequestError errorCompletion) const;
    std::string ToString() const { return "request with host: " + _host; }

    /// Success needs the status "ok" and a "result". A failure has the HTTP status (0 without a reply), the server's
    /// own code, or UnknownErrorCode.
    static void ParseData(const HttpResponse& response, const std::optional<HttpError>& error,
                          const OnRequestSuccess& successCompletion, const OnRequestError& errorCompletion);
    /// Passes on an object, or the first of a list; for anything else an empty one.
    static void HandleRequestResult(const core::Json& obj, const OnRequestSuccess& successCompletion);

private:
    std::string _host;
    Ref<HashCalculator> _hashCalculator;
    std::string _hashKey;
    std::vector<QueryItem> _queryItems;
    int _timeOut;
};

}  // namespace app
