#pragma once

#include "skins/menu/ui_skin_item.h"

namespace ui {

/// Holds one skin's tile, for a scene in which an artist looks at it.
class TestSkinModel : public engine::Component {
public:
    static inline Ref<TestSkinModel> Current;

    Ref<skins::UISkinItem> item;

private:
    void Awake() override { Current = this; }

    DESCRIBE(TestSkinModel, (engine::Component), item)
};

}  // namespace ui
