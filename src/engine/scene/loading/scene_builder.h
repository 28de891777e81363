#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/loading/detached.h"

namespace engine {

/// The top objects of a scene file, not yet awake. Throws LoadError.
std::vector<Detached> BuildScene(const std::string& path);

/// The tree of a template file. `onShaped` is told once its objects and components exist, before any field is read.
Detached BuildTemplate(std::string_view name, const std::function<void(SceneObject&)>& onShaped);

}  // namespace engine
