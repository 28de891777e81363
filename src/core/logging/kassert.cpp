/*
 * Finds the first failed check in a list and words its report with its position.
 */
#include "core/logging/kassert.h"

#include <algorithm>

#include <fmt/format.h>

namespace core {

std::string KAssert::ForParameter(std::string_view msg, std::size_t index, std::size_t count) {
    return fmt::format("Parameter #{0} (of {1}): {2}", index + 1, count, msg);
}

// With passes {true, false, false} only the second is reported, as "Parameter #2 (of 3): ...".
bool KAssert::All(std::initializer_list<bool> passes, std::string_view msg, Context ctx) {
    const auto failed = std::ranges::find(passes, false);
    if (failed == passes.end()) return true;
    Konsole::FailAssertion(ForParameter(msg, failed - passes.begin(), passes.size()), ctx);
    return false;
}

}  // namespace core
