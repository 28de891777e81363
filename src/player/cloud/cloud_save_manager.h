#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace player {

/// Keeps the profile in step with its copy on the back end.
class CloudSaveManager : public engine::Component {
public:
    void LoadCloudSaveData(std::function<void()> completion);
};

}  // namespace player
