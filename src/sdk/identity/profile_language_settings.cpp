/*
 * Reloads the game's texts either at once or through the local user's pending actions; the stored
 * language code is not passed along.
 */
#include "sdk/identity/profile_language_settings.h"

#include "player/profile/local_user.h"
#include "ui/localization/localization_manager.h"

namespace sdk {

void ProfileLanguageSettings::ChangeGameLanguage(bool immediately) {
    if (!immediately) {
        QueueGameLanguageChange();
        return;
    }
    // An immediate reload makes a queued one pointless, so it is taken back first to avoid loading
    // the texts twice.
    player::LocalUser::TryRemovePendingAction(this, &ProfileLanguageSettings::SetGameLanguage);
    SetGameLanguage();
}

void ProfileLanguageSettings::SetGameLanguage() {
    ui::LocalizationManager& localization = ui::LocalizationManager::Instance();
    if (localization.Initialised()) localization.ReloadLocalization();
}

void ProfileLanguageSettings::QueueGameLanguageChange() {
    player::LocalUser::TryAddPendingAction(this, &ProfileLanguageSettings::SetGameLanguage);
}

}  // namespace sdk
