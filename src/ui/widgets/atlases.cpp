/*
 * Loads the HD or SD asset listed for a requested atlas tag and passes it to the callback; a tag
 * that is not listed gets no answer.
 */
#include "ui/widgets/atlases.h"

#include "app/device/device_info.h"

namespace ui {

void SpriteAtlasLoader::Start() {
    _isHD = !app::RamHelper::IsLowEndDevice();
}

void SpriteAtlasLoader::OnSpriteAtlasRequested(std::string_view atlasTag, const SpriteAtlas::Callback& callback) {
    const auto info = std::ranges::find(_atlases, atlasTag, &SpriteAtlasInfo::AtlasTag);
    if (info != _atlases.end()) callback(engine::AssetObject::Load<SpriteAtlas>(info->GetResourceName(_isHD)));
}

}  // namespace ui
