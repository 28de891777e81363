/*
 * Records each design event under its name, with its parameters as one JSON object.
 */
#include "platform/analytics/design_event_service.h"

#include <nlohmann/json.hpp>

namespace platform {

void DesignEventService::OnSent(const std::string& name, const engine::DesignEvents::Parameters& parameters) {
    _journal.Record({name, nlohmann::json(parameters).dump()});
}

}  // namespace platform
