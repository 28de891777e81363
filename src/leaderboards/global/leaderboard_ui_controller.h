#pragma once

#include <array>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "leaderboards/global/leaderboard_requests.h"
#include "leaderboards/global_leaderboard_object.h"
#include "leaderboards/score_cells.h"
#include "ui/widgets/animation/canvas_fade_transition.h"

namespace leaderboards {

/// The global board's screen: a tab for each board, a grid of rows filled one by one, and panels for fetching and for
/// no data. The rows come from GlobalLeaderboardManager, which also answers the tabs.
class LeaderboardUIController : public engine::Component, public app::IBackButtonAction {
public:
    static inline Ref<LeaderboardUIController> Current;

    /// Rows given while the screen is hidden are shown when it opens.
    void UpdateUI(std::vector<GlobalLeaderboardObject> rows);
    void ShowFetchUI(LeaderboardType type);
    void ShowNoDataUI();
    void ShowLeaderboard();
    void HideLeaderboard();
    void OnCloseLeaderboard();
    void OnBackButtonPressed() override { HideLeaderboard(); }
    void ReturnToMenu();
    void AdjustTabs(LeaderboardType type);

    void OnDailyTab();
    void OnWeeklyTab();
    void OnAllTimeTab();
    void OnRefresh();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ResetUI();
    void ResetCells();
    void UpdateCellHeight();
    void ScrollToTop();
    void SetScoreEntryTopWithObject(LeaderboardScoreCell& cell, const GlobalLeaderboardObject& row);
    Routine UpdateLeaderboardEntryTemplate(std::size_t maxEntry, std::vector<GlobalLeaderboardObject> rows);

    Ref<engine::SceneObject> gridView;
    Ref<engine::ScrollView> scrollRect;
    Ref<LeaderboardScoreCell> scoreEntryTopDefaultTemplate;
    Ref<engine::SceneObject> fetchDataPanel, noDataPanel;
    Ref<engine::Button> backButton;
    Ref<engine::GridLayout> gridLayoutSettings;
    /// Daily, weekly, all time.
    std::array<Ref<TabButton>, 3> tabs;
    Ref<ui::CanvasFadeTransition> fadeTransition;
    /// How many rows the view holds at once.
    int constraintCount = 6;

    std::vector<Ref<LeaderboardScoreCell>> leaderboardEntries;
    std::vector<GlobalLeaderboardObject> _CachedLeaderboardObjects;
    bool _HasPendingUiUpdate = false;
    bool _isAnimating = false;
    bool hasStarted = false;

    DESCRIBE(LeaderboardUIController, (engine::Component), gridView, scrollRect, scoreEntryTopDefaultTemplate,
             fetchDataPanel, noDataPanel, backButton, gridLayoutSettings, tabs, fadeTransition, constraintCount,
             OnCloseLeaderboard, OnDailyTab, OnWeeklyTab, OnAllTimeTab, OnRefresh)
};

}  // namespace leaderboards
