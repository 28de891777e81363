#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bounds.h"

namespace engine {

/// What shapes drawn later will paint over opaquely, in pixels, so that what they cover need not be sent.
class HiddenAreas {
public:
    /// A part of a quad, from `from` to `to` in shares of it: 0 to 1 across and up.
    struct Part {
        Vec2 from;
        Vec2 to;
    };

    /// From areas of the screen; empty ones are left out.
    void Set(std::span<const Rect2> areas, const Affine& screenToPixels);
    bool IsEmpty() const { return _areas.empty(); }
    /// Whether a single area holds all of `bounds`.
    bool Hides(const Rect2& bounds) const;
    /// Into `parts`, which it clears first: the parts of an upright quad in pixels that no area covers, as few as
    /// cutting about each area in turn gives. The whole quad when none covers any of it.
    void UnhiddenParts(const Quad& pixels, std::vector<Part>& parts) const;

private:
    /// The parts of `part` that no area from `firstArea` on covers.
    void AddUnhiddenParts(const Quad& pixels, Part part, std::size_t firstArea, std::vector<Part>& parts) const;

    std::vector<Rect2> _areas;
};

}  // namespace engine
