#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "leaderboards/global_leaderboard_object.h"
#include "leaderboards/score_cells.h"

namespace leaderboards {

/// A row of an event board: a crown for the first three, a background that tells whether the rank wins, and the
/// winner's rosette inside the reward zone.
class EventLeaderboardCell : public LeaderboardScoreCell {
public:
    void SetRankImage(const std::string& rank);
    void UpdateBackground(const std::string& rank);
    void UpdateWinnerIcon(const std::string& rank);
    void SetRank(const std::string& rank) override;
    void SetPlayerScore(const std::string& score) override;
    void UpdateUI(bool isPlayer) override;

private:
    /// The texts in the event's colour; without an event as they are. Names are never markup.
    void ShowColoured(engine::Text* text, const std::string& shown, bool isName) const;
    int RewardLimit() const;

    engine::SpritePtr goldCrown, silverCrown, bronzeCrown;
    engine::SpritePtr successBackground, playerBackground, failBackground;
    Ref<engine::SceneObject> winnerIcon;
    Ref<engine::SceneObject> rankIcon;
    Ref<engine::Image> rankIconImage;
    std::string _rank, _name;

    DESCRIBE(EventLeaderboardCell, (LeaderboardScoreCell), goldCrown, silverCrown, bronzeCrown, successBackground,
             playerBackground, failBackground, winnerIcon, rankIcon, rankIconImage)
};

/// The scrolling list of an event board, filled a few rows a frame, with the player's own row fixed at its side.
class EventLeaderboardScrollView : public engine::Component {
public:
    static constexpr int _ScrollOffset = 2;

    /// With the row shown in the player's cell.
    engine::Event<const GlobalLeaderboardObject&> OnUserCellDisplayedEvent;

    /// Rows from `startingIndex` on; with `autoScroll` the view follows them down to `scrollToRank`.
    void UpdateUI(std::vector<GlobalLeaderboardObject> scoreObjects, std::size_t startingIndex, int scrollToRank,
                  bool autoScroll);
    void ShowSpinner();
    void RequestForLeaderboard();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ResetList();
    void UpdateCellHeight();
    void ScrollTo(int rank, std::size_t startIndex);
    void SetScoreEntryTopWithObject(EventLeaderboardCell& cell, const GlobalLeaderboardObject& row, bool resize,
                                    bool isPlayerCell);
    Routine Fill(std::vector<GlobalLeaderboardObject> rows, std::size_t startingIndex, std::size_t count,
                 int scrollToRank, bool autoScroll);

    Ref<EventLeaderboardCell> defaultCellTemplate;
    Ref<engine::SceneObject> contentPanel, cellsPanel, noDataPanel, loadingPanel;
    Ref<engine::GridLayout> gridLayout;
    Ref<EventLeaderboardCell> userScoreCell;
    Ref<engine::ScrollView> scrollView;
    /// How many rows the view holds at once.
    int visibleRows = 6;

    std::vector<Ref<EventLeaderboardCell>> _cells;
    engine::RoutineHandle _fill;

    DESCRIBE(EventLeaderboardScrollView, (engine::Component), defaultCellTemplate, contentPanel, cellsPanel,
             noDataPanel, loadingPanel, gridLayout, userScoreCell, scrollView, visibleRows)
};

}  // namespace leaderboards
