/*
 * Registers the component classes of the live event screens with the engine's registry: banners,
 * skin details, and the popups for an event's start, tutorial and end. The classes are spread over
 * several Add calls, none of which uses a result of another.
 */
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "leaderboards/event/event_leaderboard_list.h"
#include "liveevents/theme/changeable_texture.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "skins/menu/ui_skin_item.h"
#include "ui/menus/banners/center_banner.h"
#include "ui/menus/live_events/all_event_skins_unlocked_ui.h"
#include "ui/menus/live_events/event_last_chance_popup.h"
#include "ui/menus/live_events/gacha_tutorial_event_handler.h"
#include "ui/menus/live_events/last_chance_all_skins_unlocked_popup.h"
#include "ui/menus/live_events/live_event_center_banner_ui.h"
#include "ui/menus/live_events/live_event_info_popup.h"
#include "ui/menus/live_events/live_event_multi_banner_ui.h"
#include "ui/menus/live_events/live_event_skin_details_ui.h"
#include "ui/menus/live_events/live_event_skin_unlock_popup.h"
#include "ui/menus/live_events/live_event_start_popup.h"
#include "ui/menus/live_events/live_event_tutorial_popup.h"
#include "ui/menus/live_events/new_live_event_start_popup.h"
#include "ui/menus/module_parts.h"
#include "ui/menus/preview/player_model.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/widgets/buttons/button_controller.h"

namespace ui::menu_classes {

// Called without arguments and returns nothing, so a caller gets no word of what was registered.
void RegisterLiveEventScreens() {
    engine::Registry::Add<LiveEventSkinDetailsUI, LiveEventCenterBannerUI, LiveEventSkinObject, LiveEventInfoPopup>();
    // The unlock popup and its exit are separate classes, and each needs its own place in the
    // list.
    engine::Registry::Add<LiveEventSkinUnlockPopup, LiveEventSkinUnlockPopupExit, LiveEventTutorialPopup>();
    engine::Registry::Add<NewLiveEventStartPopup, AllEventSkinsUnlockedUI, LiveEventMultiBannerUI>();
    engine::Registry::Add<LastChanceDisplayNames, LastChanceAllSkinsUnlockedPopup, EventEndedUnlockedAllSkinsPopup,
                          CustomEventPopupText, EventLastChancePopup>();
    // LiveEventStartPopup is a class apart from the NewLiveEventStartPopup added above;
    // registering one does not cover the other.
    engine::Registry::Add<GachaTutorialEventHandler, LiveEventStartPopup>();
}

}  // namespace ui::menu_classes
