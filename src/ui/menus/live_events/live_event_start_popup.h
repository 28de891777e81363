#pragma once

#include "ui/menus/live_events/event_start_popup_base.h"

namespace ui {

/// The start popup of the menus that show several events: it always presents the running event, or the next one
/// while none runs, with three skin pictures and its dates and times over a shadow of the theme's.
class LiveEventStartPopup : public EventStartPopupBase {
public:
    Ref<engine::Image> dateShadowImage;

    void Show() override;

    static StartPopupType GetPopupType();
    void SetupPopupType() override;
    void SetupLiveEventUI() override;
    void SetTextColorByEvent();

    void OnRemindButtonClicked();
    void OnCloseButtonClicked();
    /// Confirms and closes, with the reminder taken, for a control that only knows that notifications came on.
    void HandleEnabledNotification();

private:
    const liveevents::SnakeLiveEvent* PresentedEvent() const override;
    void Log(std::string_view choice) const;

    DESCRIBE(LiveEventStartPopup, (EventStartPopupBase), dateShadowImage, OnRemindButtonClicked, OnCloseButtonClicked,
             HandleEnabledNotification)
};

}  // namespace ui
