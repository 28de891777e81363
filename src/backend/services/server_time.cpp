#include <nlohmann/json.hpp>

#include "backend/services/services.h"
#include "backend/site.h"

namespace backend {

void AddTimeService(Site& site) {
    const auto getTime = [&site](const Form&) { return Json{{"timestamp", site.Now()}}; };
    site.router.Signed("/orvaneServerTime/getTime.php", getTime, "appName");
    // Whether the back end is up, for whoever asks, with a HEAD request as a rule.
    site.router.Get("/status", [](const Request&) { return Reply{R"({"status":"up"})"}; });
}

}  // namespace backend
