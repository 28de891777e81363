#pragma once

#include <string_view>

#include "engine/describe/type.h"

namespace engine {

/// A key, a button or one direction of an axis, by SDL's names: "key/Space", "mouse/right", "pad/a", "pad/-lefty",
/// "pad/+righttrigger". A key is named by its place on a US keyboard, so WASD keeps its shape in every layout.
struct Control {
    enum class Kind { Key, MouseButton, PadButton, PadAxis };

    Kind kind = Kind::Key;
    int code = 0;
    float direction = 1;

    /// From 0 at rest to 1; of several pads, the one that is pushed furthest.
    float Value() const;
};

template <>
struct TextForm<Control> {
    static bool Parse(std::string_view text, Control& control);
};

}  // namespace engine
