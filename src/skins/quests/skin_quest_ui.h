#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "skins/catalogue/skin.h"

namespace engine {
class HorizontalLayout;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace game {
class CountDownText;
}
namespace ui {
class PlayerModel;
}

namespace skins {

class SkinQuest;

/// Two countdowns with their label, one beside and one above the time: the label goes beside it where it is short and
/// in a Latin script, and above it otherwise.
class SkinQuestCountdownUI : public engine::Component {
public:
    void StartTimer(std::int64_t timeLeft, engine::Component& context);
    void StopTimer();
    void SetTimerObjectActive(bool enable);

private:
    void OnEnable() override;

    Ref<engine::SceneObject> VerticalLayout;
    Ref<engine::SceneObject> HorizontalLayout;
    Ref<game::CountDownText> MiddleVerticalTimer;
    Ref<game::CountDownText> MiddleHorizontalTimer;

    DESCRIBE(SkinQuestCountdownUI, (engine::Component), VerticalLayout, HorizontalLayout, MiddleVerticalTimer,
             MiddleHorizontalTimer)
};

/// The main menu's side panel of the running quest: its skin, what it takes, how far the player is and how long the
/// quest lasts; once won, a silhouette of the skin that comes next. It also carries the "remind me" choice, which asks
/// for a notice as each coming quest begins.
class SkinQuestUI : public engine::Component {
public:
    static inline engine::Event<> OnCheckMarkButtonPressed;
    static inline engine::Event<> OnSkinQuestShown;
    static inline bool DidComeFromResume = false;

    void TryToShowAQuest();
    void ShowSkinQuestFor(const SkinQuest& quest);
    void StartShowAnimation();
    /// The main menu slides the panel out with itself.
    void StartHideAnimation();
    void OnRemindMeButtonPressed();
    void OnCheckMarkPressed();
    bool ShouldAnimateMenu() const { return !DidComeFromResume; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    void OnQuestStarted(const SkinQuest&) { TryToShowAQuest(); }
    void UpdateRemindMe(bool notificationsEnabled);
    void OnNotificationSettingUpdated(bool isEnabled) { UpdateRemindMe(isEnabled); }
    void ShowBottomArea(bool isFinished, bool isLimited);
    void ShowPreview(const SkinPtr& skin, bool asSilhouette);
    float RestingX() const;
    void Place(float x);
    void FitToDevice();
    /// Gives the height that a tall panel has beyond the shortest screen's to the skin's picture, keeping the picture,
    /// the name and the time together in the panel's middle.
    void FitPreview();
    /// Moves the rest of the menu aside, and shrinks it where the screen is too narrow for both.
    void MakeRoom(bool isPanelShown);
    void TryAgainAfterResume() { TryToShowAQuest(); }

    Ref<engine::Text> TopTitleText;
    Ref<engine::Text> SkinNameText;
    Ref<engine::Text> BottomProgressHeaderText;
    Ref<engine::Text> BottomRemindMeHeaderText;
    Ref<engine::Text> BottomProgressStatusText;
    Ref<engine::SceneObject> QuestMenuPanel;
    Ref<engine::SceneObject> QuestionMarkPanel;
    Ref<engine::SceneObject> MiddleTimeTextPanel;
    Ref<engine::SceneObject> ProgressPanel;
    Ref<engine::SceneObject> RemindMePanel;
    Ref<engine::SceneObject> RemindMeCheckMarkPanel;
    Ref<engine::SceneObject> RemindMeButtonPanel;
    Ref<engine::SceneObject> CheckMarkObject;
    float InitialXPosition = 70;
    float InitialXPositionIpad = 66;
    Ref<engine::Image> ProgressBarImage;
    Ref<SkinQuestCountdownUI> MiddleTimer;
    Ref<game::CountDownText> BottomTimer;
    Ref<ui::PlayerModel> skinModel;
    Ref<engine::RectTransform> QuestMenuRectTransform;
    /// The check mark and its words, which a tablet sets a little apart.
    Ref<engine::HorizontalLayout> RemindMeLayoutGroup;
    /// What makes room for the panel.
    Ref<engine::RectTransform> _menuStage;
    std::optional<Vec2> _stageRestingPosition;
    /// The middle of the panel as the scene lays it out, for the shortest screen.
    struct MiddleLayout {
        Vec2 previewSize;
        Vec2 modelPosition;
        Vec3 modelScale;
        std::vector<std::pair<Ref<engine::RectTransform>, float>> below;
    };
    std::optional<MiddleLayout> _middle;

    DESCRIBE(SkinQuestUI, (engine::Component), TopTitleText, SkinNameText, BottomProgressHeaderText,
             BottomRemindMeHeaderText, BottomProgressStatusText, QuestMenuPanel, QuestionMarkPanel, MiddleTimeTextPanel,
             ProgressPanel, RemindMePanel, RemindMeCheckMarkPanel, RemindMeButtonPanel, CheckMarkObject,
             InitialXPosition, InitialXPositionIpad, ProgressBarImage, MiddleTimer, BottomTimer, skinModel,
             QuestMenuRectTransform, RemindMeLayoutGroup, _menuStage, OnRemindMeButtonPressed, OnCheckMarkPressed)
};

/// Announces the quests to come while the game is in the background, for a player who asked to be reminded.
class SkinQuestNotifications : public engine::Component {
public:
    static bool IsSkinQuestNotificationEnabled();
    /// Flips the player's choice and saves it.
    static void OnCheckMarkPressed();
    /// Each quest that follows the running limited one gets a notice at the start of its slot.
    static void ScheduleQuestNotifications();

private:
    void OnApplicationPause(bool isPaused) override {
        if (isPaused) ScheduleQuestNotifications();
    }

    DESCRIBE(SkinQuestNotifications, (engine::Component))
};

}  // namespace skins
