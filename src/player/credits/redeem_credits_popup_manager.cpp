/*
 * Collects arriving credits in a waiting list, redeems those it can and queues thank-you alerts
 * for them. An event's credits go into _waitingCredits and the preferences first, then through
 * TryToRewardSkins and Redeem; what has to wait goes back into the list. Alerts line up in _alerts
 * and are shown one at a time, with Popup as their single entry in the popup queue. The alerts
 * live only in memory, while the waiting credits survive a restart.
 */
#include "player/credits/redeem_credits_popup_manager.h"

#include "analytics/log_manager.h"
#include "app/auth/user_identity.h"
#include "app/input/back_button_service.h"
#include "engine/base/strings.h"
#include "engine/describe/enum_names.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/ui/alert/alert.h"
#include "game/match/core_game_controller.h"
#include "player/credits/redeemers.h"
#include "player/profile/local_user.h"
#include "ui/localization/localization_manager.h"
#include "ui/shell/popups/popup.h"
#include "ui/shell/ui_manager.h"

namespace player {
namespace {

using app::GlobalObserver;
using ui::Localized;

constexpr std::string_view WaitingCreditsKey = "RedeemCredits.Waiting";

struct WaitingCredits {
    std::vector<CreditsInfo> Credits;

    DESCRIBE(WaitingCredits, (), Credits)
};

/// The server sends a credit once, so one that a login then wiped, or that another profile got, would be gone for good.
bool IsOwnerLoaded(const CreditsInfo& credit) {
    // A credit without a uid names no owner and passes for whoever is loaded; any other has to
    // match the current identity.
    return LocalUser::IsSignedInProfileLoaded() && !ui::UImanager::IsWaitingForCloudDownload() &&
           (credit.uid.empty() || credit.uid == app::UserIdentity::UniqueIdentifier());
}

void LogCredit(RedeemCreditType type, const CreditsInfo& credit) {
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance) {
        log->LogRedeemCredits(type, credit.amount, credit.metaData);
    }
}

void LogInteraction(const std::string& popupSource, const std::string& choice) {
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance)
        log->LogPopupInteraction(popupSource, choice, "", "");
}

}  // namespace

// Stands in for the manager in the popup queue. The manager owns it through _popup, so the plain
// reference lasts as long as this object does.
class RedeemCreditsPopupManager::Popup : public engine::Object, public ui::IPopup {
public:
    explicit Popup(RedeemCreditsPopupManager& manager) : _manager(manager) {}

    ui::PopupType Type() const override { return ui::PopupType::RedeemCreditsPopup; }
    void Show() override { _manager.Show(); }

private:
    RedeemCreditsPopupManager& _manager;
};

RedeemCreditsPopupManager::RedeemCreditsPopupManager() : _popup(std::make_unique<Popup>(*this)) {}
// Defaulted here because unique_ptr needs the complete Popup type to delete it, and the header
// only declares that class.
RedeemCreditsPopupManager::~RedeemCreditsPopupManager() = default;

void RedeemCreditsPopupManager::Awake() {
    Current = this;
    const std::string kept = engine::Preferences::GetString(WaitingCreditsKey);
    // With nothing stored, or text that does not parse, the list simply starts empty.
    if (const auto waiting = kept.empty() ? std::nullopt : engine::FromJson<WaitingCredits>(kept)) {
        _waitingCredits = waiting->Credits;
    }
}

// Writes the whole list as it stands at the moment of the call, which also removes the credits
// that have been redeemed. As a pending action it therefore stores the list of that later moment.
void RedeemCreditsPopupManager::KeepWaitingCredits() {
    engine::Preferences::SetString(WaitingCreditsKey, engine::ToJson(WaitingCredits{_waitingCredits}));
    engine::Preferences::Save();
}

void RedeemCreditsPopupManager::OnEnable() {
    GlobalObserver::AddObserver<RedeemCreditsCompleteEvent>(this, &RedeemCreditsPopupManager::OnComplete);
}

void RedeemCreditsPopupManager::OnDisable() {
    GlobalObserver::RemoveObserver<RedeemCreditsCompleteEvent>(this, &RedeemCreditsPopupManager::OnComplete);
}

void RedeemCreditsPopupManager::OnComplete(const RedeemCreditsCompleteEvent& event) {
    _waitingCredits.insert(_waitingCredits.end(), event.Credits.begin(), event.Credits.end());
    // Stored before the first attempt, so a credit that cannot be redeemed yet survives the app
    // being closed.
    KeepWaitingCredits();
    TryToRewardSkins();
}

void RedeemCreditsPopupManager::TryToRewardSkins() {
    const std::size_t waiting = _waitingCredits.size();
    // The list is emptied first and refilled with what still has to wait. Given an opt-out, a skin
    // during a match and a credit of unknown type, with the owner loaded, the opt-out is redeemed,
    // the skin goes back and the unknown one is dropped.
    for (const CreditsInfo& credit : std::exchange(_waitingCredits, {})) {
        const auto type = engine::EnumFromName<RedeemCreditType>(credit.type);
        if (type && !(IsOwnerLoaded(credit) && Redeem(credit, *type))) _waitingCredits.push_back(credit);
    }
    // Forgotten only once the profile that holds what they gave has been written.
    if (_waitingCredits.size() != waiting) {
        // Added ahead of Save, so that the action is already in place for this write.
        LocalUser::TryAddPendingAction(this, &RedeemCreditsPopupManager::KeepWaitingCredits);
        LocalUser::Save();
    }
}

// Only the skin case can return false; the other kinds are finished in one call, whatever their
// amount.
bool RedeemCreditsPopupManager::Redeem(const CreditsInfo& credit, RedeemCreditType type) {
    const auto thank = [&](std::string_view messageKey, std::string popupSource) {
        LogCredit(type, credit);
        ShowRewardedAlertView(Localized("ThankYouText"), Localized(messageKey), std::move(popupSource));
    };
    switch (type) {
        case RedeemCreditType::optOut:
            OptOutManager::OptOutUser();
            thank("OptedOutText", "redeem_credits_opt_out");
            break;
        case RedeemCreditType::score:
            RedeemHighScoreManager::UpdateHighScore(credit.amount);
            thank("RedeemCreditsHighScoreUpdatedText", "redeem_credits_score");
            break;
        case RedeemCreditType::noAds:
            // An amount of zero or less uses the credit up without a log entry or an alert.
            if (credit.amount > 0) thank("RedeemCreditsNoAdsText", "redeem_credits_no_ads");
            break;
        // The order matters: an amount of 0 is done with at once, and an amount of 1 outside the
        // end menu returns false before any skin is touched, so the credit waits.
        case RedeemCreditType::skin: return credit.amount <= 0 || (ShouldRewardSkins() && RewardSkins(credit));
    }
    return true;
}

bool RedeemCreditsPopupManager::ShouldRewardSkins() {
    return game::CoreGameController::current->state() == game::gameState::onEndMenu;
}

bool RedeemCreditsPopupManager::RewardSkins(const CreditsInfo& credit) {
    const std::string names = RedeemSkinsManager::RedeemSkin(credit.metaData);
    if (names.empty()) return false;
    LogCredit(RedeemCreditType::skin, credit);
    ShowRewardedAlertView(Localized("ThankYouText"), engine::Format(Localized("RedeemCreditsNewSkinText"), names),
                          "redeem_credits_skin");
    return true;
}

void RedeemCreditsPopupManager::ShowRewardedAlertView(std::string title, std::string message, std::string popupSource) {
    LogInteraction(popupSource, "show");
    _alerts.push_back({std::move(title), std::move(message), std::move(popupSource)});
    QueueFirstAlert();
}

// The popup queue holds one popup of each type, so asking again while one waits there is harmless.
void RedeemCreditsPopupManager::QueueFirstAlert() {
    // While an alert is on screen nothing is asked for; OnClose calls this again for the next one.
    if (!_alerts.empty() && !_isShowing) GlobalObserver::NotifyObservers(ui::OnShowPopupEvent(_popup.get(), true));
}

void RedeemCreditsPopupManager::Show() {
    // The turn is given back even when there is nothing to show, so that the queue can move on to
    // other popups.
    if (_alerts.empty()) return GlobalObserver::NotifyObservers(ui::OnPopupDismissedEvent(_popup.get(), true));
    _isShowing = true;
    app::BackButtonService::TryToSetPaused(true);
    engine::Alert::Show(
        {.title = _alerts.front().title, .message = _alerts.front().message, .onDismiss = [self = Ref(this)] {
             // The alert may be dismissed after this component has gone, hence the check.
             if (self) self->OnClose();
         }});
}

// The order counts here. The log reads the first alert before it is removed, and _isShowing has to
// be false before QueueFirstAlert, which would otherwise do nothing. The dismissal is announced
// before the next request, because the queue holds only one popup of this type.
void RedeemCreditsPopupManager::OnClose() {
    app::BackButtonService::TryToSetPaused(false);
    LogInteraction(_alerts.front().popupSource, "confirm");
    _alerts.pop_front();
    _isShowing = false;
    GlobalObserver::NotifyObservers(ui::OnPopupDismissedEvent(_popup.get(), true));
    QueueFirstAlert();
}

}  // namespace player
