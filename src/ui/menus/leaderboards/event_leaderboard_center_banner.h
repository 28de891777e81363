#pragma once

#include <vector>

#include "core/time/time_span.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "ui/menus/live_events/event_banner_ui.h"

namespace app {
struct OnNetworkConnectionChangedEvent;
}
namespace engine {
class HorizontalLayout;
class RectTransform;
class Text;
}  // namespace engine
namespace leaderboards {
struct OnEventLeaderboardScoresFetched;
}
namespace liveevents {
class ChangeableImageTexture;
class LiveEventManager;
class LiveEventTitleController;
}  // namespace liveevents

namespace ui {

class ButtonController;
class CenterBannerCountdown;
class CenterBannerUI;

/// The three lines of the event board's banner: score, rank with a star inside the reward zone, and the goal.
class EventLeaderboardDetails : public engine::Component {
public:
    void SetScoreText(const std::string& text);
    void SetRankText(const std::string& text);
    void SetGoalText(const std::string& text);
    void SetScoreTextColor(engine::Color color);
    void SetRankTextColor(engine::Color color);
    void SetGoalTextColor(engine::Color color);
    void SetRankStarActive(bool active);

private:
    Ref<engine::Text> scoreText, rankText, goalText;
    Ref<engine::SceneObject> rankStar;

    DESCRIBE(EventLeaderboardDetails, (engine::Component), scoreText, rankText, goalText, rankStar)
};

/// Counts down, once a second, to the end of the board's event, and has the events looked at again when it is over.
class EventLeaderboardCountdownTimer : public engine::Component {
public:
    static constexpr std::string_view labelFormat = "dd'd 'hh'hr 'mm'm 'ss's'";

    void StopTimer();
    /// The time left as the timer shows it: 02d 05hr 07m 09s.
    static std::string Shown(const core::TimeSpan& left);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show();
    Routine Tick();
    Routine End();

    Ref<engine::Text> countdownText;
    core::TimeSpan _remaining;
    engine::RoutineHandle _ticks, _end;

    DESCRIBE(EventLeaderboardCountdownTimer, (engine::Component), countdownText)
};

/// The main menu's banner of the event board: the time left, the player's rank and score, the goal of the boss skin,
/// a button for a board game and one for the board itself.
class EventLeaderboardCenterBanner : public EventBannerUI {
public:
    static constexpr std::string_view NotQualifiedRankFormat = "{0} <color={1}>{2}</color>";
    static constexpr std::string_view QualifiedRankFormat = "<b>{0}</b> <color={1}>{2}</color>";
    static constexpr std::string_view LeaderboardTopTextFormat = "<color={0}>{1}</color>";
    static constexpr std::string_view LeaderboardBossSkinTextFormat = "<i><b>{0}</b></i>";
    static constexpr std::string_view ScoreFormat = "{0}: <color={1}>{2}</color>";

    void OnPlayButtonPressed() override;
    void OnInfoButtonPressed() override;
    bool ShouldIncludeButtonInCycle() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnScoresFetched(const leaderboards::OnEventLeaderboardScoresFetched&);
    void SetupCountdown();
    void SetupPlayerRankDetails();
    liveevents::LiveEventManager* _LiveEventManager();
    void JoinMenuCycle();

    Ref<CenterBannerUI> _CenterBannerUI;
    Ref<engine::SceneObject> _playButton;
    Ref<liveevents::LiveEventTitleController> _liveEventTitleController;
    Ref<EventLeaderboardDetails> _Details;
    liveevents::LiveEventManager* _liveEventManager = nullptr;

    DESCRIBE(EventLeaderboardCenterBanner, (EventBannerUI), _CenterBannerUI, _playButton, _liveEventTitleController,
             _Details)
};

}  // namespace ui
