#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/frame.h"

namespace engine {

/// Runs the objects of all scenes through a frame. Only the engine itself calls it.
class World {
public:
    static void Begin();
    /// Destroys every object, scene, template and asset object.
    static void End();

    /// Everything from the posted actions to the destructions; the clock has already advanced.
    static void RunFrame();
    static void RunPhase(FramePhase phase);

    /// Calls every awake component of an active object, in execution order.
    static void Broadcast(const char* callbackName, const std::function<void(Component&)>& call);

    static void Enlist(Component& component);
    static void Delist(Component& component);
    static void DestroyLater(Object& object);

private:
    static void RunStarts();
    static void RunFixedSteps();
    static void RunDestructions();
};

}  // namespace engine
