#pragma once

#include "engine/scene/component.h"

namespace core {

/// Destroying objects now or later, and telling templates from live objects. Null is harmless throughout.
class EngineObjects {
public:
    /// A shorter delay is none.
    static constexpr float EPSILON_SECONDS = 0.01f;

    /// At the end of the frame in which that much game time has passed.
    static void Destroy(engine::Object* obj, float inSeconds = 0);

    static bool IsInTemplateAsset(const engine::SceneObject* obj) { return obj && !obj->GetScene(); }
    static bool IsInTemplateAsset(const engine::Component* comp) { return comp && IsInTemplateAsset(&comp->Owner()); }
};

}  // namespace core
