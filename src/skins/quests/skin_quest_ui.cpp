/*
 * Fills and places the menu's quest panel from the quest that SkinQuestSystem currently runs, and
 * schedules the device notifications that announce the quests after it. The panel is redrawn when
 * it is enabled and when the app resumes: the menu stage makes room, the panel is fitted to the
 * device, and then the skin, timer and progress are filled in. Positions that the fitting changes
 * are remembered from before the first change, so repeated redraws start from the same layout. The
 * remind-me row and the scheduling meet in the subscription flag stored with LocalUser, which the
 * row flips and the scheduling checks.
 */
#include "skins/quests/skin_quest_ui.h"

#include <algorithm>

#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "core/device/device_spy.h"
#include "engagement/notifications/local_notification_type.h"
#include "engagement/notifications/mobile_notifications_manager.h"
#include "engagement/notifications/notification_controller.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/count_down.h"
#include "player/profile/local_user.h"
#include "player/toggles/player_toggle_settings.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/quests/skin_quest_system.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/menu_support.h"
#include "ui/menus/preview/player_model.h"

namespace skins {
namespace {

using player::LocalUser;

// In seconds, for sliding in as well as out.
constexpr float SlideSeconds = 0.5f;
constexpr float ResumeRetrySeconds = 0.5f;
// The least that the bar shows once there is any progress.
constexpr float MinimumFill = 0.1f;
/// The label goes beside the time only while it is shorter than this.
constexpr std::size_t ShortLabel = 9;
constexpr Color Silhouette = Color::Black;
/// Between the panel and the menu beside it.
constexpr float StageGap = 10;
constexpr float PhonePanelWidth = 120;
constexpr float TabletPanelWidth = 110;
// Offsets are measured from the panel's anchors with y pointing up, so the top one is negative. On
// a screen 450 units high they leave 450 - 110 - 40 = 300.
constexpr float PhoneBottomOffset = 40;
constexpr float PhoneTopOffset = -110;
/// What the phone's offsets leave of the shortest screen.
constexpr float PanelHeight = 450 + PhoneTopOffset - PhoneBottomOffset;
/// The most that a taller panel adds to the skin's picture: the snake then still fits the panel's width.
constexpr float LargestPreviewGrowth = 90;
// The remind-me row on a tablet, whose larger check mark needs the words a little further off.
constexpr float TabletRemindMeLeftMargin = 4;
constexpr float TabletRemindMeRightMargin = -8;
constexpr float TabletRemindMeSpacing = 9;

std::string QuestPanelText(std::string_view key) {
    return ui::LocalizationManager::Instance().GetLocalizedText(key);
}

bool AreQuestsShown() {
    return !player::IsHidden(player::PlayerToggleSettingsHelper::GetState(player::PlayerToggleId::SkinQuestSystem));
}

// False as long as there is no controller, so callers need no check of their own.
bool AreNotificationsOn() {
    const auto& notifications = engagement::NotificationController::Current;
    return notifications && notifications->IsEnabled();
}

// The share of the progress bar to fill. 1 of 50 would be 0.02 and is raised to 0.1, 0 stays
// empty, and progress past the goal stops at 1. A goal of 0 or below counts as reached, which also
// avoids the division.
float ShownFill(int current, int required) {
    const float fill =
        required > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(required), 0.f, 1.f) : 1.f;
    return fill > 0 && fill < MinimumFill ? MinimumFill : fill;
}

}  // namespace

// SkinQuestCountdownUI

void SkinQuestCountdownUI::OnEnable() {
    // Counted in UTF-16 units rather than bytes, so an accented letter doesn't make a label seem
    // longer. A Latin label of 8 units goes beside the time, one of 9 above or below it, as does a
    // label of any length in a language that isn't Latin.
    const bool isBeside = engine::Utf16Length(QuestPanelText("EndsInTextNoFormat")) < ShortLabel &&
                          ui::LocalizationHelper::IsCurrentLanguageLatin();
    ui::SetShown(HorizontalLayout.Get(), isBeside);
    ui::SetShown(VerticalLayout.Get(), !isBeside);
}

// Runs the timers of both layouts, as OnEnable alone decides which of them is seen. `timeLeft` is
// in seconds.
void SkinQuestCountdownUI::StartTimer(std::int64_t timeLeft, engine::Component& context) {
    for (game::CountDownText* timer : {MiddleVerticalTimer.Get(), MiddleHorizontalTimer.Get()}) {
        if (timer) timer->StartTimer(context, static_cast<float>(timeLeft), {});
    }
}

void SkinQuestCountdownUI::StopTimer() {
    for (game::CountDownText* timer : {MiddleVerticalTimer.Get(), MiddleHorizontalTimer.Get()}) {
        if (timer) timer->StopTimer();
    }
}

void SkinQuestCountdownUI::SetTimerObjectActive(bool enable) {
    Owner().SetActive(enable);
}

// SkinQuestUI

void SkinQuestUI::OnEnable() {
    DidComeFromResume = false;
    SkinQuestSystem::OnSkinQuestStartedEvent.Add(this, &SkinQuestUI::OnQuestStarted);
    engagement::NotificationController::NotificationSettingUpdated.Add(this,
                                                                       &SkinQuestUI::OnNotificationSettingUpdated);
    UpdateRemindMe(AreNotificationsOn());
    TryToShowAQuest();
}

// The quest event is static and can outlive this panel, so what OnEnable added has to be removed
// here, or a disabled panel would still be called.
void SkinQuestUI::OnDisable() {
    SkinQuestSystem::OnSkinQuestStartedEvent.RemoveAll(this);
    engagement::NotificationController::NotificationSettingUpdated.RemoveAll(this);
    if (MiddleTimer) MiddleTimer->StopTimer();
    if (BottomTimer) BottomTimer->StopTimer();
}

// Acts on resume alone. Time has passed meanwhile, so the panel is redrawn at once, and once more
// shortly after if the quest it shows is already over, by when the system may have moved on to
// another. GetEndTime gives -1 for a quest without a limit, which lies before the present, so such
// a quest gets the second try too.
void SkinQuestUI::OnApplicationPause(bool isPaused) {
    if (isPaused) return;
    DidComeFromResume = true;
    UpdateRemindMe(AreNotificationsOn());
    TryToShowAQuest();
    const SkinQuestSystem* quests = SkinQuestSystem::Current;
    const SkinQuest* quest = quests ? quests->CurrentSkinQuest() : nullptr;
    if (quest && quest->GetEndTime() <= SkinQuestSystem::Now()) {
        Invoke(&SkinQuestUI::TryAgainAfterResume, ResumeRetrySeconds);
    }
}

float SkinQuestUI::RestingX() const {
    return core::DeviceSpy::IsTablet() ? InitialXPositionIpad : InitialXPosition;
}

// Moves the panel sideways only; its height on the screen is left as FitToDevice set it.
void SkinQuestUI::Place(float x) {
    if (!QuestMenuRectTransform) return;
    QuestMenuRectTransform->SetAnchoredPosition({x, QuestMenuRectTransform->AnchoredPosition().y});
}

/// On a phone the panel fills the height between the menu's top row and the screen's foot. A tablet's screen is taller
/// in units; there the panel stands in the middle of it, as tall as on a phone, which is what its content is laid out
/// for.
void SkinQuestUI::FitToDevice() {
    if (!QuestMenuRectTransform) return;
    engine::RectTransform& rect = *QuestMenuRectTransform;
    engine::SceneObject* parent = rect.Owner().Parent();
    const float height = parent ? engine::RectTransform::Of(*parent).Size().y : 0;
    const bool isTablet = core::DeviceSpy::IsTablet();
    // Half of what the screen has to spare, at each end: 600 units give (600 - 300) / 2 = 150
    // above and below. A parent lower than the panel, or none, gives 0 rather than a negative
    // margin.
    const float tabletMargin = std::max(0.f, (height - PanelHeight) / 2);
    // The width goes first, because the offsets below are written with the x values read back
    // after it; the other way round they would bring the old width back.
    rect.SetSizeDelta({isTablet ? TabletPanelWidth : PhonePanelWidth, rect.SizeDelta().y});
    rect.SetOffsets({rect.OffsetMin().x, isTablet ? tabletMargin : PhoneBottomOffset},
                    {rect.OffsetMax().x, isTablet ? -tabletMargin : PhoneTopOffset});
    // Last, as the preview grows by the height that the panel has just been given.
    FitPreview();
}

// Hands the height that a panel has beyond PanelHeight to the skin's picture. A panel of 350 gives
// 50, so a picture 100 high becomes 150 and its model is scaled by 1.5, while the parts under it
// move down by 25. From 390 on the growth stays at 90.
void SkinQuestUI::FitPreview() {
    engine::SceneObject* frame = skinModel ? skinModel->Owner().Parent() : nullptr;
    if (!frame || !QuestMenuRectTransform) return;
    engine::RectTransform& preview = engine::RectTransform::Of(*frame);
    engine::RectTransform& model = engine::RectTransform::Of(skinModel->Owner());
    // Taken once, before anything here has been moved. Each later call works from these values, so
    // growth doesn't add up from one call to the next.
    if (!_middle) {
        _middle = MiddleLayout{preview.SizeDelta(), model.AnchoredPosition(), skinModel->Owner().LocalScale(), {}};
        for (engine::SceneObject* part :
             {SkinNameText ? &SkinNameText->Owner() : nullptr, MiddleTimeTextPanel.Get(), QuestionMarkPanel.Get()}) {
            if (part) _middle->below.emplace_back(&engine::RectTransform::Of(*part), 0.f);
        }
        // The list was filled with zeros as placeholders; the real resting heights are read here.
        for (auto& [rect, y] : _middle->below) y = rect->AnchoredPosition().y;
    }
    const float growth = std::clamp(QuestMenuRectTransform->Size().y - PanelHeight, 0.f, LargestPreviewGrowth);
    const float scale = (_middle->previewSize.y + growth) / _middle->previewSize.y;
    // The picture grows by as much upwards as what is under it moves down.
    preview.SetSizeDelta({_middle->previewSize.x, _middle->previewSize.y + growth});
    // Position and scale change by the same factor as the picture's height, so the model keeps its
    // place within it.
    model.SetAnchoredPosition(_middle->modelPosition * scale);
    skinModel->Owner().SetLocalScale(Vec3(Vec2(_middle->modelScale) * scale, _middle->modelScale.z));
    for (const auto& [rect, y] : _middle->below) {
        if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y - growth / 2});
    }
}

// Shrinks the menu stage and shifts it right while the panel is shown, and puts it back otherwise.
// With a screen of 800, a stage of 700 resting at 0 and a panel ending at 130, the right margin is
// 50 and the scale (800 - 130 - 10 - 50) / 700, about 0.87. The stage is then 610 wide and centred
// at 45, so it reaches from 140 to 750.
void SkinQuestUI::MakeRoom(bool isPanelShown) {
    if (!_menuStage || !_menuStage->Owner().Parent()) return;
    // Kept from the first call, before the stage is ever moved here; it is what hiding the panel
    // returns to and what the right margin is measured from.
    if (!_stageRestingPosition) _stageRestingPosition = _menuStage->AnchoredPosition();
    engine::SceneObject& stage = _menuStage->Owner();
    if (!isPanelShown) {
        stage.SetLocalScale(Vec3(1));
        _menuStage->SetAnchoredPosition(*_stageRestingPosition);
        return;
    }
    const float screenWidth = engine::RectTransform::Of(*stage.Parent()).Size().x;
    const float stageWidth = _menuStage->Size().x;
    const float panelRight = RestingX() + (QuestMenuRectTransform ? QuestMenuRectTransform->Size().x / 2 : 60);
    // The space right of the stage at rest. A stage resting right of the centre has less of it.
    const float rightMargin = (screenWidth - stageWidth) / 2 - _stageRestingPosition->x;
    // At least StageGap is kept on the right, and the stage is never enlarged. Below half size it
    // shrinks no further: on a very narrow screen it still clears the panel but may come closer to
    // the right edge than the margin.
    const float scale =
        std::clamp((screenWidth - panelRight - StageGap - std::max(rightMargin, StageGap)) / stageWidth, 0.5f, 1.f);
    // The stage is centred; its left edge must clear the panel.
    const float centre =
        std::max(_stageRestingPosition->x, panelRight + StageGap + stageWidth * scale / 2 - screenWidth / 2);
    stage.SetLocalScale(Vec3(scale, scale, 1));
    _menuStage->SetAnchoredPosition({centre, _stageRestingPosition->y});
}

// Brings the whole panel in line with the current quest. It can be called at any time: with no
// quest, too few games since launch or quests hidden by the player's toggle, it hides the panel
// and gives the stage its room back.
void SkinQuestUI::TryToShowAQuest() {
    const SkinQuestSystem* quests = SkinQuestSystem::Current;
    const SkinQuest* quest = quests ? quests->CurrentSkinQuest() : nullptr;
    if (!quests || !quests->IsPastSessionCount() || !AreQuestsShown() || !quest) {
        ui::SetShown(QuestMenuPanel.Get(), false);
        MakeRoom(false);
        return;
    }
    MakeRoom(true);
    FitToDevice();
    const bool animate = !app::RamHelper::IsLowEndDevice() && ShouldAnimateMenu();
    ui::SetShown(QuestMenuPanel.Get(), true);
    if (animate) {
        // Starts the slide near the mirrored resting place: a panel resting at 70 starts at -50.
        Place(20 - RestingX());
        StartShowAnimation();
    } else {
        Place(RestingX());
    }
    ShowSkinQuestFor(*quest);
    OnSkinQuestShown.Invoke();
}

void SkinQuestUI::StartShowAnimation() {
    if (!QuestMenuRectTransform) return;
    engine::UiTweens::AnchoredMove(QuestMenuRectTransform.Get(),
                                   {RestingX(), QuestMenuRectTransform->AnchoredPosition().y}, SlideSeconds);
}

// Only slides the panel out and leaves it active; the next TryToShowAQuest places it afresh. A
// panel that isn't visible is not moved.
void SkinQuestUI::StartHideAnimation() {
    if (!QuestMenuRectTransform || !QuestMenuPanel || !QuestMenuPanel->ActiveInHierarchy()) return;
    engine::UiTweens::AnchoredMove(QuestMenuRectTransform.Get(),
                                   {-RestingX(), QuestMenuRectTransform->AnchoredPosition().y}, SlideSeconds);
}

// Shows a skin with its name, which stays readable even when the skin itself is only a silhouette.
void SkinQuestUI::ShowPreview(const SkinPtr& skin, bool asSilhouette) {
    if (!skinModel || !skin) return;
    const bool isTablet = core::DeviceSpy::IsTablet();
    skinModel->Setup(skin, ui::PlayerModelDirection::Down, isTablet ? 1.37f : 1.75f, true);
    // Set on both paths, since the same model serves both and would otherwise stay black after a
    // silhouette.
    skinModel->SetColor(asSilhouette ? Silhouette : Color::White);
    if (SkinNameText) SkinNameText->text = ui::LocalizedSkinName(skin->ID);
    if (isTablet) {
        auto& rect = engine::RectTransform::Of(skinModel->Owner());
        // Replaces the position that FitPreview gave the model: 25.6 units narrower and 8.2 taller
        // than its anchors' area.
        rect.SetOffsets({12.8f, -4.1f}, {-12.8f, 4.1f});
        skinModel->Owner().SetLocalRotation(engine::Rotation::FromDegrees(177));
    }
}

// Has two faces. An unwon skin is shown with its progress and, if limited, the time left. A won
// one makes way for the next skin as a silhouette, with the bottom timer counting down to the end
// of the slot.
void SkinQuestUI::ShowSkinQuestFor(const SkinQuest& quest) {
    const SkinPtr& skin = quest.SkinToUnlock;
    if (!skin) return;
    const bool isLimited = quest.IsALimitedQuest();
    if (TopTitleText) TopTitleText->text = QuestPanelText(isLimited ? "LimitedQuestText" : "SkinQuestText");
    ShowPreview(skin, false);

    const bool isWon = SkinHelper::IsSkinUnlocked(skin);
    // Without a limit the end is -1, so the remainder is negative and no timer starts.
    if (const std::int64_t remaining = quest.GetEndTime() - SkinQuestSystem::Now(); remaining > 0) {
        if (!isWon && MiddleTimer) MiddleTimer->StartTimer(remaining, *this);
        if (isWon && BottomTimer) BottomTimer->StartTimer(*this, static_cast<float>(remaining), {});
    }
    if (isWon) {
        const SkinQuestSystem* quests = SkinQuestSystem::Current;
        // When no next skin is known, the won one stays in view in full colour from the call
        // above.
        if (const SkinPtr& next = quests ? quests->GetNextSkinQuest() : nullptr) ShowPreview(next, true);
        ShowBottomArea(true, isLimited);
        return;
    }
    const int current = skin->UnlockConditionCurrentValue();
    const int required = skin->UnlockConditionRequiredValue();
    // The text gives the raw numbers, whereas the bar is rounded up at the low end: "1/50" stands
    // beside a bar filled to a tenth.
    if (BottomProgressStatusText) BottomProgressStatusText->text = engine::Format("{0}/{1}", current, required);
    if (ProgressBarImage) ProgressBarImage->fillAmount = ShownFill(current, required);
    if (BottomProgressHeaderText) {
        BottomProgressHeaderText->text =
            ui::LocalizedCount("UnlockCondition" + skin->UnlockConditionTypeTextFormat(), required);
    }
    ShowBottomArea(false, isLimited);
}

// Switches between progress and the question mark with the remind-me row. The time in the middle
// belongs to a limited quest that is still to be won; once it is won, the middle is free for the
// question mark.
void SkinQuestUI::ShowBottomArea(bool isFinished, bool isLimited) {
    ui::SetShown(ProgressPanel.Get(), !isFinished);
    if (MiddleTimer) MiddleTimer->SetTimerObjectActive(!isFinished && isLimited);
    ui::SetShown(MiddleTimeTextPanel.Get(), !isFinished && isLimited);
    ui::SetShown(QuestionMarkPanel.Get(), isFinished);
    ui::SetShown(RemindMePanel.Get(), isFinished);
}

// Shows the check mark only when notifications are on and the player is subscribed; if either is
// lacking, the button is shown instead.
void SkinQuestUI::UpdateRemindMe(bool notificationsEnabled) {
    // Flips the subscription on the player's first visit, which turns it on for someone not yet
    // subscribed. The same call records that this has happened, so a later choice to unsubscribe
    // isn't overturned.
    if (!LocalUser::HasSubscribedToQuestNotifBefore()) SkinQuestNotifications::OnCheckMarkPressed();
    const bool isSubscribed = LocalUser::IsSubscribedToQuestNotif();
    const bool showButton = !notificationsEnabled || !isSubscribed;
    ui::SetShown(RemindMeButtonPanel.Get(), showButton);
    ui::SetShown(RemindMeCheckMarkPanel.Get(), !showButton);
    ui::SetShown(CheckMarkObject.Get(), isSubscribed);
    if (RemindMeLayoutGroup && core::DeviceSpy::IsTablet()) {
        const Vec4 padding = RemindMeLayoutGroup->Padding();
        // Left and right are replaced with fixed values, top and bottom kept, so calling this
        // again changes nothing more.
        RemindMeLayoutGroup->SetPadding({TabletRemindMeLeftMargin, padding.y, TabletRemindMeRightMargin, padding.w});
        RemindMeLayoutGroup->SetSpacing(TabletRemindMeSpacing);
    }
}

// One press does one thing. With notifications off it turns them on and leaves the subscription
// alone; OnEnable's listener for the setting is there to refresh the row. With them on, the button
// was showing because the player isn't subscribed, so flipping the flag subscribes them.
void SkinQuestUI::OnRemindMeButtonPressed() {
    if (!AreNotificationsOn()) {
        if (const auto& notifications = engagement::NotificationController::Current) notifications->SetIsEnabled(true);
        return;
    }
    SkinQuestNotifications::OnCheckMarkPressed();
    UpdateRemindMe(true);
}

void SkinQuestUI::OnCheckMarkPressed() {
    SkinQuestNotifications::OnCheckMarkPressed();
    ui::SetShown(CheckMarkObject.Get(), LocalUser::IsSubscribedToQuestNotif());
    // After unsubscribing, this swaps the check mark for the button.
    UpdateRemindMe(AreNotificationsOn());
    // Raised last, so that listeners find the new subscription already stored.
    OnCheckMarkButtonPressed.Invoke();
}

// SkinQuestNotifications

bool SkinQuestNotifications::IsSkinQuestNotificationEnabled() {
    return LocalUser::IsSubscribedToQuestNotif();
}

// Flips the subscription, so two presses cancel out. Both flags are written within one LocalUser
// update, and the second is set even when the player unsubscribes.
void SkinQuestNotifications::OnCheckMarkPressed() {
    LocalUser::Update([] {
        LocalUser::SetIsSubscribedToQuestNotif(!LocalUser::IsSubscribedToQuestNotif());
        LocalUser::SetHasSubscribedToQuestNotifBefore(true);
    });
}

// Plans one notification for each usable skin in the pool, beginning with the next quest, each
// timed for the start of its slot. With 3,600 seconds left and slots of 86,400, they come after
// 3,600, 90,000 and 176,400 seconds.
void SkinQuestNotifications::ScheduleQuestNotifications() {
    const SkinQuestSystem* quests = SkinQuestSystem::Current;
    const SkinQuest* quest = quests ? quests->CurrentSkinQuest() : nullptr;
    if (!IsSkinQuestNotificationEnabled() || !AreNotificationsOn() || !quest || !quest->SkinToUnlock ||
        !quest->SkinToUnlock->IsASkinQuest() || quests->GetNextQuestIndex() < 0) {
        return;
    }
    const std::int64_t end = quest->GetEndTime();
    const std::int64_t now = SkinQuestSystem::Now();
    const std::int64_t slot = app::SharedAppConfig::Tuning().LimitedSkinQuestTimeSeconds;
    const std::vector<int>& pool = quests->GetQuestSkinIDs();
    int scheduled = 0;
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
        const int skinID = pool[static_cast<std::size_t>(
            SkinQuestSystem::GetSafeIndex(i + quests->GetNextQuestIndex(), static_cast<int>(pool.size())))];
        // A quest that is over, or one without a limit whose end is -1, fails the first test for
        // every entry, so nothing is scheduled.
        if (end - now < 0 || skinID < 0) continue;
        // Counts the notices made rather than `i`, so a skipped entry leaves no empty slot in the
        // timing.
        const std::int64_t delay = end - now + scheduled * slot;
        ++scheduled;
        engagement::Notification notice;
        // Derived from the skin, so the same skin has the same identifier each time this runs.
        notice.Identifier = skinID + engagement::SkinQuestIdOffset;
        notice.Title = ui::LocalizedSkinName(skinID) + " " + QuestPanelText("QuestAvailableText");
        notice.Body = QuestPanelText("QuestNotificationMessageText");
        // Both ends of the delay are server times, so a device clock that is set wrong doesn't
        // change its length.
        notice.TriggerDateTime = engagement::MobileNotificationsManager::LocalTimeAfter(
            core::TimeSpan::FromSeconds(static_cast<double>(delay)));
        notice.ShowInForeground = false;
        notice.Badge = 1;
        notice.UserInfo = engagement::MobileNotificationsManager::NewLocalUserInfo(
            static_cast<int>(engagement::LocalNotificationType::SkinQuest));
        engagement::MobileNotificationsManager::ScheduleLocalNotification(notice);
    }
}

}  // namespace skins
