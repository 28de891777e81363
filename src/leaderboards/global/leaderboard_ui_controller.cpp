/*
 * Shows the rows of a global board in a grid of reused cells, which a routine fills one after
 * another. UpdateUI caches the rows it is given; while the screen is hidden it only marks them as
 * pending, and OnEnable draws them when it reopens. OnDisable stops a fill halfway and marks it as
 * pending in the same way. ShowFetchUI, ShowNoDataUI and UpdateUI switch between the fetching,
 * no-data and grid views. Taps on the tabs and on refresh go to GlobalLeaderboardManager, and
 * closing ends in a change of the match's state.
 */
#include "leaderboards/global/leaderboard_ui_controller.h"

#include "analytics/events/vocabulary.h"
#include "analytics/log_manager.h"
#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/global_leaderboard_manager.h"
#include "ui/sound_manager.h"
#include "ui/widgets/animation/canvas_fade_transition.h"

namespace leaderboards {
namespace {

using app::RamHelper;

// Seconds between one row and the next, which make the list build up row by row: ten new rows take
// 1 second, ten reused ones 0.625.
constexpr float NewCellPause = 0.1f;
constexpr float ReusedCellPause = 0.0625f;

// A negative setting is raised to 0 before the cast, since -1 as a size_t would be a huge count.
std::size_t MaxEntry() {
    return static_cast<std::size_t>(std::max(0, app::SharedAppConfig::Tuning().MaxLeaderboardEntry));
}

}  // namespace

void LeaderboardUIController::Awake() {
    Current = this;
}

void LeaderboardUIController::Start() {
    UpdateCellHeight();
    if (backButton) {
        backButton->transition =
            RamHelper::IsLowEndDevice() ? engine::Transition::ColorTint : engine::Transition::Animation;
    }
    // OnEnable shows the screen itself only once this is set, so the first opening, which Start
    // handles, is not shown and logged twice.
    hasStarted = true;
    ShowLeaderboard();
}

void LeaderboardUIController::OnEnable() {
    // A changed setting starts the list anew. The old cells are hidden first, because ResetCells
    // can no longer reach them once their references are dropped; the next fill creates new ones.
    if (MaxEntry() != leaderboardEntries.size()) {
        for (const auto& cell : leaderboardEntries) {
            if (cell) cell->Owner().SetActive(false);
        }
        leaderboardEntries.assign(MaxEntry(), nullptr);
    }
    UpdateCellHeight();
    if (hasStarted) ShowLeaderboard();
    // The flag is cleared before the call, since UpdateUI may set it again if the screen still
    // cannot show the rows; clearing it afterwards would lose that.
    if (std::exchange(_HasPendingUiUpdate, false)) UpdateUI(_CachedLeaderboardObjects);
    // The board may have changed since it was last seen, with the player's own new score.
    if (const auto& manager = GlobalLeaderboardManager::Current) manager->UpdateLeaderboard();
    app::BackButtonService::TryToRegisterAction(this, false);
}

void LeaderboardUIController::OnDisable() {
    StopAllRoutines();
    // A stopped routine never reaches the line that clears `_isAnimating`. If it was still set,
    // some rows are missing, so the cached list is drawn again at the next OnEnable.
    if (std::exchange(_isAnimating, false)) _HasPendingUiUpdate = true;
    app::BackButtonService::TryToUnregisterAction(this);
}

/// The rows are kept whether or not they can be shown now, so that the screen always reopens on the newest.
void LeaderboardUIController::UpdateUI(std::vector<GlobalLeaderboardObject> rows) {
    _CachedLeaderboardObjects = rows;
    if (!Current || !Owner().ActiveInHierarchy() || !Enabled()) {
        _HasPendingUiUpdate = true;
        return;
    }
    ResetUI();
    // The cells are already hidden by ResetUI, so an empty board needs only its panel.
    if (rows.empty()) return ShowNoDataUI();
    ScrollToTop();
    if (noDataPanel) noDataPanel->SetActive(false);
    if (fetchDataPanel) fetchDataPanel->SetActive(false);
    // ShowFetchUI hides the grid, so it has to be turned on again before the cells are filled.
    if (gridView) gridView->SetActive(true);
    // An earlier fill may still be waiting between two rows, and would go on writing its old rows
    // into the same cells.
    StopAllRoutines();
    StartRoutine(UpdateLeaderboardEntryTemplate(MaxEntry(), std::move(rows)));
}

// `rows` is taken by value because the routine lives on after its caller returns; a reference
// would dangle at the first pause. The cells must not become fewer than `maxEntry` during a pause,
// as the loop goes on indexing up to it.
Routine LeaderboardUIController::UpdateLeaderboardEntryTemplate(std::size_t maxEntry,
                                                                std::vector<GlobalLeaderboardObject> rows) {
    _isAnimating = true;
    if (leaderboardEntries.size() < maxEntry) leaderboardEntries.resize(maxEntry);
    for (std::size_t index = 0; index < maxEntry; ++index) {
        Ref<LeaderboardScoreCell>& cell = leaderboardEntries[index];
        // With 5 entries allowed, 3 rows fill cells 0 to 2 and hide 3 and 4, while 8 rows show
        // only the first 5.
        if (index < rows.size()) {
            // A cell is created the first time its place is needed and kept for later fills.
            // Without a template or grid the row is skipped with no pause.
            if (!cell && scoreEntryTopDefaultTemplate && gridView) {
                cell = &engine::Instantiate(*scoreEntryTopDefaultTemplate, gridView.Get());
                cell->Owner().SetName(fmt::format("Row{}", index + 1));
                SetScoreEntryTopWithObject(*cell, rows[index]);
                co_await engine::Seconds(NewCellPause);
            } else if (cell) {
                cell->Owner().SetActive(true);
                SetScoreEntryTopWithObject(*cell, rows[index]);
                co_await engine::Seconds(ReusedCellPause);
            }
        } else if (cell && cell->Owner().ActiveSelf()) {
            cell->Owner().SetActive(false);
        }
    }
    _isAnimating = false;
}

void LeaderboardUIController::SetScoreEntryTopWithObject(LeaderboardScoreCell& cell,
                                                         const GlobalLeaderboardObject& row) {
    cell.SetRank(row.rank);
    cell.SetPlayerName(row.facebookName);
    cell.SetPlayerScore(row.score);
    cell.SetPlayerSnake(row.skin);
    cell.SetPlayer(row.isPlayer);
}

void LeaderboardUIController::ShowFetchUI(LeaderboardType type) {
    if (fetchDataPanel) fetchDataPanel->SetActive(true);
    if (noDataPanel) noDataPanel->SetActive(false);
    if (gridView) gridView->SetActive(false);
    AdjustTabs(type);
}

void LeaderboardUIController::ShowNoDataUI() {
    if (fetchDataPanel) fetchDataPanel->SetActive(false);
    if (noDataPanel) noDataPanel->SetActive(true);
}

void LeaderboardUIController::ShowLeaderboard() {
    if (!RamHelper::IsLowEndDevice() && fadeTransition) fadeTransition->ShowScreen();
    if (auto* log = analytics::LogManager::SharedInstance.Get()) {
        log->LogShowScreen(analytics::ScreenName::GlobalLeaderboard);
    }
}

void LeaderboardUIController::HideLeaderboard() {
    // A low-end device never fades in, so it leaves at once too, as does a screen with no
    // transition set.
    if (RamHelper::IsLowEndDevice() || !fadeTransition) return ReturnToMenu();
    // The callback runs when the fade is over, so it looks the screen up through Current instead
    // of capturing `this`, which may be gone by then.
    fadeTransition->HideScreen([] {
        if (const auto& screen = Current) screen->ReturnToMenu();
    });
}

void LeaderboardUIController::OnCloseLeaderboard() {
    ui::PlayButtonTap();
    HideLeaderboard();
}

void LeaderboardUIController::ReturnToMenu() {
    // The screen does not close itself: it only changes the match's state, and without a match
    // nothing happens.
    if (const auto& match = game::CoreGameController::current) match->SetState(game::gameState::onEndMenu);
}

void LeaderboardUIController::AdjustTabs(LeaderboardType type) {
    // `tabs` must be in the order of LeaderboardType: Daily (1) is tab 0. A type with no tab
    // leaves the present selection as it is.
    const int selected = static_cast<int>(type) - 1;
    if (selected < 0 || selected >= std::ssize(tabs)) return;
    for (int index = 0; index < std::ssize(tabs); ++index) {
        if (!tabs[index]) continue;
        if (index == selected) {
            tabs[index]->SelectButton();
        } else {
            tabs[index]->DeselectButton();
        }
    }
}

// The handlers for the tabs and for refresh leave the highlight alone; it changes in AdjustTabs,
// which ShowFetchUI calls.
void LeaderboardUIController::OnDailyTab() {
    if (const auto& manager = GlobalLeaderboardManager::Current) manager->DailyLeaderboardButtonPressed();
}

void LeaderboardUIController::OnWeeklyTab() {
    if (const auto& manager = GlobalLeaderboardManager::Current) manager->WeeklyLeaderboardButtonPressed();
}

void LeaderboardUIController::OnAllTimeTab() {
    if (const auto& manager = GlobalLeaderboardManager::Current) manager->AllTimeLeaderboardButtonPressed();
}

void LeaderboardUIController::OnRefresh() {
    if (const auto& manager = GlobalLeaderboardManager::Current) manager->CurrentLeaderboardButtonPressed();
}

void LeaderboardUIController::ResetUI() {
    if (fetchDataPanel) fetchDataPanel->SetActive(false);
    if (noDataPanel) noDataPanel->SetActive(false);
    ResetCells();
    UpdateCellHeight();
}

// Hidden, not released, so that the next fill reuses them with the shorter pause.
void LeaderboardUIController::ResetCells() {
    for (const auto& cell : leaderboardEntries) {
        if (cell) cell->Owner().SetActive(false);
    }
}

void LeaderboardUIController::UpdateCellHeight() {
    // A `constraintCount` below 1 is turned away because it is the divisor below.
    if (!Current || !gridLayoutSettings || !gridView || constraintCount < 1) return;
    const float height = engine::RectTransform::Of(*scrollRect->Content()->Owner().Parent()).Size().y;
    const float spacing = gridLayoutSettings->Spacing().y;
    // Shares the height of the content's parent among `constraintCount` cells, less the gaps
    // between them and a fixed 30. A height of 1000 with 8 cells and a spacing of 10 gives (1000 -
    // 70 - 30) / 8 = 112.5. The floor of 20 keeps a small or not yet laid out parent from giving a
    // tiny or negative height.
    const float cell = (height - static_cast<float>(constraintCount - 1) * spacing - 30) / constraintCount;
    gridLayoutSettings->SetCellSize({gridLayoutSettings->CellSize().x, std::max(cell, 20.0f)});
}

void LeaderboardUIController::ScrollToTop() {
    if (scrollRect) scrollRect->SetNormalizedPosition(engine::AxisY, 1);
}

}  // namespace leaderboards
