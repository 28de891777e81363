#pragma once

#include <string_view>

namespace app {

class FractionHelper {
public:
    /// "3", "3/4" or "1 1/2"; NaN for anything else.
    static double Parse(std::string_view text);
};

}  // namespace app
