#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

/// A picture may be this many pixels a side, and this many in all, so that decoding one takes at most 16 MB; far
/// above what a player picture needs.
inline constexpr int MaxPictureSide = 4096;
inline constexpr int MaxPicturePixels = 2048 * 2048;

/// A sprite of a photo, such as a downloaded player picture: JPEG or PNG, whatever the file is called. Sprites are
/// drawn from SVG, so the picture is brought down to at most `maxSide` cells a side, each the mean colour of the pixels
/// under it; meant for icons. Null, with a warning, for bytes that are no such picture and for a picture whose header
/// says that it is larger than the bounds above, which is refused before it is decoded.
SpritePtr SpriteFromPicture(std::string name, std::string_view bytes, int maxSide = 48);

}  // namespace engine
