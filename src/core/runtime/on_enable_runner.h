#pragma once

#include <vector>

#include "core/runtime/delayed_event.h"
#include "core/runtime/komponent.h"

namespace core {

/// Fires lists of delayed events, in order, when it is enabled and when it is disabled. A disabled component cannot
/// wait, so a delayed event of the second list must run globally.
class OnEnableRunner final : public Komponent {
    void OnEnable() override { FireAll(m_OnEnabled); }
    void OnDisable() override { FireAll(m_OnDisabled); }

    void FireAll(std::vector<DelayedEvent>& events) {
        for (DelayedEvent& event : events) {
            if (event.RunsGlobally()) {
                event.TryInvokeOnActiveScene();
            } else {
                event.TryInvokeOn(this);
            }
        }
    }

    std::vector<DelayedEvent> m_OnEnabled;
    std::vector<DelayedEvent> m_OnDisabled;

    DESCRIBE(OnEnableRunner, (Komponent), m_OnEnabled, m_OnDisabled)
};

}  // namespace core
