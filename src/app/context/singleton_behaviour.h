#pragma once

#include <mutex>
#include <string>

#include "engine/describe/type_of.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace app {

/// The base of a component of which one instance may exist, made on demand. A second one destroys its whole object on
/// waking. `T` is the deriving class, which does its set-up in OnAwake.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    /// The registered instance, else one from the loaded scenes, else a new one.
    static T& Instance() {
        const std::lock_guard lock(LOCK);
        if (!INSTANCE) INSTANCE = engine::Scenes::FindComponent<T>();
        if (!INSTANCE) {
            auto& owner = engine::SceneObject::Create("SGL_" + std::string(engine::QualifiedTypeName<T>()));
            INSTANCE = &owner.AddComponent<T>();
        }
        return *INSTANCE;
    }

    static void ResetInstance() { INSTANCE = nullptr; }

protected:
    virtual void OnAwake() {}

    bool IsRegisteredInstance() const { return INSTANCE.Get() == this; }

    void Awake() final {
        if (INSTANCE) {
            if (!IsRegisteredInstance()) engine::Destroy(&Owner());
            return;
        }
        INSTANCE = static_cast<T*>(this);
        if (_keepAcrossScenes) Owner().KeepAcrossScenes();
        OnAwake();
    }

private:
    static inline Ref<T> INSTANCE;
    static inline std::recursive_mutex LOCK;

    bool _keepAcrossScenes = true;

    DESCRIBE(SingletonBehaviour, (engine::Component), _keepAcrossScenes)
};

}  // namespace app
