/*
 * Keeps the process's one Project, made on first use, and looks up layers by name, the first match
 * winning.
 */
#include "engine/app/project.h"

#include <algorithm>

namespace engine {

Project& Project::Current() {
    static Project project;
    return project;
}

int Project::LayerNumber(std::string_view name) {
    const auto found = std::ranges::find(Current().layers, name, &Layer::name);
    return found == Current().layers.end() ? -1 : found->number;
}

}  // namespace engine
