/*
 * Runs the behaviour that event banners share, between a pair of calls: EnableBanner dresses the
 * banner and starts listening for network changes, DisableBanner stops listening and gives up the
 * banner's turn in the button animation. Both the first network state and later changes go through
 * ShowOffline.
 */
#include "ui/menus/live_events/event_banner_ui.h"

#include "app/events/global_observer.h"
#include "app/net/network_availability_manager.h"
#include "engine/ui/graphics/text.h"
#include "game/match/game_state.h"
#include "liveevents/theme/changeable_texture.h"
#include "ui/menus/live_events/event_screen_steps.h"
#include "ui/shell/ui_manager.h"
#include "ui/sound_manager.h"

namespace ui {

void EventBannerUI::OnInfoButtonPressed() {
    PlayButtonTap();
    UImanager::ShowLiveEventInfoPopup(nullptr);
}

void EventBannerUI::OnPlayButtonPressed() {
    PlayEventGame();
}

void EventBannerUI::ExecuteAnimation() {
    StartRoutine(BounceForCycler(_PlayButtonController, _AnimationButtonCycler));
}

void EventBannerUI::EnableBanner() {
    for (liveevents::ChangeableImageTexture* image : _ChangeableImageTextures) {
        if (image) image->ChangeTextureForGameType(game::GameType::Event);
    }
    if (_OverlayText) _OverlayText->text = OfflineMessage();
    // The observer below reports changes only, so the state at this moment has to be read once by
    // hand.
    ShowOffline(IsKnownOffline());
    app::GlobalObserver::AddObserver<app::OnNetworkConnectionChangedEvent>(this, &EventBannerUI::OnNetworkChanged);
    StartRoutine(FitCaption(_LiveEventText, _LiveEventTextContainer, _LiveEventTextHorizontalLayoutGroup));
}

void EventBannerUI::DisableBanner() {
    app::GlobalObserver::RemoveObserver<app::OnNetworkConnectionChangedEvent>(this, &EventBannerUI::OnNetworkChanged);
    // The turn is ended only when it is this banner's own; otherwise hiding one banner would cut
    // short another button's animation.
    if (_AnimationButtonCycler && _AnimationButtonCycler->CurrentAnimatingButton == &Owner()) {
        _AnimationButtonCycler->AnimationHasEnded();
    }
}

void EventBannerUI::ShowOffline(bool offline) {
    // SetActive is called only on a real change, so repeated reports of the same state cost
    // nothing.
    if (_OverlayTextObject && _OverlayTextObject->ActiveSelf() != offline) _OverlayTextObject->SetActive(offline);
}

void EventBannerUI::OnNetworkChanged(const app::OnNetworkConnectionChangedEvent& change) {
    ShowOffline(!change.IsConnected);
}

}  // namespace ui
