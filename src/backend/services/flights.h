#pragma once

#include <string>
#include <string_view>

#include "backend/http/envelope.h"

namespace backend {

struct Site;

/// A table as the flight service serves it to that application: the shipped one, or the one laid over it in the data
/// folder. Null when there is none.
Json ServedTable(const Site& site, std::string_view appName, const std::string& table);

}  // namespace backend
