#pragma once

#include "engine/scene/component.h"

namespace ui {

/// The main menu.
class CenterBannerEndMenuUI : public engine::Component {
public:
    static inline Ref<CenterBannerEndMenuUI> Current;

    void UpdateUnlockedSkinIndicator() {}
};

}  // namespace ui
