#pragma once

#include <memory>

#include "ui/menus/live_events/event_start_popup_base.h"

namespace ui {

/// Announces an event: before it starts, with the days left and a button that asks to be reminded; once it runs, with
/// its dates and a button to play.
class NewLiveEventStartPopup : public EventStartPopupBase {
public:
    Ref<engine::Text> DateText2;
    Ref<engine::SceneObject> DateText2Container;

    /// The event it presents; its opener sets it, and it is cleared as the popup closes.
    std::shared_ptr<liveevents::SnakeLiveEvent> CurrentLiveEvent;

    void Show() override;

    StartPopupType GetPopupType() const;
    void SetupPopupType() override;
    void SetupLiveEventUI() override;
    void SetTextColorByEvent();

    void OnRemindButtonClicked();
    void OnCloseButtonClicked();

private:
    const liveevents::SnakeLiveEvent* PresentedEvent() const override { return CurrentLiveEvent.get(); }
    void OnDisable() override;
    static bool LeCardStyleEnabled();
    void Log(std::string_view choice) const;

    DESCRIBE(NewLiveEventStartPopup, (EventStartPopupBase), DateText2, DateText2Container, OnRemindButtonClicked,
             OnCloseButtonClicked)
};

}  // namespace ui
