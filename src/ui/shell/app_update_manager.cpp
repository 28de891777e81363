/*
 * Decides whether to offer the player a newer build and shows the alert for it. The delayed first
 * check, a return to the foreground and a new update configuration all lead to CheckForUpdates,
 * which asks CanShowPopup and then opens the alert. The count of optional checks and the date of
 * the last prompt are kept in the preferences, so both carry over between runs. A flag set with
 * the alert blocks further prompts until the alert is closed.
 */
#include "ui/shell/app_update_manager.h"

#include "analytics/log_manager.h"
#include "app/config/app_update_config.h"
#include "app/context/application_info.h"
#include "app/device/device_info.h"
#include "app/events/global_observer.h"
#include "app/input/back_button_service.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/alert/alert.h"
#include "ui/localization/localization_manager.h"
#include "ui/shell/links/store_listing_util.h"

namespace ui {
namespace {

using app::OVAppUpdateSharedConfig;
using engine::Preferences;

constexpr std::string_view PopupSource = "app_update";

void LogUpdateInteraction(std::string_view choice) {
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance) {
        log->LogPopupInteraction(PopupSource, choice, "", "");
    }
}

std::string UpdateText(std::string_view key) {
    return LocalizationManager::Instance().GetLocalizedText(key, "");
}

}  // namespace

// The first differing part decides, compared as numbers: 1.9 against 1.10 gives 9 < 10, so it is
// newer. When the shared parts are equal, more parts win whatever they hold: 1.2 against 1.2.1 is
// newer, the reverse is not. A part that does not parse matters only if it is reached before a
// difference.
bool OVAppUpdateManager::IsNewVersionAvailable(std::string_view current, std::string_view latest) {
    const std::vector<std::string_view> currentParts = engine::Split(current, '.');
    const std::vector<std::string_view> latestParts = engine::Split(latest, '.');
    for (std::size_t i = 0; i < currentParts.size() && i < latestParts.size(); ++i) {
        const auto have = engine::ParseNumber<int>(currentParts[i]);
        const auto offered = engine::ParseNumber<int>(latestParts[i]);
        if (!have || !offered) return false;
        if (*have != *offered) return *have < *offered;
    }
    return currentParts.size() < latestParts.size();
}

core::DateTime OVAppUpdateManager::ParseAppearanceDate(std::string_view text) {
    // The minimum date lies so far back that the time gate passes, as it should for a player who
    // was never asked.
    return core::DateTime::TryParseExact(text, DatePattern).value_or(core::DateTime::MinValue);
}

const std::string& OVAppUpdateManager::currentBuildVersion() {
    return app::ApplicationInfo::Version;
}

std::optional<int> OVAppUpdateManager::CurrentSystemVersion() {
    return engine::ParseNumber<int>(app::SystemInfoUtility::SystemVersion());
}

// Reads the stored state before Start schedules the first check, so that check continues the count
// of the last run.
void OVAppUpdateManager::Awake() {
    Current = this;
    optionalUpdatePopupSupposedAppearanceCount = Preferences::GetInt(SupposedAppearanceCountKey, 0);
    // A date stored in a shape that does not read counts as never, rather than stopping the prompt for good.
    lastPopupAppearanceDate = ParseAppearanceDate(Preferences::GetString(LastPopupAppearanceDateKey, ""));
}

void OVAppUpdateManager::Start() {
    Invoke(&OVAppUpdateManager::CheckForUpdates, FirstCheckDelay);
}

void OVAppUpdateManager::OnEnable() {
    app::GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &OVAppUpdateManager::OnConfigUpdated);
}

void OVAppUpdateManager::OnDisable() {
    app::GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &OVAppUpdateManager::OnConfigUpdated);
}

void OVAppUpdateManager::OnDestroy() {
    if (Current == this) Current = nullptr;
}

void OVAppUpdateManager::OnApplicationPause(bool isPaused) {
    if (!isPaused) WillEnterForeground();
}

void OVAppUpdateManager::WillEnterForeground() {
    engine::LogInfo("OVAppUpdateManager: CheckForUpdates");
    CheckForUpdates();
}

void OVAppUpdateManager::OnConfigUpdated(const app::ConfigUpdatedEvent& event) {
    // Configurations of other types are ignored; a check made for them would also add to the
    // optional update's count.
    if (dynamic_cast<const OVAppUpdateSharedConfig*>(event.Config.Get())) CheckForUpdates();
}

// Finds the first entry whose key is this app's name, passing over null entries. Callers look it
// up afresh for each question, so a replaced configuration counts at once. Null means no
// configuration or no matching entry, and the questions built on it then answer false.
const app::OVAppUpdateApplications* OVAppUpdateManager::Row() const {
    const OVAppUpdateSharedConfig* config = OVAppUpdateSharedConfig::OVAppUpdatesLocalConfig();
    if (!config) return nullptr;
    for (const auto& row : config->applications) {
        if (row && row->key == app::ApplicationInfo::OVServicesAppName()) return row.get();
    }
    return nullptr;
}

bool OVAppUpdateManager::CanShowUpdate() const {
    const auto* row = Row();
    return row && row->showUpdate != 0;
}

bool OVAppUpdateManager::IsSystemVersionSupported() const {
    const auto* row = Row();
    const auto system = CurrentSystemVersion();
    const auto lowest = row ? engine::ParseNumber<int>(row->lowestSupportedSystemVersion) : std::nullopt;
    return system && lowest && *system >= *lowest;
}

bool OVAppUpdateManager::IsNewVersionAvailable() const {
    const auto* row = Row();
    return row && IsNewVersionAvailable(currentBuildVersion(), row->latestBuild);
}

bool OVAppUpdateManager::IsUpdateRequired() const {
    const auto* row = Row();
    return row && row->isOptional == 0;
}

bool OVAppUpdateManager::CanShowOptionalUpdatePopupUsingSupposedAppearanceCount() const {
    const auto* row = Row();
    return row && static_cast<std::int64_t>(optionalUpdatePopupSupposedAppearanceCount) >=
                      static_cast<std::int64_t>(row->optionalReminderInterval);
}

bool OVAppUpdateManager::CanShowUpdatePopupUsingTimeInterval() const {
    const OVAppUpdateSharedConfig* config = OVAppUpdateSharedConfig::OVAppUpdatesLocalConfig();
    if (!config) return false;
    const int hours =
        IsUpdateRequired() ? config->config.ShowRequiredPopupDelayHrs : config->config.ShowOptionalPopupDelayHrs;
    return (core::DateTime::Now() - lastPopupAppearanceDate).TotalHours() >= hours;
}

// More than a question: for an optional update that passes the first checks, each call adds one to
// the stored count. With a reminder interval of 3, the first two calls return false and the third
// returns true if enough hours have passed; if not, the count stays and the next call tries again.
// A required update returns before both the counting and the time gate.
bool OVAppUpdateManager::CanShowPopup() {
    if (!IsReady() || isShowingAppUpdatePopup || !CanShowUpdate() || !IsSystemVersionSupported()) return false;
    if (!IsNewVersionAvailable()) return false;
    if (IsUpdateRequired()) return true;
    ++optionalUpdatePopupSupposedAppearanceCount;
    Preferences::SetInt(SupposedAppearanceCountKey, optionalUpdatePopupSupposedAppearanceCount);
    Preferences::Save();
    return CanShowOptionalUpdatePopupUsingSupposedAppearanceCount() && CanShowUpdatePopupUsingTimeInterval();
}

void OVAppUpdateManager::CheckForUpdates() {
    if (!CanShowPopup()) return;
    ShowPopup();
    OnShowPopup();
}

// With the count back at zero, an optional update must again go through its whole interval of
// checks before the next prompt.
void OVAppUpdateManager::OnShowPopup() {
    isShowingAppUpdatePopup = true;
    optionalUpdatePopupSupposedAppearanceCount = 0;
    Preferences::SetInt(SupposedAppearanceCountKey, 0);
    Preferences::Save();
}

void OVAppUpdateManager::ShowPopup() {
    LogUpdateInteraction("show");
    // The date is stored as the alert opens, not when it is answered, so quitting the app with the
    // alert open still counts as having asked.
    lastPopupAppearanceDate = core::DateTime::Now();
    Preferences::SetString(LastPopupAppearanceDateKey, lastPopupAppearanceDate.ToString(DatePattern));
    Preferences::Save();

    // The callbacks may run after this component is gone, so each tests the reference before using
    // it.
    const Ref<OVAppUpdateManager> self = this;
    engine::Alert alert{.title = UpdateText("UpdateAlertTitleText"), .message = UpdateText("UpdateAlertMessageText")};
    alert.buttons.push_back({UpdateText("UpdateAlertAcceptButtonText"), [self] {
                                 if (self) self->GoToStore();
                             }});
    if (IsUpdateRequired()) {
        // There is no declining a required update, so Escape does not put it away either.
        alert.mustAnswer = true;
    } else {
        alert.buttons.push_back({UpdateText("UpdateAlertCancelButtonText"), [self] {
                                     if (self) self->Cancel();
                                 }});
        // Put away without an answer, it is asked again at a later check.
        alert.onCancel = [self] {
            if (self) self->OnPopupClosed();
        };
    }
    app::BackButtonService::TryToSetPaused(false);
    engine::Alert::Show(std::move(alert));
}

// Closing the prompt does not wait for the update: a player who returns from the store on the old
// build is checked again, and a required update asks anew.
void OVAppUpdateManager::GoToStore() {
    LogUpdateInteraction("confirm");
    engine::Application::OpenUrl(StoreListingUtil::GetMarketUrl());
    OnPopupClosed();
}

void OVAppUpdateManager::Cancel() {
    LogUpdateInteraction("cancel");
    OnPopupClosed();
}

void OVAppUpdateManager::OnPopupClosed() {
    isShowingAppUpdatePopup = false;
    app::BackButtonService::TryToSetPaused(false);
}

}  // namespace ui
