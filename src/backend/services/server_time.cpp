#include <nlohmann/json.hpp>

#include "backend/services/services.h"
#include "backend/site.h"

namespace backend {

void AddTimeService(Site& site) {
    const auto getTime = [&site](const Form&) { return Json{{"timestamp", site.Now()}}; };
    site.router.Signed("/orvaneServerTime/getTime.php", getTime, "appName");
}

}  // namespace backend
