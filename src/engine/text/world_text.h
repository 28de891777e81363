#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace engine {

/// A text in the world, such as a name over a head. Its font size is in its object's units, its alignment tells which
/// point of it lies at the object's position, and it never wraps.
class WorldText : public Renderer, public TextFormat, public TextEffects {
public:
    std::string text;
    Color color;

    WorldText() { fontSize = 1; }

    Rect2 WorldBounds() const override;

private:
    const TextLayout& Layout() const;
    void Draw(Painter& painter, const Affine& worldToScreen) const override;

    mutable TextLayout _layout;

    DESCRIBE(WorldText, (Renderer, TextFormat, TextEffects), text, color)
};

}  // namespace engine
