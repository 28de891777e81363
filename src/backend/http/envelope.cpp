#include "backend/http/envelope.h"

#include <nlohmann/json.hpp>

namespace backend {

std::string OkEnvelope(const Json& result) {
    return JsonText({{"status", "ok"}, {"result", result}});
}

std::string ErrorEnvelope(const ServiceError& error) {
    const Json members = {{"code", std::to_string(error.Code())}, {"message", error.what()}, {"details", ""}};
    return JsonText({{"error", members}});
}

std::string JsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace backend
