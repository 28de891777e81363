#pragma once

#include <string>

namespace ui {

/// The game's page in the store. On this machine the store knows the game by the project's identifier.
class StoreListingUtil {
public:
    /// "market://details?id=" and the id.
    static std::string GetAndroidMarketUrl(const std::string& appId);
    static std::string GetAndroidRateMeURL(const std::string& appId) { return GetAndroidMarketUrl(appId); }
    /// The other store takes the id as it is.
    static std::string GetIOSMarketUrl(const std::string& appId) { return appId; }
    static std::string GetIOSRateMeURL(const std::string& appId) { return appId; }
    /// This game's page.
    static std::string GetMarketUrl();
    static std::string GetRateMeUrl() { return GetMarketUrl(); }
};

}  // namespace ui
