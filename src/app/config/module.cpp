/*
 * Registers the configuration classes with the engine. The row headers complete the types that
 * shared_app_config.h only declares, and module_parts.h keeps their descriptions from being built
 * here.
 */
#include "app/config/module.h"

#include "app/config/app_update_config.h"
#include "app/config/live_event_rows.h"
#include "app/config/live_event_ui_row.h"
#include "app/config/module_parts.h"
#include "app/config/player_rows.h"
#include "app/config/shared_app_config.h"
#include "app/config/skin_rows.h"
#include "engine/scene/registry.h"

namespace app {

void RegisterConfigClasses() {
    engine::Registry::Add<SharedAppConfig, OVAppUpdateSharedConfig>();
}

}  // namespace app
