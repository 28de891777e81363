/*
 * Settles which of two instances of a singleton class lives on, and keeps the object's scene
 * placement in step with its flag. TryInitialize in the template calls TakeOver first and stores
 * the new current instance only when that returns true.
 */
#include "core/runtime/komponent_singleton.h"

#include "core/foundation/exceptions.h"
#include "core/logging/kassert.h"
#include "core/logging/konsole.h"

namespace core {

void KomponentSingletonBase::SetKeepAcrossScenes(bool set) {
    m_KeepAcrossScenes = set;
    if (set) {
        Owner().KeepAcrossScenes();
    } else {
        Owner().MoveToScene(engine::Scenes::Active());
    }
}

void KomponentSingletonBase::ValidateInitialization(bool silentSuccess) const {
    if (!silentSuccess) Konsole::Log("Singleton registration validated.", this);
}

bool KomponentSingletonBase::TakeOver(const KomponentSingletonBase* self, KomponentSingletonBase* current) {
    if (KAssert::Fails(self == this, "Proper usage: TryInitialize(this)", this)) return false;
    // With no current instance, or when this one already is current, nobody is destroyed.
    if (current && current != self) {
        if (!current->m_IsReplaceable) {
            // The refused newcomer takes its whole scene object with it, not just this component.
            DestroySceneObject();
            return false;
        }
        current->DestroySceneObject();
    }
    return m_OnFirstInitialized.TryInvokeOnce();
}

// TryGuarantee ends here when the component it has just made did not become Current.
void KomponentSingletonBase::DiscardUnregistered() {
    Konsole::NFE(UnanticipatedException("Runtime singleton did not init after TryCreate"), this);
    DestroySceneObject();
}

}  // namespace core
