/*
 * Takes a system alert through the popup queue. The Show with callbacks builds the alert and posts
 * a request; the Show without arguments, called when the turn comes, pauses the back button and
 * displays it; closing leads to Dismiss, which releases the button and reports the end. The flag
 * _isShowing ties the last two together, so a popup that was not shown reports nothing.
 */
#include "ui/shell/popups/localized_native_popup.h"

#include "app/input/back_button_service.h"
#include "ui/localization/localization_manager.h"

namespace ui {
namespace {

std::string TextOf(const std::string& key) {
    return key.empty() ? "" : LocalizationManager::Instance().GetLocalizedText(key, "");
}

}  // namespace

std::string LocalizedNativePopup::Title() const {
    return TextOf(_titleTypeLocalizationKey);
}

std::string LocalizedNativePopup::Message() const {
    return TextOf(_messageTypeLocalizationKey);
}

std::string LocalizedNativePopup::AcceptButtonTitle() const {
    return TextOf(_acceptTypeLocalizationKey);
}

std::string LocalizedNativePopup::CancelButtonTitle() const {
    return TextOf(_cancelTypeLocalizationKey);
}

void LocalizedNativePopup::Show(Callback acceptCallback, Callback cancelCallback, Callback dismissHandler,
                                Callback dismissedWithoutButton, QueuePlace place) {
    // A fresh alert replaces the last request's; otherwise the buttons added below would pile up
    // behind the old ones.
    _alert = {.title = Title(), .message = Message(), .onCancel = std::move(dismissedWithoutButton)};
    _alert.buttons.push_back({AcceptButtonTitle(), std::move(acceptCallback)});
    // Without a cancel text the alert has one button, and cancelCallback is dropped.
    if (std::string cancel = CancelButtonTitle(); !cancel.empty()) {
        _alert.buttons.push_back({std::move(cancel), std::move(cancelCallback)});
    }
    _alert.onDismiss = [self = Ref(this), dismissHandler = std::move(dismissHandler)] {
        // Runs before Dismiss, so the handler is done before the queue hears that this popup is
        // over.
        if (dismissHandler) dismissHandler();
        if (self) self->Dismiss();
    };
    app::GlobalObserver::NotifyObservers(OnShowPopupEvent(this, _shouldQueuePopup, place));
}

void LocalizedNativePopup::Show() {
    _isShowing = true;
    app::BackButtonService::TryToSetPaused(true);
    engine::Alert::Show(_alert);
}

void LocalizedNativePopup::Dismiss() {
    // A button's callback may have reported it already; a second report would put two popups on screen.
    if (!std::exchange(_isShowing, false)) return;
    // First, since the next popup may be an alert that pauses the key again.
    app::BackButtonService::TryToSetPaused(false);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

}  // namespace ui
