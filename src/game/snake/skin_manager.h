#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace skins {
class Skin;
}

namespace game {

/// The match's way to the skin catalogue.
class SkinManager : public engine::Component {
public:
    static inline Ref<SkinManager> Current;

    std::shared_ptr<skins::Skin> GetSkin(int id) const;
    /// Counts a game for the equipped skin.
    void UpdateSkinUseCount() const;

private:
    void Awake() override { Current = this; }

    DESCRIBE(SkinManager, (engine::Component))
};

}  // namespace game
