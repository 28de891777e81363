#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/asset_object.h"

namespace skins {

/// One skin's art as a pack stores it. Its name is the key by which the pack finds it.
class ScriptableSkinAsset : public engine::AssetObject {
public:
    int ID = 0;
    engine::SpritePtr headSprite;
    float headScale = 1;
    std::vector<engine::SpritePtr> bodyListSprite;
    std::vector<float> bodyListScale;
    engine::SpritePtr neckSprite;
    float neckScale = 1;
    engine::SpritePtr tailSprite;
    float tailScale = 1;

private:
    /// For art that stands inside a pack's file, and so has no file name of its own.
    void SetName(std::string key) { AssetObject::SetName(std::move(key)); }

    DESCRIBE(ScriptableSkinAsset, (engine::AssetObject), ID, headSprite, headScale, bodyListSprite, bodyListScale,
             neckSprite, neckScale, tailSprite, tailScale, SetName)
};

struct SkinPart {
    /// Null for a neck or a tail that the skin does not have.
    engine::SpritePtr Sprite;
    float Scale = 1;
};

/// The art that a snake is drawn with. It always has a head and at least one body part.
struct SkinAsset {
    int ID = 0;
    SkinPart Head;
    SkinPart Neck;
    SkinPart Tail;
    std::vector<SkinPart> Body;

    /// Null without a source, or when that lacks a head or a body.
    static std::shared_ptr<const SkinAsset> From(const ScriptableSkinAsset* source);

    /// Describes the art in the developers' log.
    void CheckContent() const;
};

using SkinAssetPtr = std::shared_ptr<const SkinAsset>;

}  // namespace skins
