#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

/// The UI as a player finds it at this moment, for scripts and tests.
namespace engine {

class DisplayList;

struct TapTarget {
    /// In screen pixels from the lower left. Nothing when the object cannot be tapped.
    std::optional<Vec2> point;
    /// Why not, as a sentence for the author of the script.
    std::string error;
};

/// Where a tap reaches the active object of that name, or whose path ends in that way ("Popup/Close"). Of several such
/// objects, the first that can be reached is meant.
TapTarget FindTapTarget(std::string_view name);

/// The names of the interactable controls, and other objects that take clicks, which a tap would reach.
std::vector<std::string> TappableNames();
/// The same on a display collected once for several questions.
std::vector<std::string> TappableNames(const DisplayList& display);

/// The texts on screen, back to front, without their markup.
std::vector<std::string> VisibleTexts();
std::vector<std::string> VisibleTexts(const DisplayList& display);

}  // namespace engine
