/*
 * Adds the live events' classes to the engine's registry in a single call, from the managers and
 * the event generator to the theme components and the popups. It keeps no state of its own.
 */
#include "liveevents/module.h"

#include "app/net/service.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "liveevents/content/cdn_url_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/flights/live_event_flights_manager.h"
#include "liveevents/popups/live_event_popups.h"
#include "liveevents/theme/changeable_mesh_texture.h"
#include "liveevents/theme/changeable_texture.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "liveevents/theme/live_event_ui_manager.h"
#include "liveevents/theme/overlays.h"

namespace liveevents {

// The classes are passed as template arguments, so a new one needs its declaration in reach
// through the includes above and its name in one of these lists, which are grouped roughly by
// area.
void RegisterClasses() {
    engine::Registry::Add<CDNURLManager, LiveEventManager, LiveEventFlightsManager>();
    engine::Registry::Add<LiveEventsFeature, SnakeLiveEventGenerator>();
    engine::Registry::Add<ChangeableImageTexture, ChangeableSpriteTexture, ChangeableMeshTexture, ChangeableManager,
                          ChangeableTextureManagerWithGameMode, BackgroundOverlay, LiveEventCustomOverlay,
                          LiveEventUIManager, BannerTabButton, LiveEventTitleController>();
    engine::Registry::Add<LiveEventPopupManager, LiveEventInGameTask>();
}

}  // namespace liveevents
