#pragma once

#include <string>

namespace ui {

class CultureInfos {
public:
    /// The name of the game language's culture.
    static std::string CurrentCulture() { return "en-US"; }
};

}  // namespace ui
