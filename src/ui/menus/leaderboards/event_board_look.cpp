/*
 * Paints an event's sprites, texts and colours onto whichever popup parts the caller filled in,
 * and skips a part that is null. The disclaimer comes before the check for an event, because it
 * must react even when there is none.
 */
#include "ui/menus/leaderboards/event_board_look.h"

#include "core/text/color_helper.h"
#include "liveevents/events/snake_live_event.h"
#include "liveevents/theme/live_event_title_controller.h"

namespace ui {

void ShowEventBoardLook(const liveevents::SnakeLiveEvent* event, const EventBoardLook& look) {
    ShowEventDisclaimer(look.disclaimer, event);
    if (!event) return;
    const liveevents::SnakeLiveEventSprites& sprites = event->Sprites;
    // An event without this sprite leaves the image alone, and the popup is then not rescaled
    // either.
    if (look.background && sprites.PopupBackground) {
        look.background->SetSprite(sprites.PopupBackground);
        PopupBackgroundHelper::ScalePopupBackgroundToRightSize(look.background->Owner(),
                                                               sprites.PopupBackgroundShadowEnabled);
    }
    if (look.dateShadow && sprites.DateTextShadow) look.dateShadow->SetSprite(sprites.DateTextShadow);
    if (look.title) look.title->SetupUsingSnakeLiveEvent(event);
    if (look.dates) {
        look.dates->text = event->GetEventDurationString();
        look.dates->color = core::ColorHelper::HexStringToColor(event->UI.LiveEventDateTextColor());
    }
}

}  // namespace ui
