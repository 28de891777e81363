#include "ui/shell/links/store_listing_util.h"

#include "engine/app/project.h"
#include "engine/base/strings.h"

namespace ui {

std::string StoreListingUtil::GetRateMeUrl() {
    return engine::Format("market://details?id={0}", engine::Project::Current().identifier);
}

}  // namespace ui
