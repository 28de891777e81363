#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/describe/type.h"
#include "engine/render/atlas_region.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// How a sprite's own colours are treated before the tint.
enum class SpriteLook {
    Normal,
    Grey,
    Silhouette,  ///< white in the sprite's shape, for shadows, outlines and flashes
};

/// A picture, kept as SVG and rasterised only when drawn, at about the size it then has. The root element gives its
/// `width` and `height` in pixels and may give `data-ppu` (pixels per world unit), `data-pivot="x y"` and
/// `data-border="left bottom right top"`. In the interface a pixel is a canvas unit.
class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 20;

    /// The sprite of "art/<name>.svg", the same one each time. Throws LoadError.
    static SpritePtr Load(std::string_view name);
    /// Null when there is no such file, and also, with an error logged, when it is damaged.
    static SpritePtr TryLoad(std::string_view name);
    /// Throws LoadError.
    static SpritePtr FromSvg(std::string name, std::string svg);
    /// Lets go of the loaded sprites that nobody holds, so that the next Load reads the file again.
    static void ForgetUnused();
    static void ForgetAll();

    const std::string& Name() const { return _name; }
    /// The same picture under another name.
    SpritePtr CloneNamed(std::string name) const { return SpritePtr(new Sprite(*this, std::move(name))); }
    /// In pixels.
    Vec2 Size() const { return _size; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// From 0 to 1, y up.
    Vec2 Pivot() const { return _pivot; }
    /// The margins that slicing does not stretch, in pixels: left, bottom, right, top.
    Vec4 Border() const { return _border; }
    /// In world units, with the pivot at the origin.
    const Rect2& Bounds() const { return _bounds; }
    /// True once every picture made of it has been opaque in every pixel; false before the first.
    bool IsKnownOpaque() const { return _opacity == Opacity::Opaque; }
    /// The part about its middle, from 0 to 1 over the sprite, that every picture made of it has left clear, as the
    /// inside of a frame or a vignette is; empty when there is none or before the first picture.
    Rect2 ClearMiddle() const { return _clearMiddle.value_or(Rect2()); }
    /// The part about its middle that every picture made of it has painted opaque, as the inside of a panel is, from
    /// 0 to 1 over the sprite; the whole of an opaque sprite, and empty when there is none or before the first picture.
    Rect2 OpaqueMiddle() const { return _opaqueMiddle.value_or(Rect2()); }
    /// Whether every picture made of it has painted the part between its borders opaque, which slicing stretches over
    /// the middle of what it draws; false for a sprite without borders and before the first picture.
    bool IsSlicedMiddleOpaque() const { return _opacity != Opacity::Unknown && _isSlicedMiddleOpaque; }

private:
    friend class SpriteImages;

    /// The size levels of a picture across and up.
    struct Levels {
        int across;
        int up;
        bool operator==(const Levels&) const = default;
    };
    struct Image {
        Levels levels;
        SpriteLook look;
        AtlasRegion region;
    };

    Sprite(std::string name, std::string svg);
    /// Shares nothing that is drawn.
    Sprite(const Sprite& other, std::string name)
        : _name(std::move(name)),
          _svg(other._svg),
          _size(other._size),
          _pixelsPerUnit(other._pixelsPerUnit),
          _pivot(other._pivot),
          _border(other._border),
          _bounds(other._bounds) {}

    std::string _name;
    std::string _svg;
    Vec2 _size{0};
    float _pixelsPerUnit = DefaultPixelsPerUnit;
    Vec2 _pivot{0.5f};
    Vec4 _border{0};
    Rect2 _bounds;
    enum class Opacity { Unknown, Opaque, Translucent };

    mutable std::vector<Image> _images;
    mutable AtlasGeneration _atlasGeneration;
    mutable Opacity _opacity = Opacity::Unknown;
    mutable std::optional<Rect2> _clearMiddle;
    mutable std::optional<Rect2> _opaqueMiddle;
    mutable bool _isSlicedMiddleOpaque = true;
};

/// A sprite's name; an empty one is no sprite.
template <>
struct TextForm<SpritePtr> {
    static bool Parse(std::string_view text, SpritePtr& value);
};

}  // namespace engine
