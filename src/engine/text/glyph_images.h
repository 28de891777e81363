#pragma once

#include "engine/render/atlas_region.h"

namespace engine {

class Atlas;
class Typeface;

/// A glyph as it is to appear, whatever its size.
struct GlyphShape {
    const Typeface* face = nullptr;
    unsigned glyph = 0;
    bool italic = false;
    /// In ems on every side, with round corners: a little makes it bolder, and more its outline.
    float growth = 0;
};

/// A white picture of a glyph.
struct GlyphImage {
    AtlasRegion region;
    /// In ems from the pen's position on the baseline. Empty for a glyph that shows nothing.
    Rect2 area;
};

/// A picture that is sharp at that many real pixels to the em, rasterised on first need.
GlyphImage FindGlyphImage(Atlas& atlas, const GlyphShape& shape, float pixelsPerEm);
/// For the atlas's owner, as the atlas goes: lets go of the pictures it held.
void ForgetGlyphImages();

}  // namespace engine
