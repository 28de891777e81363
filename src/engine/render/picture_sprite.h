#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

/// A sprite of a photo or any other raster picture (JPEG, PNG), such as a downloaded player picture. Sprites are
/// drawn from SVG, so the picture is brought down to at most `maxSide` pixels a side and kept as coloured cells;
/// meant for icons. Null, with a warning, for bytes that are no picture.
SpritePtr SpriteFromPicture(std::string name, std::string_view bytes, int maxSide = 48);

}  // namespace engine
