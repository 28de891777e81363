#pragma once

#include <string>

#include "core/runtime/delayed_event.h"
#include "core/runtime/komponent.h"
#include "engine/describe/type_of.h"
#include "engine/scene/scene.h"

namespace core {

/// What all component singletons share, whatever their class.
class KomponentSingletonBase : public Komponent {
public:
    bool IsKeepAcrossScenes() const { return m_KeepAcrossScenes; }
    /// Also moves the object: out of reach of scene loads, or into the active scene.
    void SetKeepAcrossScenes(bool set);
    /// Whether a newcomer takes this instance's place, instead of destroying itself.
    bool IsReplaceable() const { return m_IsReplaceable; }
    void SetReplaceable(bool isReplaceable) { m_IsReplaceable = isReplaceable; }
    bool IsValidWhileDisabled() const { return m_IsValidWhileDisabled; }
    void SetValidWhileDisabled(bool isValid) { m_IsValidWhileDisabled = isValid; }
    /// Fires when this instance first becomes current, if it is enabled by then.
    DelayedEvent& OnFirstInitialized() { return m_OnFirstInitialized; }

    void ValidateInitialization(bool silentSuccess) const;

protected:
    /// Settles which of the two lives on. True when `self` may become current.
    bool TakeOver(const KomponentSingletonBase* self, KomponentSingletonBase* current);
    void DiscardUnregistered();

    bool m_KeepAcrossScenes = false;
    bool m_IsReplaceable = false;
    bool m_IsValidWhileDisabled = false;
    DelayedEvent m_OnFirstInitialized;

    DESCRIBE(KomponentSingletonBase, (Komponent), m_KeepAcrossScenes, m_IsReplaceable, m_IsValidWhileDisabled,
             m_OnFirstInitialized)
};

/// A scene component of which one instance is current, from its enabling until it is disabled or destroyed. A class
/// that overrides OnEnable, OnDisable or OnDestroy calls these first.
///
///     class SoundManager : public core::KomponentSingleton<SoundManager> {
///         DESCRIBE(SoundManager, (KomponentSingleton), _music)
template <class T>
class KomponentSingleton : public KomponentSingletonBase {
public:
    static inline Ref<T> Current;
    static constexpr const Ref<T>& Instance = Current;
    static constexpr const Ref<T>& Agent = Current;

    static bool IsActive() { return Current && (Current->IsValidWhileDisabled() || Current->IsActiveAndEnabled()); }

    /// Makes an instance on a new object, unless there is one that cannot be replaced.
    static bool TryCreate(T*& instance) {
        instance = nullptr;
        if (Current && !Current->IsReplaceable()) return false;
        instance = &engine::SceneObject::Create(fmt::format("[{}]", engine::TypeName<T>())).template AddComponent<T>();
        return true;
    }
    /// The current instance, made first if there is none.
    static bool TryGuarantee(T*& instance) {
        instance = Current;
        if (instance) return true;
        if (TryCreate(instance) && instance == Current) return true;
        static_cast<KomponentSingleton*>(instance)->DiscardUnregistered();
        return false;
    }
    /// The current instance's scene; false, and the active scene, when there is none.
    static bool TryGetScene(engine::Scene*& scene) {
        scene = IsActive() ? Current->Owner().GetScene() : &engine::Scenes::Active();
        return IsActive();
    }

    /// Makes `self`, which is this component, the current one; false when it is refused.
    bool TryInitialize(T* self) {
        if (!TakeOver(self, Current)) return false;
        Current = self;
        if (m_KeepAcrossScenes) Owner().KeepAcrossScenes();
        return true;
    }

    void OnEnable() override { TryInitialize(static_cast<T*>(this)); }
    void OnDisable() override {
        if (!m_IsValidWhileDisabled && Current == this) Current = nullptr;
    }
    void OnDestroy() override {
        if (Current != this) return;
        Current = nullptr;
        m_OnFirstInitialized.TryCancelInvoke();
    }

private:
    DESCRIBE(KomponentSingleton, (KomponentSingletonBase))
};

}  // namespace core
