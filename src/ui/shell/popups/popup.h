#pragma once

#include "app/events/global_observer.h"
#include "engine/describe/describe.h"

namespace ui {

/// What a popup is known by in the queue: two of one type count as the same popup.
enum class PopupType {
    RateMePopup,
    RateMeGameCompletePopup,
    RateMeSettingsPopup,
    RateMeHavingFunPopup,
    RateMeHowCouldWeImprovePopup,
    ThankYouPopup,
    MoreMassPopup = 7,
    EnableNotificationsPopup,
    EnableNotificationsSettingsPopup,
    AppExitPopup,
    EventStartPopup,
    EventCompletionPopup,
    EventInfoPopup,
    EventTutorialPopup,
    RevivePopup,
    SkinUnlockPopup,
    RedeemCreditsPopup = 18,
    WhatsNew,
    ErrorPopup,
    EnableStorageInSettingsPopup,
    RecordedVideoSaveSuccess,
    SkinRewardPopup,
    SkinChallengeBoostPopup,
    LimitedChancePopup,
    AppleTrackingPopup,
    WidgetInstallPopup,
    EnableAudioPermissionDeniedMessagePopup,
    LapsedUserSkinRewardPopup,
    EventLeaderboardCompletionPopup,
    EventLeaderboard,
    EventLeaderboardProgressPopup,
    WhoKilledYouPopup,
    WebviewIsNotInstalled,
    AppleTrackingCustomPopup,
    AppleTrackingTermsPopup,
    MailNotYetSetupPopup,
    FreeBoostPopup,
    ChallengerPopup,
    CloudSavePopup,
    EventLeaderboardPlayOneGamePopup,
    UpdatedTermsOfService,
    EnableRecordingPopup,
    GameResetConfirmationPopup,
    LiveEventLastChance,
    EventLeaderboardDropRankPopup,
    EventEndedAllSkinsUnlocked,
    LastChanceAllSkinsUnlockedPopup,
    DataResetOnAnotherDevicePopup,
    ExtraFeaturesPopup,
};
DESCRIBE_ENUM(PopupType, RateMePopup, RateMeGameCompletePopup, RateMeSettingsPopup, RateMeHavingFunPopup,
              RateMeHowCouldWeImprovePopup, ThankYouPopup, MoreMassPopup, EnableNotificationsPopup,
              EnableNotificationsSettingsPopup, AppExitPopup, EventStartPopup, EventCompletionPopup, EventInfoPopup,
              EventTutorialPopup, RevivePopup, SkinUnlockPopup, RedeemCreditsPopup, WhatsNew, ErrorPopup,
              EnableStorageInSettingsPopup, RecordedVideoSaveSuccess, SkinRewardPopup, SkinChallengeBoostPopup,
              LimitedChancePopup, AppleTrackingPopup, WidgetInstallPopup, EnableAudioPermissionDeniedMessagePopup,
              LapsedUserSkinRewardPopup, EventLeaderboardCompletionPopup, EventLeaderboard,
              EventLeaderboardProgressPopup, WhoKilledYouPopup, WebviewIsNotInstalled, AppleTrackingCustomPopup,
              AppleTrackingTermsPopup, MailNotYetSetupPopup, FreeBoostPopup, ChallengerPopup, CloudSavePopup,
              EventLeaderboardPlayOneGamePopup, UpdatedTermsOfService, EnableRecordingPopup, GameResetConfirmationPopup,
              LiveEventLastChance, EventLeaderboardDropRankPopup, EventEndedAllSkinsUnlocked,
              LastChanceAllSkinsUnlockedPopup, DataResetOnAnotherDevicePopup, ExtraFeaturesPopup)

/// Something that takes its turn on the screen: a component or another engine::Object. Whoever wants it posts an
/// OnShowPopupEvent, and when it closes it posts an OnPopupDismissedEvent, as a rule from its OnDisable.
class IPopup {
public:
    virtual ~IPopup() = default;

    virtual PopupType Type() const = 0;
    /// Called by the queue.
    virtual void Show() = 0;
};

/// Where a popup waits while another is on screen.
enum class QueuePlace {
    /// Behind every other.
    Last,
    /// Straight after the one on screen: for the answer to a tap on it, which would be out of place later.
    Next,
};

struct OnShowPopupEvent : app::Observable {
    OnShowPopupEvent(IPopup* popup, bool addToQueueIfNeeded, QueuePlace place = QueuePlace::Last)
        : Popup(popup), AddToQueueIfNeeded(addToQueueIfNeeded), Place(place) {}

    IPopup* Popup;
    /// Without this, the request is dropped when another popup is on screen.
    bool AddToQueueIfNeeded;
    QueuePlace Place;
};

struct OnPopupDismissedEvent : app::Observable {
    OnPopupDismissedEvent(IPopup* popup, bool shouldShowNextPopup)
        : Popup(popup), ShouldShowNextPopup(shouldShowNextPopup) {}

    IPopup* Popup;
    bool ShouldShowNextPopup;
};

}  // namespace ui
