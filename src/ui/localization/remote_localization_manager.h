#pragma once

#include <memory>
#include <string_view>

namespace liveevents {
class IRuntimeAssets;
}
namespace skins {
struct SnakeAssetLoadingResponse;
}

namespace ui {

/// Downloads corrected and added texts and lays them over the built-in ones. When it fails, those simply stay.
class RemoteLocalizationManager {
public:
    static constexpr char bundleName[] = "RemoteLocalization";

    static void Setup();
    static void Reset() { isLoading = false; }
    static void Load();
    static void AddKeysToCurrentLocalizationDictionary(std::string_view fileName);

private:
    static void FinishLoading(const skins::SnakeAssetLoadingResponse& response);
    static void SetupLocalization();

    static inline std::shared_ptr<liveevents::IRuntimeAssets> Assets;
    static inline bool isLoading = false;
};

}  // namespace ui
