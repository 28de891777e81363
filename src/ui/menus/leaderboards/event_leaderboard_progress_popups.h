#pragma once

#include <functional>
#include <memory>

#include "app/input/back_button_service.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "leaderboards/event/event_leaderboard_list.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "ui/shell/popups/popup.h"
#include "ui/shell/popups/popup_transition_animation.h"

namespace game {
enum class GameType;
}
namespace liveevents {
class LiveEventTitleController;
class SnakeLiveEvent;
}  // namespace liveevents
namespace skins {
class UISkinItem;
}

namespace ui {

/// Asks a player who has no score on the event board yet to play one game for it, with the boss to win.
class EventLeaderboardPlayOneGamePopup : public engine::Component, public IPopup, public app::IBackButtonAction {
public:
    static inline Ref<EventLeaderboardPlayOneGamePopup> Current;

    PopupType Type() const override { return PopupType::EventLeaderboardPlayOneGamePopup; }
    void Show() override;
    void OnMenuButtonPressed();
    void OnPlayButtonPressed();
    void OnBackButtonPressed() override;
    game::GameType CurrentGameType() const;
    void UpdateBossSnake();
    void UpdatePlayButton() {}

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;
    void HideThenMenu();

    Ref<PopupTransitionAnimation> transitionAnimation;
    Ref<engine::Image> backgroundImage;
    Ref<liveevents::LiveEventTitleController> titleController;
    Ref<engine::Text> durationText, disclaimerText;
    Ref<engine::SceneObject> bossSkinObject;
    std::shared_ptr<liveevents::SnakeLiveEvent> _PopupLiveEvent;
    int bossSkinID = -1;
    Ref<skins::UISkinItem> _preview;

    DESCRIBE(EventLeaderboardPlayOneGamePopup, (engine::Component), transitionAnimation, backgroundImage,
             titleController, durationText, disclaimerText, bossSkinObject, OnMenuButtonPressed, OnPlayButtonPressed)
};

/// After a game for the event board: where the player stands in the bracket now, and a button for one more.
class EventLeaderboardProgressPopup : public engine::Component, public IPopup, public app::IBackButtonAction {
public:
    static inline Ref<EventLeaderboardProgressPopup> Current;

    /// Set before the popup shows: what follows it, called once with true as the player leaves.
    std::function<void(bool)> MenuButtonPressedHandler;

    PopupType Type() const override { return PopupType::EventLeaderboardProgressPopup; }
    void Show() override;
    void OnMenuButtonPressed();
    void OnPlayButtonPressed();
    void OnBackButtonPressed() override;

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnScoresFetched(const leaderboards::OnEventLeaderboardScoresFetched& fetched);
    void OnUserCellDisplayed(const leaderboards::GlobalLeaderboardObject& row);
    void Leave();

    Ref<engine::Image> backgroundImage;
    Ref<engine::Text> durationText, disclaimerText;
    Ref<PopupTransitionAnimation> transitionAnimation;
    Ref<leaderboards::EventLeaderboardScrollView> list;
    Ref<liveevents::LiveEventTitleController> titleController;
    bool _isLeaving = false;

    DESCRIBE(EventLeaderboardProgressPopup, (engine::Component), backgroundImage, durationText, disclaimerText,
             transitionAnimation, list, titleController, OnMenuButtonPressed, OnPlayButtonPressed)
};

}  // namespace ui
