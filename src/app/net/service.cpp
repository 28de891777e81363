/*
 * Turns an end point's stored fields into a signed or unsigned POST and reports its reply. Execute
 * checks the busy flag, builds the query, posts, and clears the flag on completion; AsyncExecute
 * wraps it and polls a shared slot once a frame.
 */
#include "app/net/service.h"

#include "app/net/http_request.h"

namespace app {

std::string ServiceConfig::ToString() const {
    return RootUrl.empty() ? BackendUrl(ServicePath) : fmt::format("{}://{}/{}", Scheme, RootUrl, ServicePath);
}

void Service::SetQueryItem(std::string_view name, std::string value) {
    const auto item = std::ranges::find(QueryItems, name, &QueryItem::Name);
    if (item == QueryItems.end()) {
        QueryItems.emplace_back(std::string(name), std::move(value));
    } else {
        item->SetValue(std::move(value));
    }
}

// The signer's list is returned and not stored, so QueryItems keeps the unsigned fields for the
// next call.
Query Service::GetQuery() const {
    if (HashKey.empty()) return {QueryItems};
    if (!HashCalculator()) throw std::logic_error("There is no signer");
    return {HashCalculator()->GetHashedQueryItems(HashKey, QueryItems)};
}

int Service::Execute(RequestCompleteHandler completionHandler, std::any userInfo) {
    if (!MultipleExecution && _hasExecuted) return Refused;
    UrlComponents url{Config.ToString()};
    if (!engine::Guarded(Config.ServicePath, [&] { url.Query = GetQuery(); })) return Refused;
    // Set only once the query is built: a signing failure returns above and would otherwise leave
    // the service busy. With MultipleExecution it stays false.
    _hasExecuted = !MultipleExecution;

    const auto onComplete = [this, completionHandler, userInfo](HttpRequest& request, const HttpResponse& response,
                                                                const std::optional<HttpError>& error) {
        LogRequestComplete(Name(), response, error);
        // Cleared before the handler runs, so that the handler may execute this service again.
        _hasExecuted = false;
        if (completionHandler) completionHandler({this, request.Id(), response.Text, error, userInfo});
    };
    const auto request = HttpRequest::Create(Timeout);
    request->Post(std::move(url), WhileAlive(this, onComplete));
    return request->Id();
}

Routine Service::AsyncExecute(RequestCompleteHandler result) {
    // The request itself runs on the context, so that stopping this routine cannot leave the service busy.
    const auto reply = std::make_shared<std::optional<ServiceRequestInfo>>();
    // The handler shares ownership of the slot, so a reply that comes after the routine was
    // stopped still has a place to go.
    if (Execute([reply](const ServiceRequestInfo& info) { *reply = info; }) == Refused) co_return;
    while (!*reply) co_await engine::NextFrame();
    result(**reply);
}

}  // namespace app
