#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scene/asset_references.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_object.h"
#include "engine/scene/component.h"
#include "skins/catalogue/skin_item.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace skins {
class Skin;
class UISkinItem;
}  // namespace skins

namespace ui {

class CenterBannerUI;

struct BiomeBackground {
    skins::SkinBiomeType biomeType = skins::SkinBiomeType::NoCategory;
    /// The name of a sprite.
    std::string BackgroundAssetPath;

    DESCRIBE(BiomeBackground, (), biomeType, BackgroundAssetPath)
};

/// A biome's picture, which takes memory only between Load and Unload.
class BiomeBackgroundInstance : public app::OneTimeResourcesAssetReference<engine::Sprite> {
public:
    explicit BiomeBackgroundInstance(const BiomeBackground& background)
        : OneTimeResourcesAssetReference(background.BackgroundAssetPath) {}
};

class BiomeBackgroundDatabase : public engine::AssetObject {
public:
    /// The first entry stands in for a biome without one. Null when there is none at all.
    const BiomeBackground* FindBackgroundAsset(skins::SkinBiomeType biome) const;

private:
    std::vector<BiomeBackground> _backgrounds;

    DESCRIBE(BiomeBackgroundDatabase, (engine::AssetObject), _backgrounds)
};

/// The banner that suggests one of the player's skins, shown in its homeland, and starts a match in it. A player with
/// no other skin is shown the one they wear.
class UpdatedRandomSkinCenterBanner : public engine::Component {
public:
    void OnUseButtonPressed();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Shows the held skin, or a fresh draw where the player does not own it.
    void SetUp();
    void ShowSkin(const std::shared_ptr<skins::Skin>& skin);
    void ShowBackground();
    void ReleaseBackground();

    Ref<CenterBannerUI> _banner;
    Ref<BiomeBackgroundDatabase> _backgrounds;
    Ref<skins::UISkinItem> _skinItem;
    Ref<engine::Image> _picture;
    Ref<engine::Text> _title;
    Ref<engine::Text> _bio;
    Ref<engine::Button> _useButton;

    std::shared_ptr<skins::Skin> _skin;
    std::optional<BiomeBackgroundInstance> _loadedBackground;

    DESCRIBE(UpdatedRandomSkinCenterBanner, (engine::Component), _banner, _backgrounds, _skinItem, _picture, _title,
             _bio, _useButton, OnUseButtonPressed)
};

}  // namespace ui
