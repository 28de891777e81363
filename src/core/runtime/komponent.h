#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace core {

/// The base of the library's scene components, with a few conveniences that scene files can wire events to.
class Komponent : public engine::Component {
public:
    /// Only in a development build.
    void DebugLog(std::string_view message) const;

    /// Copies a template to this object's place, turned by this object's rotation. Null is ignored.
    void SpawnLocal(const engine::SceneObject* original) const;
    /// Copies a template to its own place.
    void SpawnWorld(const engine::SceneObject* original) const;

    void ToggleSelf() { SetEnabled(!Enabled()); }
    void ToggleSceneObject() { Owner().SetActive(!Owner().ActiveSelf()); }
    void DestroySelf() { engine::Destroy(this); }
    void DestroySceneObject() { engine::Destroy(&Owner()); }
    void DestroyOther(engine::Object* other) { engine::Destroy(other); }

private:
    DESCRIBE(Komponent, (engine::Component), ToggleSelf, ToggleSceneObject, DestroySelf, DestroySceneObject)
};

}  // namespace core
