#pragma once

#include "engine/scene/component.h"

namespace ui {

/// Tells the player what an update has brought. There is no such popup yet, and this is in no scene.
class WhatsNewManager : public engine::Component {
public:
    static inline Ref<WhatsNewManager> Current;

    void OnStateChanged() {}
};

}  // namespace ui
