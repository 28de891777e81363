/*
 * Draws the event board as a column of reusable cells. RequestForLeaderboard asks the board's
 * manager for scores and shows the loading panel; UpdateUI takes the rows, clears the list, writes
 * the player's own cell at once and starts Fill, a routine that adds the other rows with a pause
 * after each. Both paths go through SetScoreEntryTopWithObject, which settles the rank text from
 * which the cell picks its crown, winner icon and background.
 */
#include "leaderboards/event/event_leaderboard_list.h"

#include <fmt/format.h>

#include "app/config/shared_app_config.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics/image.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"

namespace leaderboards {
namespace {

constexpr float NewCellPause = 0.1f;
constexpr float ReusedCellPause = 0.0625f;

// Ranks travel as text that may hold no number, such as "error"; the result is then empty and the
// caller picks the fallback.
std::optional<int> RankOf(const std::string& rank) {
    return engine::ParseNumber<int>(rank);
}

// The clamp comes before the cast: a configured -1 would otherwise become a huge unsigned count
// and lift the row limit altogether.
std::size_t MaxRows() {
    return static_cast<std::size_t>(std::max(0, app::SharedAppConfig::Tuning().MaxEventLeaderboardEntry));
}

}  // namespace

int EventLeaderboardCell::RewardLimit() const {
    const auto& board = EventLeaderboardManager::current;
    return board ? board->GetRewardIntForLatestEvent() : EventLeaderboardManager::DefaultRewardRank;
}

// Ranks 1 to 3 have a crown. Another rank, text without a number or an unset crown sprite hides
// the icon, so a reused cell does not keep the crown of its former row.
void EventLeaderboardCell::SetRankImage(const std::string& rank) {
    const auto number = RankOf(rank);
    const engine::SpritePtr crown = !number        ? nullptr
                                    : *number == 1 ? goldCrown
                                    : *number == 2 ? silverCrown
                                    : *number == 3 ? bronzeCrown
                                                   : nullptr;
    if (rankIconImage && crown) rankIconImage->sprite = crown;
    if (rankIcon) rankIcon->SetActive(crown != nullptr);
}

/// Inside the reward zone a row is a success; past it, or without a number, a failure. Without a known limit (0)
/// every numbered row counts as inside.
void EventLeaderboardCell::UpdateBackground(const std::string& rank) {
    if (!_backgroundImage) return;
    _backgroundImage->color = Color(1);
    const int limit = RewardLimit();
    const auto number = RankOf(rank);
    const bool fails = !number || (limit > 0 && *number > limit);
    const engine::SpritePtr& background = _isPlayer ? playerBackground : fails ? failBackground : successBackground;
    if (background) _backgroundImage->sprite = background;
}

// Unlike the background, this treats an unknown limit (0) as no reward zone: with limit 50, rank
// 50 has the icon and 51 does not, but with limit 0 even rank 1 goes without.
void EventLeaderboardCell::UpdateWinnerIcon(const std::string& rank) {
    const int limit = RewardLimit();
    const auto number = RankOf(rank);
    if (winnerIcon) winnerIcon->SetActive(number && *number > 0 && limit > 0 && *number <= limit);
}

void EventLeaderboardCell::ShowColoured(engine::Text* text, const std::string& shown, bool isName) const {
    if (!text) return;
    const liveevents::SnakeLiveEvent* event = liveevents::LiveEventManager::RunningEvent();
    // Rich text is on even with no event running, so a name is escaped in both cases, or tags
    // typed into it would be obeyed.
    const std::string plain = isName ? engine::EscapeMarkup(shown) : shown;
    text->richText = true;
    text->SetText(event ? fmt::format("<color={}>{}</color>",
                                      engine::EscapeMarkup(event->UI.LiveEventLeaderboardScoreTextColor()), plain)
                        : plain);
}

void EventLeaderboardCell::SetRank(const std::string& rank) {
    BindTexts();
    // Kept so that UpdateUI, which is given only the player flag, can choose the background again.
    _rank = rank;
    ShowColoured(PlayerRankText, rank, false);
    UpdateBackground(rank);
}

void EventLeaderboardCell::SetPlayerScore(const std::string& score) {
    BindTexts();
    ShowColoured(PlayerScoreText, score, false);
}

void EventLeaderboardCell::UpdateUI(bool isPlayer) {
    LeaderboardScoreCell::UpdateUI(isPlayer);
    BindTexts();
    if (PlayerNameText) ShowColoured(PlayerNameText, PlayerNameText->ShownText(), true);
    UpdateBackground(_rank);
}

void EventLeaderboardScrollView::OnEnable() {
    UpdateCellHeight();
}

void EventLeaderboardScrollView::OnDisable() {
    _fill.Stop();
}

void EventLeaderboardScrollView::ShowSpinner() {
    ResetList();
    if (loadingPanel) loadingPanel->SetActive(true);
}

void EventLeaderboardScrollView::RequestForLeaderboard() {
    if (const auto& board = EventLeaderboardManager::current) board->GetScoresForEvent();
    if (loadingPanel) loadingPanel->SetActive(true);
}

void EventLeaderboardScrollView::ResetList() {
    for (Ref<engine::SceneObject> panel : {loadingPanel, noDataPanel, cellsPanel}) {
        if (panel) panel->SetActive(false);
    }
    for (const auto& cell : _cells) {
        if (cell) cell->Owner().SetActive(false);
    }
    UpdateCellHeight();
    ScrollTo(0, 0);
}

void EventLeaderboardScrollView::UpdateUI(std::vector<GlobalLeaderboardObject> scoreObjects, std::size_t startingIndex,
                                          int scrollToRank, bool autoScroll) {
    ResetList();
    if (scoreObjects.empty()) {
        if (noDataPanel) noDataPanel->SetActive(true);
        return;
    }
    if (cellsPanel) cellsPanel->SetActive(true);
    const auto& board = EventLeaderboardManager::current;
    const GlobalLeaderboardObject own = board && board->playerScoreObject
                                            ? *board->playerScoreObject
                                            : GlobalLeaderboardObject::UserDefaultLeaderboardObject();
    if (userScoreCell) SetScoreEntryTopWithObject(*userScoreCell, own, false, true);
    OnUserCellDisplayedEvent.Invoke(own);
    // An earlier fill still waiting between rows would write to the same cells as the new one, so
    // it ends first.
    _fill.Stop();
    // Counted ahead of the call below, which moves the rows away; the order in which arguments are
    // evaluated is not fixed.
    const std::size_t count = std::min(MaxRows(), scoreObjects.size());
    _fill = StartRoutine(Fill(std::move(scoreObjects), startingIndex, count, scrollToRank, autoScroll));
}

/// The player's own cell shows "200+" past the reward zone; other rows show the rank they have.
void EventLeaderboardScrollView::SetScoreEntryTopWithObject(EventLeaderboardCell& cell,
                                                            const GlobalLeaderboardObject& row, bool resize,
                                                            bool isPlayerCell) {
    cell.SetPlayerName(row.facebookName);
    cell.SetPlayerSnake(row.skin);
    cell.SetPlayer(row.isPlayer || isPlayerCell);
    const auto& board = EventLeaderboardManager::current;
    const int limit = board ? board->GetRewardIntForLatestEvent() : EventLeaderboardManager::DefaultRewardRank;
    const int rank = RankOf(row.rank).value_or(EventLeaderboardManager::DefaultRank);
    // With limit 200, the player's own cell shows rank 350 as "200+" and rank 200 as it is, while
    // a list row with rank 350 shows "350".
    const std::string shown = isPlayerCell && limit < rank ? std::to_string(limit) + "+" : row.rank;
    cell.SetRankImage(shown);
    cell.UpdateWinnerIcon(shown);
    cell.SetRank(shown);
    cell.SetPlayerScore(row.score);
    if (resize) cell.UpdateRectTransform(row.isPlayer);
}

// Takes the rows by value because the routine runs on after UpdateUI returns. `position` counts
// cells and `index` counts rows: with 50 rows, a start of 20 and a count of 40, cell 29 shows row
// 49, and cells 30 to 39 have no row and are hidden without a pause.
Routine EventLeaderboardScrollView::Fill(std::vector<GlobalLeaderboardObject> rows, std::size_t startingIndex,
                                         std::size_t count, int scrollToRank, bool autoScroll) {
    bool following = autoScroll;
    for (std::size_t position = 0; position < count; ++position) {
        const std::size_t index = position + startingIndex;
        if (index >= rows.size()) {
            if (position < _cells.size() && _cells[position]) _cells[position]->Owner().SetActive(false);
            continue;
        }
        const bool reused = position < _cells.size() && _cells[position];
        if (!reused) {
            if (!defaultCellTemplate || !contentPanel) co_return;
            EventLeaderboardCell& made = engine::Instantiate(*defaultCellTemplate, contentPanel.Get());
            made.Owner().SetName(fmt::format("Row{}", position + 1));
            if (_cells.size() <= position) _cells.resize(position + 1);
            _cells[position] = &made;
        }
        EventLeaderboardCell& cell = *_cells[position];
        cell.Owner().SetActive(true);
        SetScoreEntryTopWithObject(cell, rows[index], true, false);
        // The list follows the fill up to the target rank plus the offset. If the view is already
        // moving, following ends for the rest of this fill, so the routine does not fight a scroll
        // in progress.
        if (following && scrollToRank + _ScrollOffset >= RankOf(rows[index].rank).value_or(0)) {
            if (scrollView && scrollView->Velocity() != Vec2(0)) {
                following = false;
            } else {
                ScrollTo(scrollToRank, startingIndex);
            }
        }
        co_await engine::Seconds(reused ? ReusedCellPause : NewCellPause);
    }
}

/// The list is one column of rows, and `visibleRows` of them fill its height, with the template's spacing between
/// them. A fixed short row would not hold the row template: its rank and name are 18-point text, its crowns and
/// rosette 30 pixels and its snake 32, in a row made 40 pixels tall, so the rows share the height instead.
void EventLeaderboardScrollView::UpdateCellHeight() {
    if (!gridLayout || !scrollView || visibleRows < 1) return;
    const float height = engine::RectTransform::Of(*scrollView->Content()->Owner().Parent()).Size().y;
    const float spacing = gridLayout->Spacing().y;
    // A height of 450, gaps of 5 and 10 visible rows leave 450 - 45 - 30 = 375, so 37.5 a row. The
    // floor of 20 holds when the parent has little or no height.
    const float cell = (height - static_cast<float>(visibleRows - 1) * spacing - 30) / static_cast<float>(visibleRows);
    gridLayout->SetCellSize({gridLayout->CellSize().x, std::max(cell, 20.0f)});
}

void EventLeaderboardScrollView::ScrollTo(int rank, std::size_t startIndex) {
    if (!scrollView || !gridLayout) return;
    if (rank == 0 && startIndex == 0) return scrollView->SetNormalizedPosition(engine::AxisY, 1);
    const int rowsAhead = std::max(0, rank - static_cast<int>(startIndex));
    // With an offset of 3, rank 20 and start 0, k is 23; cells of 40 and gaps of 5 give 920 + 110
    // = 1030, and in content 2060 high that is position 0.5, where 1 is the top. A content height
    // of 0 gives the top instead of a division by zero.
    const int k = rowsAhead > _ScrollOffset ? rowsAhead + _ScrollOffset : 0;
    const float position =
        gridLayout->CellSize().y * static_cast<float>(k) + gridLayout->Spacing().y * static_cast<float>(k - 1);
    const float height = scrollView->Content()->Size().y;
    scrollView->SetNormalizedPosition(engine::AxisY, height > 0 ? 1 - std::min(position / height, 1.0f) : 1);
}

}  // namespace leaderboards
