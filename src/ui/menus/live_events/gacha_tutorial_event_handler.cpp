/*
 * Flips a flag on each tap and broadcasts the matching event.
 */
#include "ui/menus/live_events/gacha_tutorial_event_handler.h"

namespace ui {

void GachaTutorialEventHandler::OnTap() {
    // Flipped before the broadcast, so an observer that asks IsOpen sees the new state; OnOpen and
    // OnDismiss called directly leave it alone.
    _IsOpen = !_IsOpen;
    if (_IsOpen) {
        OnOpen();
    } else {
        OnDismiss();
    }
}

void GachaTutorialEventHandler::OnOpen() {
    app::GlobalObserver::NotifyObservers(GachaDrawOpenEvent{});
}

void GachaTutorialEventHandler::OnDismiss() {
    app::GlobalObserver::NotifyObservers(GachaDrawDismissEvent{});
}

void GachaTutorialEventHandler::OnSkip() {
    app::GlobalObserver::NotifyObservers(GachaDrawAnimationSkipEvent{});
}

}  // namespace ui
