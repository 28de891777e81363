/*
 * Passes the listed databases to the registered DatabaseFeature, skipping empty entries; without
 * that feature it does nothing.
 */
#include "app/features/database.h"

#include "app/features/features.h"

namespace app {

void DatabaseRegistry::Start() {
    auto* feature = Features::GetFeature<DatabaseFeature>();
    if (!feature) return;
    for (engine::AssetObject* database : Databases) {
        if (database) feature->Add(*database);
    }
}

}  // namespace app
