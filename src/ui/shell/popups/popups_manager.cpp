/*
 * Decides which popup is on screen and which ones wait, driven by the bus events and by direct
 * calls. A popup that finds the screen free is shown without being queued; one that had to wait is
 * shown from the head and leaves the queue on its dismissal, which can then bring up the next. A
 * profile switch empties the queue and frees the screen.
 */
#include "ui/shell/popups/popups_manager.h"

#include "sdk/identity/halvane_sdk_event_bridge.h"

namespace ui {

using app::GlobalObserver;

void PopupsManager::OnEnable() {
    GlobalObserver::AddObserver<OnShowPopupEvent>(this, &PopupsManager::OnShowPopup);
    GlobalObserver::AddObserver<OnPopupDismissedEvent>(this, &PopupsManager::OnPopupDismissed);
    sdk::HalvaneSdkEventBridge::OnProfileSwitched.Add(this, &PopupsManager::ClearQueue);
}

void PopupsManager::OnDisable() {
    GlobalObserver::RemoveObserver<OnShowPopupEvent>(this, &PopupsManager::OnShowPopup);
    GlobalObserver::RemoveObserver<OnPopupDismissedEvent>(this, &PopupsManager::OnPopupDismissed);
    sdk::HalvaneSdkEventBridge::OnProfileSwitched.Remove(this, &PopupsManager::ClearQueue);
}

void PopupsManager::OnShowPopup(const OnShowPopupEvent& event) {
    if (event.AddToQueueIfNeeded) {
        ShowOrAddToQueue(event.Popup, event.Place);
    } else {
        ShowPopup(event.Popup);
    }
}

void PopupsManager::OnPopupDismissed(const OnPopupDismissedEvent& event) {
    DismissPopup(event.Popup, event.ShouldShowNextPopup);
}

void PopupsManager::ShowOrAddToQueue(IPopup* popup, QueuePlace place) {
    if (!popup || FindInQueue(popup->Type()) != popupQueue.end()) return;
    if (!isDisplayingPopup) return ShowPopup(popup);
    if (place == QueuePlace::Last) return void(popupQueue.emplace_back(popup));
    // The one on screen stays at the head while it is up, when it was shown from the queue.
    auto next = popupQueue.begin();
    // With A up from the queue and B waiting, C placed ahead gives A, C, B. If A was shown
    // directly, the queue holds just B and becomes C, B.
    if (next != popupQueue.end() && _currentPopup && next->Get() == _currentPopup.Get()) ++next;
    popupQueue.emplace(next, popup);
}

void PopupsManager::ShowPopup(IPopup* popup) {
    if (!popup) return;
    if (isDisplayingPopup && _currentPopup) {
        if (_currentPopup->Type() != PopupType::RedeemCreditsPopup) return;
        DismissPopup(_currentPopup, false);
    }
    // Both are set before Show, since a dismissal posted from inside it must find them set in
    // order to clear them.
    _currentPopup = popup;
    isDisplayingPopup = true;
    popup->Show();
}

void PopupsManager::DismissPopup(IPopup* popup, bool shouldShowNextPopup) {
    if (!popup) return;
    isDisplayingPopup = false;
    // This comes before the next popup is looked for, or the head could be this same one again.
    RemovePopupFromQueue(popup);
    if (_currentPopup == popup) _currentPopup = nullptr;
    if (shouldShowNextPopup) ShowNextPopup();
}

void PopupsManager::DismissCurrentPopup() {
    if (!popupQueue.empty()) DismissPopup(popupQueue.front(), true);
}

void PopupsManager::ShowNextPopup() {
    std::erase_if(popupQueue, [](const Ref<IPopup>& popup) { return popup.IsDestroyed(); });
    if (!popupQueue.empty()) ShowPopup(popupQueue.front());
}

void PopupsManager::RemovePopupFromQueue(IPopup* popup) {
    if (!popup) return;
    // Matching by type finds one entry at most, because nothing is queued while its type is
    // waiting.
    if (const auto queued = FindInQueue(popup->Type()); queued != popupQueue.end()) popupQueue.erase(queued);
}

void PopupsManager::ClearQueue() {
    popupQueue.clear();
    isDisplayingPopup = false;
}

std::vector<Ref<IPopup>>::iterator PopupsManager::FindInQueue(PopupType type) {
    return std::ranges::find_if(popupQueue, [type](const IPopup* popup) { return popup && popup->Type() == type; });
}

}  // namespace ui
