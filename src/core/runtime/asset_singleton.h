#pragma once

#include "core/runtime/asset.h"
#include "core/runtime/delayed_event.h"

namespace core {

/// An asset of which one instance is current, from its enabling until it is disabled. A second one destroys itself,
/// unless the current one is replaceable. A class that overrides OnEnable or OnDisable calls these first.
template <class T>
class AssetSingleton : public Asset {
public:
    static inline Ref<T> Current;
    static constexpr const Ref<T>& Instance = Current;
    static constexpr const Ref<T>& Agent = Current;

    static bool IsActive() { return Current != nullptr; }
    /// The current instance, made first if there is none.
    static bool TryGuarantee(T*& instance) {
        instance = Current;
        return instance || (TryCreate(instance) && instance == Current);
    }

    bool IsReplaceable() const { return m_IsReplaceable; }
    void SetReplaceable(bool isReplaceable) { m_IsReplaceable = isReplaceable; }
    /// Fires when this instance first becomes current, if it is enabled by then.
    DelayedEvent& OnFirstInitialized() { return m_OnFirstInitialized; }

    /// Makes `self`, which is this asset, the current one; false when it is refused.
    bool TryInitialize(T* self) {
        if (AssetSingleton* current = Current; current && current != self) {
            if (!current->m_IsReplaceable) {
                DestroySelf();
                return false;
            }
            DestroyOther(current);
        }
        if (!m_OnFirstInitialized.TryInvokeOnce()) return false;
        Current = self;
        return true;
    }

    void OnEnable() override { TryInitialize(static_cast<T*>(this)); }
    void OnDisable() override {
        if (Current == this) Current = nullptr;
    }

private:
    bool m_IsReplaceable = false;
    DelayedEvent m_OnFirstInitialized;

    DESCRIBE(AssetSingleton, (Asset), m_IsReplaceable, m_OnFirstInitialized)
};

}  // namespace core
