#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/asset_bundle.h"
#include "engine/scene/asset_object.h"
#include "skins/packs/snake_asset_loading_response.h"

namespace liveevents {

enum class AssetBundleType {
    None,
    LocalAssetBundle,  ///< a file that ships with the game
    Catalog,           ///< a key of the content service
    S3AssetBundle,     ///< a file in the player's data folder
};

/// One piece of extra content, wherever it comes from. Its owner keeps it for as long as the assets are needed; a load
/// whose source has been let go ends without its completion.
class IRuntimeAssets {
public:
    using Completion = std::function<void(const skins::SnakeAssetLoadingResponse&)>;

    virtual ~IRuntimeAssets() = default;

    virtual const std::string& BundleName() const = 0;
    virtual void SetBundleName(std::string name) = 0;
    /// Answers in a later frame, unless the device cannot take downloads at all.
    virtual void Load(Completion completion) = 0;
    /// What was taken from it stays usable.
    virtual void Unload() = 0;
    /// Whether the load brought anything.
    virtual bool ValidateLoad() const = 0;
    /// For an asset that may well be absent: GetAsset can log that as an error.
    virtual bool HasAsset(std::string_view name) const = 0;

    /// The asset of that name, or nothing. `T` is std::string for a text, Sprite, AudioClip, SceneObject for a
    /// template, or a class of asset object.
    template <class T>
    auto GetAsset(std::string_view name) const {
        const engine::AssetBundle* bundle = BundleWith(name);
        if constexpr (std::is_same_v<T, std::string>) {
            return bundle ? bundle->FindText(name) : std::nullopt;
        } else if constexpr (std::is_same_v<T, engine::Sprite>) {
            return bundle ? bundle->FindSprite(name) : nullptr;
        } else if constexpr (std::is_same_v<T, engine::AudioClip>) {
            return bundle ? bundle->FindClip(name) : nullptr;
        } else if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return bundle ? bundle->FindTemplate(name) : nullptr;
        } else {
            return bundle ? dynamic_cast<T*>(bundle->FindObject(name)) : nullptr;
        }
    }

private:
    virtual const engine::AssetBundle* BundleWith(std::string_view assetName) const = 0;
};

class RuntimeAssetBundles {
public:
    /// A new, empty source; null for None and for an unknown type.
    static std::shared_ptr<IRuntimeAssets> GetAssets(AssetBundleType type, std::string bundleName);
};

}  // namespace liveevents
