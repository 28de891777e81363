/*
 * Fetches the downloaded text files and merges them into LocalizationManager's two tables. Setup
 * has to run before Load, since it obtains the asset bundle that Load needs.
 */
#include "ui/localization/remote_localization_manager.h"

#include "app/auth/authentication_manager.h"
#include "app/context/global_context.h"
#include "app/context/log.h"
#include "engine/app/application.h"
#include "liveevents/content/runtime_assets.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/localization_manager.h"

namespace ui {

void RemoteLocalizationManager::Setup() {
    if (!Assets) {
        Assets = liveevents::RuntimeAssetBundles::GetAssets(liveevents::AssetBundleType::Catalog, bundleName);
        engine::Application::Quitting.Add([] { Assets.reset(); });
    }
    // Lets a reload start its own download even while an earlier one is pending.
    Reset();
}

void RemoteLocalizationManager::Load() {
    if (!app::AuthenticationManager::IsRemoteFeaturesEnabled() || isLoading) return;
    if (!Assets) return app::DebugLog::Error("Remote Localization: Asset Not Found");
    if (!app::GlobalContext::Get()) return app::DebugLog::Error("Global Context Is null");
    // Set before the call, because FinishLoading clears it and might run within Load.
    isLoading = true;
    Assets->Load(FinishLoading);
}

void RemoteLocalizationManager::FinishLoading(const skins::SnakeAssetLoadingResponse& response) {
    isLoading = false;
    // The assets may have been released on quitting in the meantime.
    if (response.Success && Assets) SetupLocalization();
}

void RemoteLocalizationManager::SetupLocalization() {
    // The language is read on completion, so a change during the download is respected.
    AddKeysToCurrentLocalizationDictionary(
        LocalizationHelper::GetLocalizationFileName(LocalizationManager::Instance().LoadedLanguageCode()));
}

void RemoteLocalizationManager::AddKeysToCurrentLocalizationDictionary(std::string_view fileName) {
    const auto layOver = [](LocalizationTable& live, std::string_view name) {
        if (!Assets->HasAsset(name)) return;
        auto remote = LocalizationObjectProvider::LoadLocalizationFromTextAsset(Assets->GetAsset<std::string>(name));
        if (!remote) return;
        // merge moves over only the keys that `remote` lacks: a downloaded A replaces the built-in
        // A, and a built-in B survives.
        remote->merge(live);
        live = std::move(*remote);
    };
    LocalizationManager& manager = LocalizationManager::Instance();
    layOver(manager.EnglishLocalizationItems, "localization_en");
    // For a language outside the pickable ones only the English table is updated.
    for (const std::string& code : LocalizationHelper::GetAllLanguageCodes()) {
        if (LocalizationHelper::GetLocalizationFileName(code) == fileName) {
            layOver(manager.CurrentLocalizationItems, fileName);
        }
    }
}

}  // namespace ui
