#include "ui/shell/links/store_listing_util.h"

#include "engine/app/project.h"
#include "engine/base/strings.h"

namespace ui {

std::string StoreListingUtil::GetAndroidMarketUrl(const std::string& appId) {
    return engine::Format("market://details?id={0}", appId);
}

std::string StoreListingUtil::GetMarketUrl() {
    return GetAndroidMarketUrl(engine::Project::Current().identifier);
}

}  // namespace ui
