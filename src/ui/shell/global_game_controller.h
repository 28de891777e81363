#pragma once

#include <string>

#include "engine/scene/component.h"
#include "player/stats/metric_value.h"
#include "ui/shell/menu_popup_queue.h"
#include "ui/shell/notification_permission_request_condition.h"

namespace liveevents {
class SnakeLiveEvent;
}

namespace ui {

struct OnPopupDismissedEvent;

/// Decides which popups greet the player in the main menu, and in what order. It also remembers, from one state to the
/// next, whether the match has beaten the best score.
class GlobalGameController : public engine::Component, public player::IGameMetricsBest {
public:
    /// The match sets its first state as it wakes.
    static constexpr int ExecutionOrder = -400;

    static inline Ref<GlobalGameController> current;
    static inline engine::Event<NotificationRequestPopupStep> OnNotificationPermissionRequestConditionSatisfied;

    bool reachedHighScore = false;
    /// The score at the last death, which a revive goes on from.
    int lastLengthMultiplied = 0;

    /// Runs after the router, for every setting of the state.
    void onStateChanged();
    /// Takes the place of an entry of the same name among the menu's popups, or joins them at the end of its kind.
    void AddMenuPopup(MenuPopupQueue::Entry entry);

    /// Rating never competes with an event's own good news.
    static bool ShouldTryToShowRateMePopup();
    static bool ShouldShowAllEventSkinsUnlockedPopup();
    static bool ShouldShowEventSkinsUnlockPopup(const liveevents::SnakeLiveEvent& event);

    // This platform asks for no consent to tracking.
    static bool TryToShowATTPopup() { return false; }
    static void OnATTPopupShown();
    static void OnATTPopupDismissed();

    player::MetricType TargetMetric() const override { return player::MetricType::Score; }
    void OnNewBest(player::MetricValue /*value*/) override { reachedHighScore = true; }
    void OnMetricUpdate(player::MetricValue /*value*/) override {}

private:
    void Awake() override;
    void Start() override;

    void OnApplicationPause(bool isPaused) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The main menu with no popup over it.
    static bool IsMenuBare();
    void AddMenuPopups();
    void AddPromptAndQuestion();
    void OnMainMenuEntered();
    void ShowMainMenuPopups();
    void ShowNextMenuPopup();
    void ShowNextMenuPopupSoon();
    void OnPopupDismissed(const OnPopupDismissedEvent& event);
    /// An event's popup that came up before the events moved on (one ended, another runs) goes: it would speak of a
    /// week that is over, or introduce again what the menu's popups introduce anew.
    bool CloseStaleEventPopup();
    /// The entry waited for too long: it holds the others back no more.
    void GiveUpWaiting();
    static bool IsAllEventSkinsUnlockedPopupDue();
    static void TryToShowAllEventSkinsUnlockedPopup();
    static void DisableTasksAfterPlaying();

    Ref<NotificationPermissionRequestCondition> notificationCondition;
    MenuPopupQueue _menuPopups{&IsMenuBare};
    /// The entry that holds the others back, whose wait runs.
    std::string _waitingFor;
    static constexpr int NoEventPopup = -1;
    /// The event that ran as the event popup on screen came up; none is 0.
    int _eventOfPopup = NoEventPopup;

    DESCRIBE(GlobalGameController, (engine::Component), notificationCondition)
};

}  // namespace ui
