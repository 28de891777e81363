/*
 * Decides when the player is asked to rate the game, shows the prompt's steps as system alerts and
 * records the outcome. Finished games are counted; once the conditions hold, `TryToShow` marks the
 * prompt as shown and posts its first step to the popup queue on the next frame. The step's
 * buttons lead back to the controller, which on acceptance stores the rating, opens the store page
 * and posts the thank-you step a second later. Counters and flags are stored in the preferences,
 * while `_isShowing` lives only as long as the controller.
 */
#include "engagement/rating/rate_me_controller.h"

#include "analytics/log_manager.h"
#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/context/global_context.h"
#include "app/input/back_button_service.h"
#include "app/prefs/prefs_manager.h"
#include "app/time/game_time.h"
#include "engine/app/application.h"
#include "engine/describe/enum_names.h"
#include "engine/storage/preferences.h"
#include "engine/ui/alert/alert.h"
#include "player/profile/user_install_date.h"
#include "player/stats/global_game_metric_manager.h"
#include "ui/localization/localization_manager.h"
#include "ui/shell/links/store_listing_util.h"
#include "ui/sound_manager.h"

namespace engagement {
namespace {

using app::PrefsUtil;
using engine::Preferences;

// Names of stored values: under a changed name, a flag set earlier reads as false and a count as
// 0.
constexpr const char* IsDoneRatingAppKey = "IsDoneRatingApp";
constexpr const char* IsDoneRatingUpdateKey = "IsDoneRatingUpdate";
constexpr const char* ShownInitialRateMeKey = "ShownInitialRateMe";
constexpr const char* RateMeAttemptKey = "rateMeAttempt";
constexpr const char* RateMeGameCountKey = "RateMeGameCountKey";
constexpr const char* LastVersionRatedKey = "LastVersionRated";

void SetFlag(const char* key, bool value) {
    PrefsUtil::SetBool(key, value);
    Preferences::Save();
}

bool Flag(const char* key) {
    return PrefsUtil::GetBool(key, false);
}

void SetCount(const char* key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

void LogInteraction(std::string_view source, std::string_view choice) {
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance) log->LogPopupInteraction(source, choice);
}

// The limit itself is not enough: with `RateMeSecondsInitial` at 86400, the prompt is possible
// from 86401 seconds after installing.
bool HasMetTimeRequired() {
    const std::int64_t now = app::GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond();
    const std::int64_t installed =
        app::GameTime::ConvertToEpochTicksInSecond(player::UserInstallDate::InstallDateServerTimestamp());
    return now - installed > app::SharedAppConfig::Tuning().RateMeSecondsInitial;
}

// The routines run on the global context and not on the controller, so they do not hang on its
// life. Without a context the routine is dropped.
void StartOnGlobalHost(Routine routine) {
    if (app::IContext* context = app::GlobalContext::Get()) context->StartRoutine(std::move(routine));
}

}  // namespace

std::string RateMeHelper::LastVersionUpdated() {
    return Preferences::GetString(LastVersionRatedKey, "");
}

void RateMeHelper::SetLastVersionUpdated(const std::string& version) {
    Preferences::SetString(LastVersionRatedKey, version);
    Preferences::Save();
}

// Any difference counts, not just a higher number: rated 1.2 and running 1.3 gives true, and so
// does the reverse. With no version recorded it is false.
bool RateMeHelper::IsAppVersionAnUpdate() {
    const std::string rated = LastVersionUpdated();
    return !rated.empty() && rated != app::ApplicationInfo::Version;
}

// Once the version is recorded, `IsAppVersionAnUpdate` answers false, so whoever needs its answer
// must ask before calling this.
void RateMeHelper::OpenStoreURL() {
    SetLastVersionUpdated(app::ApplicationInfo::Version);
    engine::Application::OpenUrl(ui::StoreListingUtil::GetRateMeUrl());
}

ui::PopupType RateMeStep::Type() const {
    using enum RateMeStepID;
    switch (_StepID) {
        case HavingFun:
        case HavingFunNoFeedback: return ui::PopupType::RateMeHavingFunPopup;
        case HowWeCouldImprove: return ui::PopupType::RateMeHowCouldWeImprovePopup;
        case Settings:
        case Settings5Stars:
        case SettingsUpdate:
        case SettingsUpdate5Stars: return ui::PopupType::RateMeSettingsPopup;
        case GameComplete:
        case GameComplete5Stars:
        case GameCompleteUpdate:
        case GameCompleteUpdate5Stars: return ui::PopupType::RateMeGameCompletePopup;
        case ThankYou: return ui::PopupType::ThankYouPopup;
    }
    return ui::PopupType::RateMePopup;
}

std::string RateMeStep::GetLocalizedText(RateMePopupText text) {
    if (text == RateMePopupText::BlankText) return "";
    return ui::LocalizationManager::Instance().GetLocalizedText(engine::EnumName(text), "");
}

// The alert's callbacks run after this method has returned, so each holds its own reference to the
// step and tests it first.
void RateMeStep::Show() {
    const Ref<RateMeStep> self = this;
    engine::Alert alert{.title = TitleText(), .message = MessageText()};
    // The main answer comes first on this platform's alerts, and the one that declines after it.
    if (_ShowPositiveButton) {
        alert.buttons.push_back({PositiveButtonTitleText(), [self] {
                                     if (self) self->OnPositiveButtonClicked();
                                 }});
    }
    if (_ShowNegativeButton) {
        alert.buttons.push_back({NegativeButtonTitleText(), [self] {
                                     if (self) self->OnNegativeButtonClicked();
                                 }});
    }
    // Put away without an answer, it counts as declined, so that the prompt does not stay open.
    alert.onCancel = [self] {
        if (!self) return;
        // The thank-you step comes after the prompt was accepted, so closing it must not be logged
        // as a refusal. This path calls the controller directly and does not raise the negative
        // button's event.
        if (RateMeController::Current && self->_StepID != RateMeStepID::ThankYou)
            RateMeController::Current->OnRateMeCancel();
        self->OnPopupDismissed();
    };
    engine::Alert::Show(std::move(alert));
    OnPopupShown();
}

// Pauses the back button while the alert is up. Both buttons and the cancel path end in
// `OnPopupDismissed`, which resumes it; a new way out must do so too.
void RateMeStep::OnPopupShown() {
    app::BackButtonService::TryToSetPaused(true);
}

void RateMeStep::OnPopupDismissed() {
    app::BackButtonService::TryToSetPaused(false);
    app::GlobalObserver::NotifyObservers(ui::OnPopupDismissedEvent(this, true));
}

void RateMeStep::OnPositiveButtonClicked() {
    // The controller acts first, so its state is up to date when observers hear of the dismissal.
    _OnPositiveButtonClick.Invoke();
    OnPopupDismissed();
}

void RateMeStep::OnNegativeButtonClicked() {
    _OnNegativeButtonClick.Invoke();
    OnPopupDismissed();
}

void RateMeController::Awake() {
    // The first controller stays; a later one destroys itself.
    if (Current && Current != this) return engine::Destroy(this);
    Current = this;
}

void RateMeController::OnDestroy() {
    // A surplus controller is also destroyed through here and must not clear the reference to the
    // one in use.
    if (Current == this) Current = nullptr;
}

int RateMeController::GameCount() {
    return Preferences::GetInt(RateMeGameCountKey, 0);
}

int RateMeController::RateMeAttemptCount() {
    return Preferences::GetInt(RateMeAttemptKey, 0);
}

void RateMeController::OnGameEnd() {
    SetCount(RateMeGameCountKey, GameCount() + 1);
}

bool RateMeController::CanShowRateMe() {
    return !Flag(IsDoneRatingAppKey) && !Flag(IsDoneRatingUpdateKey);
}

void RateMeController::Reset() {
    SetFlag(IsDoneRatingAppKey, false);
}

void RateMeController::ResetGameCount() {
    SetCount(RateMeGameCountKey, 0);
}

bool RateMeController::TryToShowRateMe() {
    return Current && Current->TryToShow();
}

// Changes nothing, unlike `TryToShow`: where that clears the rated flag after an update, this only
// disregards it. A condition changed in one must be changed in the other.
bool RateMeController::IsPromptDue() {
    // Rated, but for an earlier version: the update may be rated anew.
    const bool isRated = Flag(IsDoneRatingAppKey) && !RateMeHelper::IsAppVersionAnUpdate();
    return Current && !Current->_isShowing && !isRated && !Flag(IsDoneRatingUpdateKey) && ShouldShowRateMe();
}

bool RateMeController::TryToShow() {
    // Must come before `CanShowRateMe`, which reads the same flag. It stays cleared even if no
    // prompt follows.
    if (Flag(IsDoneRatingAppKey) && RateMeHelper::IsAppVersionAnUpdate()) SetFlag(IsDoneRatingAppKey, false);
    if (!CanShowRateMe() || !ShouldShowRateMe() || _isShowing) return false;
    SetCount(RateMeAttemptKey, RateMeAttemptCount() + 1);
    ShowRateMe();
    return true;
}

bool RateMeController::ShouldShowRateMe() {
    // At least one finished game is needed, even if the tuning asks for none. `ShowRateMe` sets
    // the count back to 0.
    if (GameCount() == 0) return false;
    // After the first prompt the game does not ask again.
    return !Flag(ShownInitialRateMeKey) && ShouldShowInitialRateMe();
}

bool RateMeController::ShouldShowInitialRateMe() {
    const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
    int due = tuning.RateMeInitial;
    if (!HasMetTimeRequired()) return false;
    if (RateMeHelper::IsAppVersionAnUpdate() && GameCount() > tuning.RateMeInitial) due = tuning.RateMeUpdateInitial;
    if (GameCount() < due) return false;
    // The score limit is inclusive: a last score equal to `MinMassForRateMe` is enough.
    return player::GlobalGameMetricManager::ValueOf(player::MetricType::Score).Last >= tuning.MinMassForRateMe;
}

// The prompt counts as open and as shown before its alert appears, so a second call in the same
// frame is turned away, and a prompt that is later declined has still used up the one showing.
void RateMeController::ShowRateMe() {
    ui::PlayButtonTap();
    LogInteraction("rate_me", "show");
    _isShowing = true;
    SetFlag(ShownInitialRateMeKey, true);
    ResetGameCount();
    ShowNextStep(RateMeStepID::GameComplete);
}

// Takes the first wired step with that id and passes over empty entries; if there is none, nothing
// is posted.
void RateMeController::ShowNextStep(RateMeStepID id) {
    const auto step =
        std::ranges::find_if(_Steps, [id](const Ref<RateMeStep>& step) { return step && step->StepID() == id; });
    if (step != _Steps.end()) StartOnGlobalHost(PostStep(*step));
}

// Holds its own reference, since the step may be gone after the frame's wait; hence the test.
Routine RateMeController::PostStep(Ref<RateMeStep> step) {
    co_await engine::NextFrame();
    // Behind another popup it waits its turn rather than being dropped.
    if (step) app::GlobalObserver::NotifyObservers(ui::OnShowPopupEvent(step.Get(), true));
}

void RateMeController::OnRateMeAccept() {
    LogInteraction("rate_me", "confirm");
    SetFlag(IsDoneRatingAppKey, true);
    _isShowing = false;
    // Asked before `OpenStoreURL` records the running version, after which the answer would be
    // false. Rated 1.2 and running 1.3 sets the update flag, which by itself blocks further
    // prompts; a first rating leaves it unset.
    if (RateMeHelper::IsAppVersionAnUpdate()) SetFlag(IsDoneRatingUpdateKey, true);
    RateMeHelper::OpenStoreURL();
    StartOnGlobalHost(ThankAfterASecond());
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance) log->LogRateAttempt(true);
}

// Static, so after the wait it goes through `Current`, which may have been cleared by then. The
// logged count is that of prompts shown, so it can be 0 when the rating came from the settings.
Routine RateMeController::ThankAfterASecond() {
    co_await engine::Seconds(1);
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance) log->LogRateUs(RateMeAttemptCount());
    LogInteraction("rate_me_thank_you", "show");
    if (Current) Current->ShowNextStep(RateMeStepID::ThankYou);
}

// Stores no refusal: the flag set in `ShowRateMe` already keeps the prompt from returning.
void RateMeController::OnRateMeCancel() {
    LogInteraction("rate_me", "cancel");
    _isShowing = false;
}

void RateMeController::OnThankYouClosePopup() {
    LogInteraction("rate_me_thank_you", "confirm");
}

}  // namespace engagement
