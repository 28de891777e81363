#pragma once

#include <string>

#include "backend/http/envelope.h"

namespace backend {

/// Appends a table to a configuration reply's "summaryData": each record of an array as a row "key=value;key=value",
/// each member of an object as a row of "ConfigKey" and "ConfigValue". Throws for a value that a row cannot carry.
void AppendRows(const std::string& name, const Json& table, Json& rows);

}  // namespace backend
