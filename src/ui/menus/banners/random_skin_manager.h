#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace game {
struct OnGameStateChangedEvent;
}
namespace skins {
class Skin;
struct OnFinishLoadingSkinEvent;
}  // namespace skins

namespace ui {

/// Holds the skin that the main menu suggests: one that the player owns but does not wear, drawn anew at each return to
/// the menu.
class RandomSkinManager : public engine::Component {
public:
    using SkinPtr = std::shared_ptr<skins::Skin>;

    static inline Ref<RandomSkinManager> Current;

    engine::Event<const SkinPtr&> OnRandomizeSkin;
    /// When a developer sets the held skin by hand, without a draw.
    engine::Event<> OnSkinForced;

    /// Draws one when none is held. Null when the player owns no other.
    SkinPtr CurrentSkin();
    void SetCurrentSkin(SkinPtr skin) { _skin = std::move(skin); }
    void RandomizeSkin();
    /// Neither a daily challenge nor a live event wants the room.
    static bool ShouldShowRandomSkinPanel();

    static void ForceToSkinId(int skinId);
    static void ForceRandomizeSkin();

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnGameStateChanged(const game::OnGameStateChangedEvent& event);
    void OnSkinsLoaded(const skins::OnFinishLoadingSkinEvent& /*event*/) { CurrentSkin(); }

    SkinPtr _skin;

    DESCRIBE(RandomSkinManager, (engine::Component))
};

}  // namespace ui
