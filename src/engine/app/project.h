#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/describe/describe.h"

namespace engine {

/// What assets/project.xml says about the game as a whole.
struct Project {
    struct Layer {
        std::string name;
        int number = 0;

        DESCRIBE(Layer, (), name, number)
    };

    std::string name;
    std::string company;
    std::string identifier;
    std::string version;
    /// In the order of their build indices. The first is loaded at launch.
    std::vector<std::string> scenes;
    /// Asset objects that are loaded, in this order, before any start-up hook of the later phases.
    std::vector<std::string> preloaded;
    std::vector<Layer> layers;

    static Project& Current();
    /// -1 when no layer has that name.
    static int LayerNumber(std::string_view name);

    DESCRIBE(Project, (), name, company, identifier, version, scenes, preloaded, layers)
};

}  // namespace engine
