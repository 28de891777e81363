#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "leaderboards/global_leaderboard_object.h"

namespace liveevents {
class SnakeLiveEvent;
}

namespace leaderboards {

/// Warns, on the main menu, when the player's rank falls out of the reward zone of the running event. The rank to
/// compare with is kept in the preferences; the rank last fetched is kept here.
class EventLeaderboardDropWarningManager : public engine::Component {
public:
    static constexpr std::string_view SavedRankKey = "drop_warning_rank_prefs_key";
    static constexpr std::string_view SavedRankEventIDKey = "drop_warning_event_id_prefs_key";
    static inline Ref<EventLeaderboardDropWarningManager> Current;

    /// Shows the warning when it is due, and otherwise keeps the rank to compare the next one with.
    static void OnPlayerRankUpdated(int rank, int eventId);
    /// Whether the warning is due now. Changes nothing.
    bool CanShowPopup() const;
    void ShowPopup();
    /// The warning has gone from the screen; a later drop in the same run may warn again.
    static void OnPopupClosed() {
        if (Current) Current->_isShowingPopup = false;
    }
    static bool ShouldSaveRank(const GlobalLeaderboardObject* row, const liveevents::SnakeLiveEvent* liveEvent);
    static int FetchedRank() { return Current ? Current->_fetchedRank : 0; }
    static int FetchedEventId() { return Current ? Current->_fetchedEventId : 0; }

private:
    void Awake() override;
    /// The game is where the warning may show: its switch on, on the main menu, for a running event.
    bool MayWarn() const;
    bool HasDroppedOutOfTheRewardZone() const;
    void SaveFetchedRankAndEventId() const;

    int _fetchedRank = 0;
    int _fetchedEventId = 0;
    bool _hasFetchedScores = false;
    /// From the warning's start until it is dismissed.
    bool _isShowingPopup = false;

    DESCRIBE(EventLeaderboardDropWarningManager, (engine::Component))
};

}  // namespace leaderboards
