#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/events/global_observer.h"
#include "engine/scene/component.h"

namespace game {
enum class gameState;
class InGameLeaderboard;
class KillableReaperTutorialManager;
}  // namespace game
namespace liveevents {
class SnakeLiveEvent;
}  // namespace liveevents
namespace player {
enum class MetricType;
struct MetricValue;
}  // namespace player

namespace ui {

class AllEventSkinsUnlockedUI;
class ClassicEndMenuUI;
class EndMenuUI;
class IPopup;
class LiveEventInfoPopup;
class LoadingSpinnerWithTextUIController;
class LiveEventStartPopup;
class NewLiveEventStartPopup;

/// Posted once the router exists and has shown its first screen.
struct OnUIManagerSpawnedEvent : app::Observable {};

/// The screens and popups of live events and their leaderboards. Any of them may be absent.
struct LiveEventScreens {
    Ref<engine::SceneObject> liveEventTutorialUI;
    Ref<engine::SceneObject> newLiveEventTutorialUI;
    Ref<LiveEventInfoPopup> LiveEventInfoUI;
    Ref<LiveEventInfoPopup> NewLiveEventInfoUI;
    /// The start popup of the menus with several events; the single event's is queued for both.
    Ref<LiveEventStartPopup> LiveEventStartUI;
    Ref<NewLiveEventStartPopup> NewLiveEventStartUI;
    Ref<engine::SceneObject> allEventSkinsUnlockedUI;
    Ref<AllEventSkinsUnlockedUI> allEventSkinsUnlockedUIModel;
    Ref<engine::SceneObject> LiveEventLastChancePopup;
    Ref<engine::SceneObject> lastChanceAllSkinsUnlockedPopup;
    Ref<engine::SceneObject> eventLeaderboardUI;
    Ref<engine::SceneObject> eventLeaderboardProgressUI;
    Ref<engine::SceneObject> eventLeaderboardCompletionUI;
    Ref<engine::SceneObject> eventLeaderboardPlayOneGameUI;
    Ref<engine::SceneObject> eventLeaderboardCompletionSuccessUI;
    Ref<engine::SceneObject> eventLeaderboardDropWarningUI;

    DESCRIBE(LiveEventScreens, (), liveEventTutorialUI, newLiveEventTutorialUI, LiveEventInfoUI, NewLiveEventInfoUI,
             LiveEventStartUI, NewLiveEventStartUI, allEventSkinsUnlockedUI, allEventSkinsUnlockedUIModel,
             LiveEventLastChancePopup, lastChanceAllSkinsUnlockedPopup, eventLeaderboardUI, eventLeaderboardProgressUI,
             eventLeaderboardCompletionUI, eventLeaderboardPlayOneGameUI, eventLeaderboardCompletionSuccessUI,
             eventLeaderboardDropWarningUI)
};

/// The screen router. Nobody shows a screen directly: they set the app's state, and the router hides everything and
/// shows what belongs to that state. It is made after the rest of the main scene has started.
class UImanager : public engine::Component, public LiveEventScreens {
public:
    using OnPlayerScoreUpdate = engine::Event<int>;

    static inline Ref<UImanager> current;
    static inline OnPlayerScoreUpdate onPlayerScoreUpdate;

    Ref<ClassicEndMenuUI> classicEndMenu;
    Ref<engine::SceneObject> centerBannerEndMenu;
    Ref<engine::SceneObject> inGameMenu;
    Ref<game::InGameLeaderboard> inGameLeaderboard;
    Ref<engine::SceneObject> statsMenu;
    Ref<engine::SceneObject> updatedSettingsMenu;
    Ref<engine::SceneObject> loadingUI;
    Ref<engine::SceneObject> skinMenuUI;
    Ref<engine::SceneObject> controlModeUI;
    Ref<engine::SceneObject> leaderboardUI;
    Ref<engine::SceneObject> reviveUI;
    Ref<engine::SceneObject> reviveWhoKilledYouUI;
    Ref<engine::SceneObject> unlockedSkinsUI;
    Ref<game::KillableReaperTutorialManager> killableReaperTutorialUI;
    Ref<LoadingSpinnerWithTextUIController> halvaneTransitionOverlay;
    Ref<engine::SceneObject> gameResetConfirmationPopup;
    Ref<engine::SceneObject> changeLanguageUI;
    Ref<engine::SceneObject> featureToggleUI;
    /// The event's info popup is up as the daily reminder.
    bool IsInLiveEventPopupDailyReminder = false;

    /// Runs for every setting of the state, also an unchanged one.
    void onStateChanged();
    void DisableUIElements();

    // Made on first use.
    engine::SceneObject& Tutorial();
    engine::SceneObject& TutorialInSettings();

    EndMenuUI* GetActiveEndMenu() const;
    bool IsMenuBeingHidden() const;

    void ShowOrQueuePopup(IPopup* popup);
    void ShowPopup(IPopup* popup);
    void ShowLoadingUI();
    void HideLoadingUI();

    /// A profile is being signed in or switched.
    static bool IsWaitingForCloudDownload();
    void EnableProfileSwitchingOverlay();
    void EnableDownloadingDataOverlay();
    void DisableHalvaneTransitionOverlay();
    /// Does nothing the first time after a game reset.
    void ShowHalvaneButton();

    void updateScore(int value);
    void UpdateStatText(player::MetricType metricType, const player::MetricValue& metricValue);
    void UpdateStatsUI(bool showReviveButton);

    void ShowLEProgressPopup();
    /// The progress popup shows itself; this enters it in the queue.
    void NotifyLEProgressPopupShown();

    // These do nothing without a router.
    static void UpdateLiveEventInfoPlayButton();
    static void SetLiveEventInfoSelectedSkinID(int skinID);
    /// Null stands for the active event.
    static void ShowLiveEventInfoPopup(liveevents::SnakeLiveEvent* liveEvent);
    static bool ShouldUpdateLiveEventStartPlayButton();
    static void UpdateLiveEventStartPlayButton();
    static bool CanShowPreEventPopup(liveevents::SnakeLiveEvent*& preEvent);
    static void ShowPreEventPopup();
    static void ShowLiveEventStartPopup();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowScreen(game::gameState state);
    void ShowLiveEventScreen(game::gameState state);
    /// Whether the start popup of the menus with several events is the one to show.
    bool ShowsSeveralEventsStartPopup() const;
    void ShowMatch();
    void ShowMainMenu();
    void ShowProfileSwitch();
    void HideLiveEventScreens();
    /// Marks the screen of the live events just shown, when what it shows is of the running or the next event.
    void WatchEventMarks(game::gameState state);

    void OnHalvaneProfileSwitched();
    void OnHalvaneSignOut();
    void OnHalvaneAccessOk();
    void OnStartSyncing();
    void OnLoadedCurrentUser(bool success);
    void OnCloudSaveDownloadFinished();

    Ref<engine::SceneObject> _tutorial;
    Ref<engine::SceneObject> _tutorialInSettings;
    /// For such a screen on show: when it came up by the server's clock, and when the clock was last looked at by the
    /// frames'.
    std::optional<std::int64_t> _eventScreenShownAt;
    double _eventMarksSeenAt = 0;
    /// While the screens of the state that was are put away.
    bool _isHidingScreens = false;

    DESCRIBE(UImanager, (engine::Component, LiveEventScreens), classicEndMenu, centerBannerEndMenu, inGameMenu,
             statsMenu, updatedSettingsMenu, loadingUI, skinMenuUI, controlModeUI, leaderboardUI, reviveUI,
             reviveWhoKilledYouUI, unlockedSkinsUI, killableReaperTutorialUI, halvaneTransitionOverlay,
             gameResetConfirmationPopup, changeLanguageUI, featureToggleUI)
};

}  // namespace ui
