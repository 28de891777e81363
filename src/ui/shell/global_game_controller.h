#pragma once

#include "engine/scene/component.h"
#include "player/stats/metric_value.h"
#include "ui/shell/notification_permission_request_condition.h"

namespace liveevents {
class SnakeLiveEvent;
}

namespace ui {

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
    /// The main menu stands alone: no popup shows, and none waits to come.
    static bool IsMenuStandingAlone();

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

    void OnMainMenuEntered();
    void ShowMainMenuPopups();
    void HoldEventPopups();
    /// The event popups of a pass that an ended board's result or the announced event's theme held back, once that is
    /// in or given up on.
    Routine ShowHeldEventPopups();
    static void TryToShowAllEventSkinsUnlockedPopup();
    static void TryToShowSkinsEarnedByLogin();
    static void DisableTasksAfterPlaying();

    Ref<NotificationPermissionRequestCondition> notificationCondition;
    bool _areEventPopupsHeld = false;

    DESCRIBE(GlobalGameController, (engine::Component), notificationCondition)
};

}  // namespace ui
