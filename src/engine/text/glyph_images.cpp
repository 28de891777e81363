#include "engine/text/glyph_images.h"

#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

/// Small glyphs are shrunk as they are drawn, which keeps them sharp wherever they lie between pixels.
constexpr float SmallTextOversampling = 1.4f;
constexpr float SmallTextPixels = 48;
constexpr float SmallestEm = 8;
constexpr float LargestEm = 300;
constexpr int GrowthStepsPerEm = 256;
constexpr float LargestGrowth = 0.5f;
constexpr int Opaque = 255;

struct GlyphKey {
    const Typeface* face;
    unsigned glyph;
    bool italic;
    int growthSteps;
    int level;

    bool operator==(const GlyphKey&) const = default;
};

struct KeyHash {
    std::size_t operator()(const GlyphKey& key) const {
        const std::size_t shape = ((key.glyph * 2 + key.italic) * GrowthStepsPerEm + key.growthSteps) * 32 + key.level;
        return shape ^ std::hash<const Typeface*>()(key.face);
    }
};

/// Of the atlas whose generation this is.
std::unordered_map<GlyphKey, GlyphImage, KeyHash> images;
AtlasGeneration imagesGeneration;

int CoverageAt(const GlyphMask& mask, int x, int y) {
    return x >= 0 && y >= 0 && x < mask.size.x && y < mask.size.y ? mask.coverage[y * mask.size.x + x] : 0;
}

bool IsOnEdge(const GlyphMask& mask, int x, int y) {
    return std::min({CoverageAt(mask, x - 1, y), CoverageAt(mask, x + 1, y), CoverageAt(mask, x, y - 1),
                     CoverageAt(mask, x, y + 1)}) < Opaque;
}

/// For each pixel of a square with `reach` pixels around its middle one, how far inside a disc it is, in 255ths.
std::vector<int> DiscDepths(float radius, int reach) {
    std::vector<int> depths;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) depths.push_back(RoundToInt((radius - glm::length(Vec2(x, y))) * Opaque));
    }
    return depths;
}

/// Stamps a disc on every pixel of the glyph's edge. Unlike stroking the outline this cannot fold over in tight
/// corners. A pixel's coverage tells how far the edge lies beyond it, which keeps the result smooth.
GlyphMask Grown(const GlyphMask& mask, float radius) {
    const int reach = CeilToInt(radius);
    const int margin = reach + 1;
    const int side = 2 * reach + 1;
    const std::vector<int> depths = DiscDepths(radius, reach);
    GlyphMask grown{mask.corner + Vec2i(-margin, margin), mask.size + 2 * margin};
    grown.coverage.resize(static_cast<std::size_t>(grown.size.x) * grown.size.y);

    const auto stamp = [&](int left, int top, int coverage) {
        for (int y = 0; y < side; ++y) {
            std::uint8_t* row = &grown.coverage[(top + y) * grown.size.x + left];
            const int* depth = &depths[y * side];
            for (int x = 0; x < side; ++x)
                row[x] = static_cast<std::uint8_t>(Clamp<int>(depth[x] + coverage, row[x], Opaque));
        }
    };
    for (int y = 0; y < mask.size.y; ++y) {
        for (int x = 0; x < mask.size.x; ++x) {
            const int coverage = CoverageAt(mask, x, y);
            if (coverage == 0) continue;
            if (coverage < Opaque || IsOnEdge(mask, x, y)) stamp(x + margin - reach, y + margin - reach, coverage);
            if (coverage == Opaque) grown.coverage[(y + margin) * grown.size.x + x + margin] = Opaque;
        }
    }
    return grown;
}

GlyphImage Rasterize(Atlas& atlas, const GlyphKey& key) {
    const float em = ScaleOfLevel(key.level);
    const GlyphMask plain = key.face->Render(key.glyph, em, key.italic);
    if (plain.coverage.empty()) return {};
    const GlyphMask mask = Grown(plain, static_cast<float>(key.growthSteps) / GrowthStepsPerEm * em);
    if (std::max(mask.size.x, mask.size.y) > Atlas::LargestPicture) return {};

    Bitmap bitmap(mask.size);
    std::ranges::transform(mask.coverage, bitmap.pixels.begin(), [](std::uint8_t c) { return Rgba32{c, c, c, c}; });
    const Vec2 bottomLeft(mask.corner.x, mask.corner.y - mask.size.y);
    return {atlas.Add(bitmap), Rect2::FromCorners(bottomLeft / em, (bottomLeft + Vec2(mask.size)) / em)};
}

const GlyphImage* FindInOtherSize(Atlas& atlas, GlyphKey key) {
    const int wanted = key.level;
    for (const int step : {1, -1, 2, -2, 3, -3}) {
        key.level = wanted + step;
        const auto found = images.find(key);
        if (found != images.end() && atlas.Use(found->second.region)) return &found->second;
    }
    return nullptr;
}

}  // namespace

GlyphImage FindGlyphImage(Atlas& atlas, const GlyphShape& shape, float pixelsPerEm) {
    if (imagesGeneration != atlas.Generation()) {
        imagesGeneration = atlas.Generation();
        images.clear();
    }
    const float wantedEm = pixelsPerEm < SmallTextPixels ? pixelsPerEm * SmallTextOversampling : pixelsPerEm;
    const GlyphKey key{shape.face, shape.glyph, shape.italic,
                       RoundToInt(Clamp(shape.growth, 0.f, LargestGrowth) * GrowthStepsPerEm),
                       SizeLevel(Clamp(wantedEm, SmallestEm, LargestEm))};
    // A glyph that shows nothing holds no place, and so stays.
    if (const auto found = images.find(key); found != images.end() && atlas.Use(found->second.region)) {
        return found->second;
    }
    if (const GlyphImage* other = atlas.HasTimeToRefine() ? nullptr : FindInOtherSize(atlas, key)) return *other;
    return images[key] = Rasterize(atlas, key);
}

void ForgetGlyphImages() {
    images.clear();
    imagesGeneration = {};
}

}  // namespace engine
