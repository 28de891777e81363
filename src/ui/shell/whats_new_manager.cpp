/*
 * Decides when the what's-new popup is due and carries it from request to dismissal. A state
 * change runs the checks and posts a request on the observer bus; the panel appears only once Show
 * is called, which also stores the version that later checks read. The checks and the text both
 * start from the first enabled configuration row, looked up afresh on each call.
 */
#include "ui/shell/whats_new_manager.h"

#include "app/config/player_rows.h"
#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "player/profile/local_user.h"
#include "ui/localization/localization_manager.h"

namespace ui {
namespace {

using engine::Preferences;

// Whole entries are compared, so "12" is not found in "112,120".
bool ListsVersion(const std::string& versions, std::string_view version) {
    if (versions.empty()) return false;
    const std::vector<std::string_view> listed = engine::Split(versions, ',');
    return std::ranges::find(listed, version) != listed.end();
}

std::string AppVersionCode() {
    return std::to_string(app::ApplicationInfo::VersionCode);
}

}  // namespace

void WhatsNewManager::Awake() {
    Manager = this;
}

void WhatsNewManager::OnDestroy() {
    // Another instance may have taken the slot in its own Awake, and that one must stay
    // registered.
    if (Manager == this) Manager = nullptr;
}

const app::WhatsNewConfig* WhatsNewManager::GetCurrentWhatsNew() {
    const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    if (!config) return nullptr;
    // Row order decides: an enabled row that does not list this version still hides later rows
    // that do. The pointer belongs to the configuration, so read it at once rather than keep it.
    for (const auto& row : config->WhatsNew) {
        if (row && row->Enabled) return row.get();
    }
    return nullptr;
}

bool WhatsNewManager::HasShownWhatsNewInCurrentVersion() {
    const app::WhatsNewConfig* row = GetCurrentWhatsNew();
    // No row answers true, which keeps the popup away. With a row for "41,42" and 41 stored, a
    // player now on 42 counts as served; with 40 stored the popup is still due.
    return !row || ListsVersion(row->Versions, Preferences::GetString(LastShownVersionKey, ""));
}

bool WhatsNewManager::HasWhatsNewContent() {
    const app::WhatsNewConfig* row = GetCurrentWhatsNew();
    return row && ListsVersion(row->Versions, AppVersionCode());
}

bool WhatsNewManager::ShouldShowWhatsNewPopup() {
    using player::LocalUser;
    return Manager && GetCurrentWhatsNew() && LocalUser::HasCompletedTutorial() && LocalUser::HasPlayedFirstGame() &&
           game::CoreGameController::IsInState(game::gameState::onEndMenu) && !HasShownWhatsNewInCurrentVersion() &&
           HasWhatsNewContent();
}

void WhatsNewManager::OnStateChanged() {
    if (ShouldShowWhatsNewPopup()) ShowWhatsNewPopup();
}

void WhatsNewManager::ShowWhatsNewPopup() {
    app::GlobalObserver::NotifyObservers(OnShowPopupEvent(Manager.Get(), false));
}

void WhatsNewManager::Show() {
    // Stored here, as the popup comes up: one dropped for another on screen waits for the next menu.
    Preferences::SetString(LastShownVersionKey, AppVersionCode());
    Preferences::Save();
    if (WhatsNewUI) WhatsNewUI->SetActive(true);
    app::BackButtonService::TryToRegisterAction(this, true);
}

void WhatsNewManager::DismissWhatsNewPopup() {
    app::BackButtonService::TryToUnregisterAction(this);
    if (WhatsNewUI) WhatsNewUI->SetActive(false);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

std::string WhatsNewManager::GetWhatsNewText() {
    const app::WhatsNewConfig* row = GetCurrentWhatsNew();
    return row ? LocalizationManager::Instance().GetLocalizedText(row->WhatsNewLocalizationID, "") : "";
}

void WhatsNewUIController::Start() {
    UpdateDescription();
    _isReady = true;
}

void WhatsNewUIController::OnEnable() {
    // Does nothing until Start has filled the text once; later enablings read it again, so a
    // changed row or language shows.
    if (_isReady) UpdateDescription();
}

void WhatsNewUIController::UpdateDescription() {
    if (WhatsNewDescription) WhatsNewDescription->text = WhatsNewManager::GetWhatsNewText();
}

}  // namespace ui
