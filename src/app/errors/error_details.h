#pragma once

#include <string>
#include <utility>
#include <vector>

namespace app {

/// The names and values that go with an error report, in the order in which they are written.
using ErrorDetails = std::vector<std::pair<std::string, std::string>>;

}  // namespace app
