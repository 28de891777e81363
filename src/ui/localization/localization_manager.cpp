/*
 * Keeps the texts of the current language and of English in two tables and answers lookups from
 * them. The first lookup or Awake, whichever comes first, loads the built-in files and then starts
 * the download that is laid over them. Each settings update repeats the whole load, so a changed
 * language takes effect without a restart. Other code reaches the one instance through Instance(),
 * which creates it if the scene has none.
 */
#include "ui/localization/localization_manager.h"

#include "engine/scene/scene.h"
#include "engine/ui/alert/alert_window.h"
#include "engine/ui/ui_language.h"
#include "liveevents/events/live_event_manager.h"
#include "player/settings/global_game_settings.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/remote_localization_manager.h"

namespace ui {
namespace {

// A missing or malformed file gives an empty table, so lookups move on to English and then to the
// default.
LocalizationTable BuiltIn(std::string_view code) {
    return LocalizationObjectProvider::LoadLocalization(LocalizationHelper::GetLocalizationFileName(code))
        .value_or(LocalizationTable());
}

}  // namespace

LocalizationManager& LocalizationManager::Instance() {
    if (!instance) instance = engine::Scenes::FindComponent<LocalizationManager>();
    // The result is not stored here: Awake of the new component sets `instance`, and the line
    // below depends on that.
    if (!instance) engine::SceneObject::Create("Localization Manager").AddComponent<LocalizationManager>();
    return *instance;
}

void LocalizationManager::Awake() {
    // The first instance wins; a later one takes its whole scene object with it.
    if (instance && instance != this) return engine::Destroy(&Owner());
    instance = this;
    Owner().KeepAcrossScenes();
    if (!_initialised) InitLocalization();
}

void LocalizationManager::OnEnable() {
    player::GlobalGameSettings::OnSettingsUpdated.Add(this, [this] { ReloadLocalization(); });
}

void LocalizationManager::OnDisable() {
    // The handler captures `this`, so it must not stay registered after the component is gone.
    player::GlobalGameSettings::OnSettingsUpdated.RemoveAll(this);
}

std::string LocalizationManager::GetLocalizedText(std::string_view localizationKey, std::string_view defaultText) {
    if (!_initialised) InitLocalization();
    // An entry whose text is empty still counts as found and hides the English one.
    for (const LocalizationTable* table : {&CurrentLocalizationItems, &EnglishLocalizationItems}) {
        if (const auto found = table->find(localizationKey); found != table->end()) return found->second;
    }
    return std::string(defaultText);
}

std::string LocalizationManager::GetLocalizedCountText(std::string_view localizationKey, std::int64_t count,
                                                       std::string_view defaultText) {
    if (!_initialised) InitLocalization();
    const std::string_view form = LocalizationHelper::PluralForm(_loadedLanguageCode, count);
    // Only the language's own table: another language's singular would be wrong here.
    if (!form.empty()) {
        // With Polish loaded and a count of 3, the key "Coins" is looked up as "CoinsFew".
        const auto found = CurrentLocalizationItems.find(std::string(localizationKey).append(form));
        if (found != CurrentLocalizationItems.end()) return found->second;
    }
    return GetLocalizedText(localizationKey, defaultText);
}

const std::string& LocalizationManager::LoadedLanguageCode() {
    if (!_initialised) InitLocalization();
    return _loadedLanguageCode;
}

void LocalizationManager::LoadLocalization(std::optional<std::string> languageCode) {
    if (languageCode) LocalizationHelper::CheckForUnknownHalvaneLanguageCode(*languageCode);
    // The prefix is 13 characters long, so "localization_pt" leaves "pt".
    const std::size_t prefixLength = LocalizationHelper::GetLocalizationFileName("").size();
    _loadedLanguageCode =
        languageCode ? *languageCode : LocalizationHelper::LocalizationFileName().substr(prefixLength);
    EnglishLocalizationItems = BuiltIn("en");
    // For English the table is copied, which saves a second read. The two remain separate, so
    // downloaded texts have to be laid over both.
    CurrentLocalizationItems = _loadedLanguageCode == "en" ? EnglishLocalizationItems : BuiltIn(_loadedLanguageCode);
    engine::AlertWindow::TextFont = engine::FontFromName(_loadedLanguageCode).value_or(engine::Font::Default);
    engine::UiLanguage::Set(_loadedLanguageCode);
}

void LocalizationManager::LoadRemoteLocalization() {
    RemoteLocalizationManager::Setup();
    RemoteLocalizationManager::Load();
}

void LocalizationManager::InitLocalization(std::optional<std::string> languageCode) {
    LoadLocalization(std::move(languageCode));
    // Must be set before the download starts: its completion asks for LoadedLanguageCode, which
    // would begin another load if the flag were still false.
    _initialised = true;
    LoadRemoteLocalization();
}

void LocalizationManager::ReloadLocalization(std::optional<std::string> languageCode) {
    InitLocalization(std::move(languageCode));
    if (liveevents::LiveEventManager* events = liveevents::LiveEventManager::Current) {
        events->SetupLocalization(LocalizationHelper::LocalizationFileName());
    }
}

std::string LocalizedSkinName(int skinID, std::string_view fallback) {
    // Skin 7 is looked up as "SnakeSkinName7Text".
    return LocalizationManager::Instance().GetLocalizedText(fmt::format("SnakeSkinName{}Text", skinID), fallback);
}

}  // namespace ui
