#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_atlas.h"
#include "engine/scene/asset_object.h"
#include "engine/scene/component.h"

namespace ui {

using engine::SpriteAtlas;

/// The two asset files of one tag.
class SpriteAtlasInfo {
public:
    const std::string& AtlasTag() const { return _atlasTag; }
    const std::string& GetResourceName(bool isHD) const { return isHD ? _resourceNameHD : _resourceNameSD; }

private:
    std::string _atlasTag;
    std::string _resourceNameHD;
    std::string _resourceNameSD;

    DESCRIBE(SpriteAtlasInfo, (), _atlasTag, _resourceNameHD, _resourceNameSD)
};

/// Answers requests for atlases, with the lighter ones on a device with little memory.
class SpriteAtlasLoader : public engine::Component {
public:
    void OnSpriteAtlasRequested(std::string_view atlasTag, const SpriteAtlas::Callback& callback);

private:
    void OnEnable() override { SpriteAtlas::Requested.Add(this, &SpriteAtlasLoader::OnSpriteAtlasRequested); }
    void Start() override;
    void OnDisable() override { SpriteAtlas::Requested.Remove(this, &SpriteAtlasLoader::OnSpriteAtlasRequested); }

    bool _isHD = true;
    std::vector<SpriteAtlasInfo> _atlases;

    DESCRIBE(SpriteAtlasLoader, (engine::Component), _atlases)
};

/// Finds assets in a list by name. One that has the name but is no `T` comes as null.
class AssetHelper {
public:
    template <class T>
    static std::vector<T*> GetAssets(std::span<engine::Object* const> assetList, std::string_view assetName) {
        std::vector<T*> found;
        for (engine::Object* asset : assetList) {
            if (asset && asset->Name() == assetName) found.push_back(dynamic_cast<T*>(asset));
        }
        return found;
    }
    /// The first with that name.
    template <class T>
    static T* GetAsset(std::span<engine::Object* const> assetList, std::string_view assetName) {
        const std::vector<T*> found = GetAssets<T>(assetList, assetName);
        return found.empty() ? nullptr : found.front();
    }
};

}  // namespace ui
