#pragma once

#include "engine/scene/component.h"
#include "skins/catalogue/skin_controller.h"

namespace game {

/// The match's way to the skin catalogue.
class SkinManager : public engine::Component {
public:
    static inline Ref<SkinManager> Current;

    skins::SkinPtr GetSkin(int id) const { return skins::SkinController::Current->GetSkin(id); }
    /// Counts a game for the equipped skin.
    void UpdateSkinUseCount() const {
        skins::SkinController& catalogue = *skins::SkinController::Current;
        catalogue.IncreaseSkinUseCount(catalogue.EquippedSkinID);
    }

private:
    void Awake() override { Current = this; }

    DESCRIBE(SkinManager, (engine::Component))
};

}  // namespace game
