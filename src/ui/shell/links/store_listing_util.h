#pragma once

#include <string>

namespace ui {

/// The game's page in the store.
class StoreListingUtil {
public:
    /// "market://details?id=" and the app's id.
    static std::string GetRateMeUrl();
};

}  // namespace ui
