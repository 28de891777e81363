#include "backend/services/services.h"
#include "backend/site.h"
#include "engine/base/digest.h"

namespace backend {

void AddGeoIpService(Site& site) {
    site.router.Post("/orvanePlatform2/getCountryWithIP.php", [&site](const Request& request) {
        if (!engine::SecretsEqual(Form::Parse(request.body).Optional("hash"), site.keys.geoIpHash)) {
            throw ServiceError(BadSignature, "Invalid signature");
        }
        // A loopback address lies in no country, so every caller gets the same one.
        return Reply{R"({"result":{"countryCode":"US"}})"};
    });
}

}  // namespace backend
