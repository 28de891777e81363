#pragma once

#include <array>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "leaderboards/event/event_leaderboard_list.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "ui/localization/localization_text_component.h"
#include "ui/shell/popups/popup.h"
#include "ui/shell/popups/popup_transition_animation.h"

namespace liveevents {
class LiveEventTitleController;
}

namespace ui {

enum class EventLeaderboardTab { Under200, Top, User };

/// The board of the running event: the reward to win, the goal, three tabs over the player's bracket (the reward
/// zone, the best, the player's neighbours) and a play button for a board game.
class EventLeaderboardUIController : public engine::Component, public IPopup, public app::IBackButtonAction {
public:
    static inline Ref<EventLeaderboardUIController> Current;

    PopupType Type() const override { return PopupType::EventLeaderboard; }
    void Show() override;
    void OnBackButtonPressed() override;
    void OnMenuButtonPressed();
    void OnPlayButtonPressed();
    void OnUnder200PlayersButtonPressed() { OnTab(EventLeaderboardTab::Under200); }
    void OnTopPlayersButtonPressed() { OnTab(EventLeaderboardTab::Top); }
    void OnUsersTabButtonPressed() { OnTab(EventLeaderboardTab::User); }

private:
    void Awake() override { Current = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnScoresFetched(const leaderboards::OnEventLeaderboardScoresFetched& fetched);
    void OnTab(EventLeaderboardTab tab);
    void SelectTab(EventLeaderboardTab tab);
    void ShowTab();
    void UpdateLeaderBoardText();
    void UpdateBossSnake();
    void Leave();

    Ref<leaderboards::EventLeaderboardScrollView> list;
    /// Under 200, top, user.
    std::array<Ref<leaderboards::TabButton>, 3> tabs;
    /// Its text is set here, not by its key.
    Ref<LocalizationTextComponent> under200TabText;
    Ref<engine::Text> goalText, bonusText, durationText, disclaimerText;
    Ref<engine::SceneObject> bossSkinObject;
    Ref<engine::Image> backgroundImage, dateShadowImage;
    /// The event's ladder skins, in order.
    std::vector<Ref<engine::Image>> skinImages;
    Ref<liveevents::LiveEventTitleController> titleController;
    Ref<PopupTransitionAnimation> fadeAnimation;

    std::vector<leaderboards::GlobalLeaderboardObject> scores;
    EventLeaderboardTab _CurrentTab = EventLeaderboardTab::Top;
    Ref<skins::UISkinItem> _bossPreview;
    bool _isLeaving = false;

    DESCRIBE(EventLeaderboardUIController, (engine::Component), list, tabs, under200TabText, goalText, bonusText,
             durationText, disclaimerText, bossSkinObject, backgroundImage, dateShadowImage, skinImages,
             titleController, fadeAnimation, OnMenuButtonPressed, OnPlayButtonPressed, OnUnder200PlayersButtonPressed,
             OnTopPlayersButtonPressed, OnUsersTabButtonPressed)
};

}  // namespace ui
