#pragma once

#include <memory>
#include <optional>
#include <string>

#include "liveevents/content/runtime_assets.h"
#include "skins/packs/snake_asset_loading_response.h"
#include "support/app_test.h"

namespace test {

/// The app with the network's watch and the root that downloaded content comes through: what event bundles and skin
/// packs need to load.
class ContentTest : public AppTest {
protected:
    void StartContent(const std::string& features = FrameworkFeatures) {
        StartApp(features);
        LoadObjects(R"(<object name="Network"><NetworkAvailabilityManager/></object>
                       <object template="liveevents/content_root"/>)");
    }

    struct LoadedBundle {
        std::shared_ptr<liveevents::IRuntimeAssets> assets;
        skins::SnakeAssetLoadingResponse answer;
    };

    /// Loads a bundle as the game does and waits for the answer, which never comes inside the call.
    LoadedBundle LoadBundle(liveevents::AssetBundleType type, std::string name) {
        std::optional<skins::SnakeAssetLoadingResponse> answer;
        auto assets = liveevents::RuntimeAssetBundles::GetAssets(type, std::move(name));
        assets->Load([&](const skins::SnakeAssetLoadingResponse& given) { answer = given; });
        EXPECT_FALSE(answer) << "answered inside the call";
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return {std::move(assets), answer.value_or(skins::SnakeAssetLoadingResponse())};
    }
};

}  // namespace test
