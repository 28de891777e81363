/*
 * Joins the listener, the router and the database into one server. Each request goes from the
 * listener to Answer, which dispatches it inside WithSite and turns what is thrown into a reply.
 * WithSite holds one lock and one transaction around its work, so requests are handled one at a
 * time.
 */
#include "backend/server.h"

#include "backend/services/services.h"
#include "engine/base/log.h"

namespace backend {

Server::Server(const ServerOptions& options) : _site{options.dataPath, options.assetsPath} {
    _site.seed = options.seed;
    WithSite([](Site& site) {
        AddAccountService(site);
        AddTimeService(site);
        AddFlightService(site);
        AddLiveEventFlightService(site);
        AddErrorReportService(site);
        AddGeoIpService(site);
        AddContentService(site);
        AddCloudSaveService(site);
        AddCreditService(site);
        AddAnalyticsService(site);
        AddGlobalBoardService(site);
        AddEventBracketService(site);
        AddEventScoreService(site);
        AddFriendScoreService(site);
        AddMessagingService(site);
    });
    // Made last, so that the end points are all registered before a request can come in.
    _listener =
        std::make_unique<HttpListener>(options.port, [this](const Request& request) { return Answer(request); });
}

void Server::WithSite(const std::function<void(Site&)>& work) {
    const std::lock_guard lock(_mutex);
    _site.database.Transaction([&] { work(_site); });
}

Reply Server::Answer(const Request& request) {
    try {
        Reply reply;
        // The handlers throw through the transaction, and the catches stand outside it, so it sees
        // the failure before a reply is made of it.
        WithSite([&](Site& site) { reply = site.router.Dispatch(request); });
        return reply;
    } catch (const ServiceError& error) {
        return {RefusalText(error)};
    } catch (const std::exception& failure) {
        // The cause goes to the log alone; the client gets a general message.
        engine::LogError("The back end failed on {}: {}", request.path, failure.what());
        return {.body = ErrorEnvelope({InternalError, "Internal error"}), .status = 500};
    }
}

}  // namespace backend
