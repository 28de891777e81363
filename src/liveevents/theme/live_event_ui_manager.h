#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {
enum class GameType;
struct OnGameWillStartEvent;
}  // namespace game

namespace liveevents {

class SnakeLiveEvent;
struct OnFinishLoadingEventAssetsEvent;
struct OnLiveEventEndedEvent;

/// Decides when the menus wear an event's look and when they go back to their own, and tells every themed widget at
/// once with UpdateUIEvent. It also says whether the event leaderboard's progress is due after a game.
class LiveEventUIManager : public engine::Component {
public:
    static inline Ref<LiveEventUIManager> current;

    /// What the menus are dressed for.
    game::GameType gameType{};

    /// Tells the widgets when the player knows the event; called after every change of the app's state.
    static void UpdateUI();
    static void ForceUpdateUI();
    static bool ShouldShowEventLeaderboardProgressPopup();
    /// `completion` hears, exactly once, whether the popup was shown; it goes on from the popup's button.
    static void TryToShowEventLeaderboardProgressPopup(const std::function<void(bool)>& completion);

    static bool CanChangeToEventUI();
    static bool IsMainEventReady();
    static bool ShouldChangeToEventUI();
    static bool ShouldUpdateUI();
    static SnakeLiveEvent* PriorityLiveEvent();

private:
    void Awake() override { current = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnEventLoaded(const OnFinishLoadingEventAssetsEvent&) { DressForEvent(); }
    /// The menus take the event's look when it runs, the plain one when not; a match keeps its own.
    void DressForEvent();
    void OnEventEnded(const OnLiveEventEndedEvent&);
    void OnGameWillStart(const game::OnGameWillStartEvent& event);

    DESCRIBE(LiveEventUIManager, (engine::Component))
};

/// One tab of the banner that shows several events: it takes the event's tab colours and shows a dot once a server
/// day, until the player picks it.
class BannerTabButton : public engine::Component {
public:
    Ref<engine::Text> ButtonText;
    Ref<engine::Image> ButtonImage;
    Ref<engine::Image> Notification;
    Color TextColorSelected;
    Color TextColorDeselected;
    Color ImageColorSelected;
    Color ImageColorDeselected;
    std::string EventBannerNotificationTimeStamp = "event_banner_notification_time_stamp";

    void SetText(const std::string& text);
    /// A pick by the player also marks today as seen.
    void Select(bool isManual);
    void Deselect();
    bool HasCheckedToday() const;
    void SaveTodayTimeStamp();
    void OnButtonPressed() {}

private:
    void OnEnable() override;
    void Paint(bool isSelected);
    static bool IsDotEnabled();

    std::shared_ptr<const SnakeLiveEvent> _CurrentEvent;

    DESCRIBE(BannerTabButton, (engine::Component), ButtonText, ButtonImage, Notification, TextColorSelected,
             TextColorDeselected, ImageColorSelected, ImageColorDeselected, EventBannerNotificationTimeStamp, SetText,
             Select, Deselect, OnButtonPressed)
};

}  // namespace liveevents
