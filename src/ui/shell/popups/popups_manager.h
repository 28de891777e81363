#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/shell/popups/popup.h"

namespace ui {

/// Keeps at most one popup on screen, and the others waiting in order. It acts on the two popup events of the bus, and
/// a popup may post those from inside its own Show. A null popup is ignored everywhere.
class PopupsManager : public engine::Component {
public:
    /// Others post popups as they wake.
    static constexpr int ExecutionOrder = -400;

    static inline Ref<PopupsManager> Instance;

    /// Ignored when a popup of that type is already waiting.
    void ShowOrAddToQueue(IPopup* popup, QueuePlace place = QueuePlace::Last);
    /// Dropped when another popup is on screen, unless that is the one for credits, which gives way.
    void ShowPopup(IPopup* popup);
    void DismissPopup(IPopup* popup, bool shouldShowNextPopup);
    /// Dismisses the head of the queue.
    void DismissCurrentPopup();
    void ShowNextPopup();
    void RemovePopupFromQueue(IPopup* popup);
    /// Also forgets that a popup is on screen.
    void ClearQueue();

    bool IsDisplayingPopup() const { return isDisplayingPopup; }
    int queueCount() const { return static_cast<int>(popupQueue.size()); }

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    void OnShowPopup(const OnShowPopupEvent& event);
    void OnPopupDismissed(const OnPopupDismissedEvent& event);
    std::vector<Ref<IPopup>>::iterator FindInQueue(PopupType type);

    /// Oldest first. One that is shown from here stays at the head until it is dismissed.
    std::vector<Ref<IPopup>> popupQueue;
    Ref<IPopup> _currentPopup;
    bool isDisplayingPopup = false;

    DESCRIBE(PopupsManager, (engine::Component))
};

}  // namespace ui
