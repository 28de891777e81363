/*
 * Turns a pack's stored skin into the immutable, shared art that a snake is drawn with. From
 * demands a head and at least one usable body part, and CheckContent logs the result.
 */
#include "skins/catalogue/skin_asset.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/context/log.h"

namespace skins {

SkinAssetPtr SkinAsset::From(const ScriptableSkinAsset* source) {
    if (!source || !source->headSprite) return nullptr;
    SkinAsset art{.ID = source->ID,
                  .Head = {source->headSprite, source->headScale},
                  .Neck = {source->neckSprite, source->neckScale},
                  .Tail = {source->tailSprite, source->tailScale}};
    // Sprites and scales pair up by index, so the longer list is cut: five sprites with three
    // scales give at most three parts.
    const std::size_t count = std::min(source->bodyListSprite.size(), source->bodyListScale.size());
    for (std::size_t i = 0; i < count; ++i) {
        // A missing sprite is left out together with its scale, which keeps the later pairs
        // matched.
        if (source->bodyListSprite[i]) art.Body.push_back({source->bodyListSprite[i], source->bodyListScale[i]});
    }
    return art.Body.empty() ? nullptr : std::make_shared<const SkinAsset>(std::move(art));
}

void SkinAsset::CheckContent() const {
    app::Log::Verbose("Skin", fmt::format("== {:04} ==================================", ID));
    app::Log::Verbose("Skin", fmt::format("== Head Sprite : {}", Head.Sprite ? "loaded" : "null"));
    app::Log::Verbose("Skin", fmt::format("== Head Scale : {}", Head.Scale));
    app::Log::Verbose("Skin", fmt::format("== Body count : {}", Body.size()));
}

}  // namespace skins
