/*
 * Builds the descriptions of the live-event and server-event tables, which module_parts.h declares
 * extern for the files that include it.
 */
#include "app/config/live_event_rows.h"
#include "app/config/live_event_ui_row.h"
#include "app/config/module_parts.h"

namespace engine {

template const Type& TypeOf<app::Rows<app::LiveEventConfig>>();
template const Type& TypeOf<app::Rows<app::LiveEventUIConfigSet>>();
template const Type& TypeOf<app::Rows<app::LiveEventAssetsConfigSet>>();
template const Type& TypeOf<app::Rows<app::ServerEventConfig>>();

}  // namespace engine
