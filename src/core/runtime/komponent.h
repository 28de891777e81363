#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace core {

class TimeInterval;

/// A component with ready-made actions (spawn, toggle, destroy) that scene files can wire events to.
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

    // Older names for DelayedRoutine. They only make the routine; KInvoke also runs it.
    static Routine InvokeNextFrame(std::function<void()> action) { return InvokeNextFrameIf(std::move(action), {}); }
    static Routine InvokeNextFrameIf(std::function<void()> action, std::function<bool()> condition);
    static Routine DelayInvoke(std::function<void()> action, const TimeInterval& interval);

private:
    DESCRIBE(Komponent, (engine::Component), ToggleSelf, ToggleSceneObject, DestroySelf, DestroySceneObject)
};

}  // namespace core
